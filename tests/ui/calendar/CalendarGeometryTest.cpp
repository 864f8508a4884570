/*
 * Tests the calendar's pure helpers with fixed inputs and exact expected results. They cover zoom
 * widths, which part of a block a press grabs, which days a horizontal window covers and where the
 * view must scroll to show a row. They also cover how the header and columns split a given size,
 * and the text for weekdays, hidden assignments and the visible range.
 */
#include "ui/calendar/CalendarGeometry.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarText.h"
#include "ui/calendar/ScheduleZoom.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

TEST (CalendarGeometry, PixelsPerDayByZoomWithAFallbackForStrayValues)
{
    EXPECT_EQ (pixelsPerDay (ScheduleZoom::day), 76.0f);
    EXPECT_EQ (pixelsPerDay (ScheduleZoom::week), 48.0f);
    EXPECT_EQ (pixelsPerDay (ScheduleZoom::month), 26.0f);
    // The cast values 7 and -1 match none of the three zooms and get 44 px a day.
    EXPECT_EQ (pixelsPerDay (static_cast<ScheduleZoom> (7)), 44.0f);
    EXPECT_EQ (pixelsPerDay (static_cast<ScheduleZoom> (-1)), 44.0f);
}

TEST (CalendarGeometry, NarrowBlockGivesTheLeftEdgeThePress)
{
    const juce::Rectangle<float> narrow (100.0f, 46.0f, 12.0f, 30.0f);
    // On a 12 px block at x 100, the middle (106) already counts as the left edge; only the right
    // end (111) resizes the end.
    EXPECT_EQ (blockDragModeAt (narrow, { 106.0f, 50.0f }), BlockDragMode::resizeStart);
    EXPECT_EQ (blockDragModeAt (narrow, { 111.0f, 50.0f }), BlockDragMode::resizeEnd);
    // An empty block rectangle grabs nothing, whatever the point.
    EXPECT_EQ (blockDragModeAt ({}, { 0.0f, 0.0f }), BlockDragMode::none);
}

TEST (CalendarGeometry, VisibleDaysAreClampedToTheDays)
{
    struct Case
    {
        int x, width, dayCount, first, last;
    };
    // At 48 px a day, 0+480 reaches x 480, the first pixel of day 10, while 0+479 stops inside day
    // 9. 2208 / 48 = 46, and the end at 2688 would be day 56, so it is clamped to 55. A window
    // left of zero is clamped to day 0.
    for (const auto& c : { Case { 0, 480, 56, 0, 10 }, Case { 0, 479, 56, 0, 9 }, Case { 2208, 480, 56, 46, 55 },
                           Case { 0, 480, 3, 0, 2 }, Case { -100, 50, 56, 0, 0 } })
    {
        const auto shown = visibleDays (c.x, c.width, 48.0f, c.dayCount);
        EXPECT_EQ (shown.first, c.first) << c.x << "+" << c.width;
        EXPECT_EQ (shown.last, c.last) << c.x << "+" << c.width;
    }
}

