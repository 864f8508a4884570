/*
 * Sizes the calendar's scrolling canvas and works out which scroll bars it needs, allowing for the
 * room each bar takes from the other direction.
 */
#include "ui/calendar/CalendarContentSize.h"

#include "ui/calendar/CalendarGeometry.h"

#include <algorithm>

namespace vellumar
{
ScrollBarsShown scrollBarsShownFor (int canvasWidth, int canvasHeight, int viewportWidth, int viewportHeight,
                                    int barThickness)
{
    // A viewport no thicker than a bar shows neither bar.
    if (viewportWidth <= barThickness || viewportHeight <= barThickness)
        return {};

    // A bar that shows takes its thickness from the room of the other
    // direction, which may then need its bar too.
    const bool wider = canvasWidth > viewportWidth;
    const bool higher = canvasHeight > viewportHeight;

    // Take a viewport of 500 by 300, a bar of 10 and a canvas of 495 by 400. The height needs a
    // bar, which leaves 490 px of width, less than 495, so the width needs a bar too.
    return { wider || (higher && canvasWidth > viewportWidth - barThickness),
             higher || (wider && canvasHeight > viewportHeight - barThickness) };
}

CalendarContentSize computeCalendarContentSize (int dayCount, float pixelsPerDay, int rowCount, int viewportWidth,
                                                int viewportHeight, int barThickness)
{
    using namespace calendarGeometry;

    const auto daysWidth = dayCount > 0 ? (int) ((double) dayCount * (double) pixelsPerDay) : 0;
    const auto width = std::max (1, std::max (viewportWidth, daysWidth));
    const auto rowsHeight = rowCount * rowHeight + headerHeight;
    auto height = std::max (viewportHeight, rowsHeight);

    // When the horizontal bar shows over rows that reach into its strip, the canvas grows by the
    // bar's thickness so the last row can scroll out from under it.
    if (scrollBarsShownFor (width, height, viewportWidth, viewportHeight, barThickness).horizontal
        && rowsHeight > viewportHeight - barThickness)
        height = std::max (height, rowsHeight + barThickness);

    return { width, height };
}
} // namespace vellumar
