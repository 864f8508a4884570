#include "ui/calendar/CalendarContentSize.h"

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
namespace
{
// The rule must be the framework's: a viewport set up as the timeline's is
// given canvases just inside and just past each edge, with and without the
// other bar, and must show the bars the rule says it shows.
TEST (CalendarContentSize, ScrollBarsAreShownAsTheFrameworkViewportShowsThem)
{
    juce::Component canvas;
    juce::Viewport viewport;
    viewport.setScrollBarsShown (true, true, true, true);
    viewport.setScrollBarThickness (8);
    viewport.setViewedComponent (&canvas, false);

    struct Size
    {
        int width, height;
    };
    for (const auto view : { Size { 488, 168 }, Size { 8, 168 }, Size { 9, 9 } })
    {
        viewport.setSize (view.width, view.height);

        for (const auto width : { 1, view.width - 8, view.width - 7, view.width, view.width + 1, 3000 })
            for (const auto height : { 1, view.height - 8, view.height - 7, view.height, view.height + 1, 3000 })
            {
                canvas.setSize (width, height);
                const auto shown = scrollBarsShownFor (width, height, view.width, view.height, 8);
                const auto where = std::to_string (width) + " x " + std::to_string (height) + " in "
                                 + std::to_string (view.width) + " x " + std::to_string (view.height);
                EXPECT_EQ (shown.horizontal, viewport.getHorizontalScrollBar().isVisible()) << where;
                EXPECT_EQ (shown.vertical, viewport.getVerticalScrollBar().isVisible()) << where;
            }
    }

    viewport.setViewedComponent (nullptr, false);
}

TEST (CalendarContentSize, TheCanvasesReachBelowTheRowsByWhatTheHorizontalBarCovers)
{
    // A timeline viewport of 488 x 200 with 8 px bars, the lowest 8 px of
    // which the horizontal bar covers when it shows; 56 days at 48 px are
    // wider than the viewport, 5 days are not. Four rows end at 194 px.
    struct Case
    {
        const char* what;
        int days, rows, width, height;
    };
    const Case cases[] = {
        { "more rows than the view holds", 56, 30, 56 * 48, 30 * 38 + 42 + 8 },
        { "the last row ends under the bar", 56, 4, 56 * 48, 4 * 38 + 42 + 8 },
        { "the rows end above the bar", 56, 3, 56 * 48, 200 },
        { "no bar where the days fit", 5, 4, 488, 200 },
        // The canvas is as wide as the viewport at least: once the vertical
        // bar takes its room, the horizontal bar shows as well.
        { "no days, many rows: the view's width, and both bars", 0, 30, 488, 30 * 38 + 42 + 8 },
        { "no rows: the view's height", 56, 0, 56 * 48, 200 },
    };

    for (const auto& c : cases)
    {
        const auto size = computeCalendarContentSize (c.days, 48.0f, c.rows, 488, 200, 8);
        EXPECT_EQ (size.width, c.width) << c.what;
        EXPECT_EQ (size.height, c.height) << c.what;
    }

    // A viewport too small for bars shows none, and nothing is added for one.
    const auto tiny = computeCalendarContentSize (56, 48.0f, 30, 8, 200, 8);
    EXPECT_EQ (tiny.height, 30 * 38 + 42);
    EXPECT_EQ (computeCalendarContentSize (0, 48.0f, 0, 0, 0, 8).width, 1);
}
} // namespace
} // namespace vellumar