TEST (CalendarGeometry, AViewShowsARowWholeMovingAsLittleAsItCan)
{
    // Row r spans 42 + 38 r to 80 + 38 r; the day header covers the view's
    // top 42 px. A 300 px view at 0 shows rows 0 to 5 whole (row 6 ends at 308).
    struct Case
    {
        const char* what;
        int viewY, viewHeight, row, maxViewY, expected;
    };
    // Far below: row 40 ends at 80 + 1520 = 1600, so the top is 1600 - 300 = 1300. With a range of
    // 1200 the same row is limited to 1200.
    const Case cases[] = {
        { "a row in view stays put", 0, 300, 5, 1000, 0 },
        { "a row below: its bottom at the view's bottom", 0, 300, 6, 1000, 8 },
        { "far below", 0, 300, 40, 2000, 1300 },
        { "above: its top under the day header", 500, 300, 2, 1000, 76 },
        { "partly under the day header", 50, 300, 1, 1000, 38 },
        { "the last row, limited to the scroll range", 0, 300, 40, 1200, 1200 },
        { "a view lower than a row shows the row's top", 0, 60, 3, 1000, 114 },
        { "no row: the view stays", 120, 300, -1, 1000, 120 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (viewTopShowingRow (c.viewY, c.viewHeight, c.row, c.maxViewY), c.expected) << c.what;
}

TEST (CalendarLayout, HeaderAndColumnsShareWhatThereIs)
{
    // At 765 x 200 the controls keep a 3 px side margin: the timeline ends at 762. The viewports
    // start at y 30 and leave 2 px below.
    const auto wide = computeCalendarLayout (765, 200, true);
    EXPECT_EQ (wide.titleLabel, R (3, 2, 132, 24));
    EXPECT_EQ (wide.rangeLabel, R (135, 2, 279, 24));
    EXPECT_EQ (wide.warningLabel, R (414, 2, 190, 24));
    EXPECT_EQ (wide.dayButton, R (604, 2, 48, 24));
    EXPECT_EQ (wide.weekButton, R (658, 2, 52, 24));
    EXPECT_EQ (wide.monthButton, R (716, 2, 46, 24));
    EXPECT_EQ (wide.labelViewport, R (3, 30, 270, 168));
    EXPECT_EQ (wide.timelineViewport, R (274, 30, 488, 168));

    // Too narrow for the buttons and the timeline; too low for the header.
    const auto narrow = computeCalendarLayout (100, 20, true);
    // The title takes the whole 94 x 16 inside the margins, so nothing is left for the viewports'
    // height.
    EXPECT_EQ (narrow.titleLabel, R (3, 2, 94, 16));
    EXPECT_EQ (narrow.dayButton.getWidth(), 0);
    EXPECT_EQ (narrow.rangeLabel.getWidth(), 0);
    EXPECT_EQ (narrow.labelViewport.getWidth(), 94);
    EXPECT_EQ (narrow.labelViewport.getHeight(), 0);
    EXPECT_EQ (narrow.timelineViewport.getWidth(), 0);

    // Without the header, the columns start at the top margin and take 196 px.
    const auto hidden = computeCalendarLayout (765, 200, false);
    EXPECT_TRUE (hidden.titleLabel.isEmpty());
    EXPECT_TRUE (hidden.monthButton.isEmpty());
    EXPECT_EQ (hidden.labelViewport, R (3, 2, 270, 196));

    const auto empty = computeCalendarLayout (0, 0, true);
    EXPECT_EQ (empty.timelineViewport.getWidth(), 0);
    EXPECT_EQ (empty.labelViewport.getHeight(), 0);
}

TEST (CalendarText, WeekdaysHiddenCountAndRange)
{
    EXPECT_EQ (weekdayShortName ({ 1970, 1, 1 }), "Thu.");
    EXPECT_EQ (weekdayShortName ({ 2025, 2, 2 }), "Sun.");
    EXPECT_EQ (weekdayShortName ({ 2025, 2, 3 }), "Mon.");
    // A date before 1970 checks weekdays on the other side of the epoch.
    EXPECT_EQ (weekdayShortName ({ 1969, 12, 27 }), "Sat.");

    EXPECT_EQ (describeHiddenAssignments (0), "");
    EXPECT_EQ (describeHiddenAssignments (3), "3 invalid assignment(s) hidden");

    // Dates read day-month-year, with the year padded to four digits. A single day in a 10 px
    // window shows that day twice.
    EXPECT_EQ (describeVisibleRange ({}, 0, 480, 48.0f), "No schedule range");
    EXPECT_EQ (describeVisibleRange ({ { 2025, 2, 3 }, { 2025, 2, 4 } }, 0, 480, 48.0f), "03-02-2025 - 04-02-2025");
    EXPECT_EQ (describeVisibleRange ({ { 987, 1, 9 } }, 0, 10, 48.0f), "09-01-0987 - 09-01-0987");
}
} // namespace
} // namespace vellumar
