/*
 * Lays the calendar's children out by cutting pieces off a margin-inset rectangle in a fixed
 * order, header first, then label column, gap and timeline.
 */
#include "ui/calendar/CalendarLayout.h"

#include "ui/calendar/CalendarGeometry.h"

#include <algorithm>

namespace vellumar
{
CalendarLayout computeCalendarLayout (int width, int height, bool headerVisible)
{
    CalendarLayout layout;
    // Widths and heights below the margins are clamped to 0, so a tiny calendar gives empty
    // rectangles rather than negative ones.
    juce::Rectangle<int> area (3, 2, std::max (0, width - 6), std::max (0, height - 4));

    if (headerVisible)
    {
        auto header = area.removeFromTop (24);
        layout.titleLabel = header.removeFromLeft (132);

        auto buttons = header.removeFromRight (158);
        layout.dayButton = buttons.removeFromLeft (48);
        buttons.removeFromLeft (6);
        layout.weekButton = buttons.removeFromLeft (52);
        buttons.removeFromLeft (6);
        layout.monthButton = buttons.removeFromLeft (46);

        layout.warningLabel = header.removeFromRight (190);
        layout.rangeLabel = header;
        // The 4 px gap under the header is left only when the header shows.
        area.removeFromTop (4);
    }

    // The label column takes at most what the area still holds; the timeline gets all that remains
    // after the 1 px gap.
    layout.labelViewport = area.removeFromLeft (calendarGeometry::labelColumnWidth);
    area.removeFromLeft (1);
    layout.timelineViewport = area;
    return layout;
}
} // namespace vellumar
