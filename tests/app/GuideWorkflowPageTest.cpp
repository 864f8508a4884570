/*
 * Exercises the pure layout and navigation helpers behind the guide's Workflows page:
 * layoutGuideWorkflowPage turns a panel rectangle, a workflow's position in the catalogue, its
 * step count and a requested scroll offset into every rectangle the page draws, plus the clamped
 * offset. The expected rectangles follow fixed insets, a 60 px step pitch and a proportional
 * scroll thumb. It also pins down how the workflow index wraps or clamps, and how wheel deltas
 * become a clamped step scroll.
 */
#include "app/GuideWorkflowPage.h"
#include "app/GuideWorkflows.h"
#include "app/WheelNotch.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

// The page at its full size, centred in a 1280 x 764 overlay.
const R fullPanel (150, 22, 980, 720);

TEST (GuideWorkflowPage, FirstWorkflowFitsAndIsCentred)
{
    const auto page = layoutGuideWorkflowPage (fullPanel, 0, 7, 6, 0);

    // The close button's right edge 1112 is the panel's right edge 1130 less 18. The Next button's
    // centre 353 + 29 = 382 is the panel's vertical centre, 22 + 360.
    EXPECT_EQ (page.closeButton, R (1078, 44, 34, 34));
    EXPECT_TRUE (page.previousButton.isEmpty());
    EXPECT_EQ (page.nextButton, R (1054, 353, 58, 58));

    // Rows start 48 px in from the panel (150 + 48 = 198) and stop 16 px short of the Next button
    // (1054 - 16 = 1038).
    EXPECT_EQ (page.counterRow, R (198, 44, 840, 16));
    EXPECT_EQ (page.titleRow, R (198, 60, 840, 40));
    EXPECT_EQ (page.subtitleRow, R (198, 100, 840, 28));
    EXPECT_EQ (page.estimatedTimeRow, R (198, 130, 840, 16));

    // The viewport starts 14 px below the estimated time row (130 + 16 + 14 = 160) and is inset 12
    // px on each side of the rows: 198 + 12 = 210, 840 - 24 = 816.
    EXPECT_EQ (page.stepsViewport, R (210, 160, 816, 560));
    EXPECT_EQ (page.stepWidth, 285);
    EXPECT_EQ (page.resultWidth, 285);
    // 12 px padding, then 60 px per step, then the 78 px result box, then 12 px padding: 12 + 360
    // + 78 + 12 = 462.
    EXPECT_EQ (page.contentHeight, 462);
    EXPECT_EQ (page.maxScroll, 0);
    // A column shorter than the viewport is centred below the padding: 12 + (560 - 462) / 2 = 61,
    // so the first box sits at 160 + 61 = 221.
    EXPECT_EQ (page.topMargin, 61);

    ASSERT_EQ (page.stepBoxes.size(), 6u);
    EXPECT_EQ (page.stepBoxes.front(), R (476, 221, 285, 48));
    EXPECT_EQ (page.stepBoxes.back(), R (476, 521, 285, 48));
    EXPECT_EQ (page.resultBox, R (476, 581, 285, 78));
    EXPECT_TRUE (page.scrollTrack.isEmpty());
    EXPECT_TRUE (page.scrollThumb.isEmpty());
}

TEST (GuideWorkflowPage, MiddleWorkflowHasBothButtonsAndScrolls)
{
    const auto page = layoutGuideWorkflowPage (fullPanel, 2, 7, 14, 1000);

    // With a Previous button 18 px in from the left, the rows start 16 px past its right edge: 226
    // + 16 = 242.
    EXPECT_EQ (page.previousButton, R (168, 353, 58, 58));
    EXPECT_EQ (page.nextButton, R (1054, 353, 58, 58));
    EXPECT_EQ (page.counterRow, R (242, 44, 796, 16));
    EXPECT_EQ (page.stepsViewport, R (254, 160, 772, 560));
    EXPECT_EQ (page.stepWidth, 270);
    EXPECT_EQ (page.resultWidth, 270);
    EXPECT_EQ (page.contentHeight, 942);
    // The limit is 942 - 560 = 382, and the requested 1000 is clamped to it; a scrolling column
    // drops the centring margin to the bare 12 px padding.
    EXPECT_EQ (page.maxScroll, 382);
    EXPECT_EQ (page.scrollOffset, 382);
    EXPECT_EQ (page.topMargin, 12);

    // Scrolled to the end, the result box ends 12 px above the viewport's bottom.
    EXPECT_EQ (page.stepBoxes.front(), R (505, -210, 270, 48));
    // 160 + 12 + 60 * 14 - 382 = 630, so the result box ends at 708.
    EXPECT_EQ (page.resultBox, R (505, 630, 270, 78));
    EXPECT_EQ (page.resultBox.getBottom(), page.stepsViewport.getBottom() - 12);

    // The track sits 4 px inside the viewport's top and bottom and 6 px left of its right edge
    // 1026. The thumb is 552 * 560 / 942, about 328 px, and it travels the remaining 224 px in
    // proportion to offset / maxScroll.
    EXPECT_EQ (page.scrollTrack, R (1020, 164, 3, 552));
    EXPECT_EQ (page.scrollThumb, R (1020, 388, 3, 328));
    EXPECT_EQ (page.scrollThumb.getBottom(), page.scrollTrack.getBottom());
}

TEST (GuideWorkflowPage, ScrollOffsetIsClampedAndMovesTheThumb)
{
    struct ScrollCase
    {
        int requested;
        int offset;
        int firstBoxY;
        int thumbY;
    };
    // At 191, half the limit, the first box lies at 172 - 191 = -19 and the thumb at 164 + 224 *
    // 191 / 382 = 276. Requests below 0 or above 382 take the nearest end.
    for (const auto& c : { ScrollCase { -50, 0, 172, 164 },
                           ScrollCase { 0, 0, 172, 164 },
                           ScrollCase { 191, 191, -19, 276 },
                           ScrollCase { 382, 382, -210, 388 },
                           ScrollCase { 383, 382, -210, 388 } })
    {
        SCOPED_TRACE (c.requested);
        const auto page = layoutGuideWorkflowPage (fullPanel, 2, 7, 14, c.requested);
        EXPECT_EQ (page.scrollOffset, c.offset);
        EXPECT_EQ (page.stepBoxes.front().getY(), c.firstBoxY);
        EXPECT_EQ (page.scrollThumb.getY(), c.thumbY);
    }
}

TEST (GuideWorkflowPage, LastWorkflowHasOnlyPrevious)
{
    const auto page = layoutGuideWorkflowPage (fullPanel, 6, 7, 9, 0);
    EXPECT_EQ (page.previousButton, R (168, 353, 58, 58));
    EXPECT_TRUE (page.nextButton.isEmpty());
    EXPECT_EQ (page.counterRow, R (242, 44, 840, 16));

    // A lone workflow gets neither button, so its rows run from 198 to 1082, 48 px in from each
    // edge.
    const auto single = layoutGuideWorkflowPage (fullPanel, 0, 1, 3, 0);
    EXPECT_TRUE (single.previousButton.isEmpty());
    EXPECT_TRUE (single.nextButton.isEmpty());
    EXPECT_EQ (single.counterRow, R (198, 44, 884, 16));
}

TEST (GuideWorkflowPage, OnlyTheFirstTwoCatalogueWorkflowsFitAtFullSize)
{
    const auto workflows = makeGuideWorkflows();
    ASSERT_EQ (workflows.size(), 7u);
    // A column scrolls once 60 * steps + 102 exceeds 560, that is from eight steps on, so the
    // first two catalogue entries hold at most seven steps.
    const std::vector<bool> scrolls { false, false, true, true, true, true, true };
    for (size_t i = 0; i < workflows.size(); ++i)
    {
        SCOPED_TRACE (i);
        const int steps = (int) workflows[i].steps.size();
        const auto page = layoutGuideWorkflowPage (fullPanel, (int) i, 7, steps, 0);
        EXPECT_LE (page.stepsViewport.getHeight(), 560);
        EXPECT_EQ (page.contentHeight, 60 * steps + 102);
        EXPECT_EQ (page.maxScroll > 0, scrolls[i]);
        EXPECT_EQ (page.scrollThumb.isEmpty(), ! scrolls[i]);
        EXPECT_EQ ((int) page.stepBoxes.size(), steps);
        EXPECT_GE (page.stepBoxes.front().getY(), page.stepsViewport.getY() + 12);
        for (size_t k = 1; k < page.stepBoxes.size(); ++k)
            EXPECT_EQ (page.stepBoxes[k].getY() - page.stepBoxes[k - 1].getY(), 60);
    }
}

TEST (GuideWorkflowPage, ShortThumbIsRaisedToItsMinimum)
{
    // A 260 px page leaves a 100 px viewport; 100 steps make the column 6102 px.
    const auto page = layoutGuideWorkflowPage (R (0, 0, 980, 260), 0, 1, 100, 6002);
    EXPECT_EQ (page.stepsViewport, R (60, 138, 860, 100));
    EXPECT_EQ (page.maxScroll, 6002);
    EXPECT_EQ (page.scrollTrack, R (914, 142, 3, 92));
    // The proportional thumb, 92 * 100 / 6102, would be under 2 px, so it is raised to 28. At the
    // limit it ends at the track's bottom: 142 + 92 - 28 = 206.
    EXPECT_EQ (page.scrollThumb, R (914, 206, 3, 28));
}

TEST (GuideWorkflowPage, NarrowPanelKeepsBoxWidthsAtTheirMinimum)
{
    const auto page = layoutGuideWorkflowPage (R (0, 0, 300, 720), 3, 7, 9, 0);
    EXPECT_EQ (page.stepWidth, 220);
    EXPECT_EQ (page.resultWidth, 230);
}

TEST (GuideWorkflowPage, RowsTakeOnlyWhatIsLeft)
{
    const auto page = layoutGuideWorkflowPage (R (0, 0, 300, 100), 0, 7, 1, 0);
    EXPECT_EQ (page.counterRow.getHeight(), 16);
    EXPECT_EQ (page.titleRow.getHeight(), 40);
    EXPECT_EQ (page.subtitleRow.getHeight(), 0);
    EXPECT_EQ (page.estimatedTimeRow.getHeight(), 0);
    EXPECT_EQ (page.stepsViewport.getHeight(), 0);
    // One step makes a 162 px column, and a zero-height viewport leaves all of it to scroll.
    EXPECT_EQ (page.maxScroll, 162);

    const auto empty = layoutGuideWorkflowPage (R (0, 0, 0, 0), 0, 7, 6, 0);
    EXPECT_EQ (empty.counterRow.getHeight(), 0);
    EXPECT_EQ (empty.counterRow.getWidth(), 0);
}

TEST (GuideWorkflowPage, WorkflowWithoutStepsEndsAfterTheEstimatedTime)
{
    // With no steps, the requested 50 is dropped to 0.
    const auto page = layoutGuideWorkflowPage (fullPanel, 0, 7, 0, 50);
    EXPECT_EQ (page.estimatedTimeRow, R (198, 130, 840, 16));
    EXPECT_TRUE (page.stepsViewport.isEmpty());
    EXPECT_TRUE (page.stepBoxes.empty());
    EXPECT_EQ (page.maxScroll, 0);
    EXPECT_EQ (page.scrollOffset, 0);
}

TEST (GuideWorkflowIndex, WrapsBothWays)
{
    struct WrapCase
    {
        int index;
        int count;
        int delta;
        int result;
    };
    // Steps past either end wrap modulo the count: 0 - 8 gives 6 and 0 + 15 gives 1. An empty
    // catalogue returns the index unchanged.
    for (const auto& c : { WrapCase { 0, 7, -1, 6 },
                           WrapCase { 6, 7, 1, 0 },
                           WrapCase { 3, 7, 1, 4 },
                           WrapCase { 3, 7, -1, 2 },
                           WrapCase { 0, 7, -8, 6 },
                           WrapCase { 0, 7, 15, 1 },
                           WrapCase { 0, 1, 1, 0 },
                           WrapCase { 0, 1, -1, 0 },
                           WrapCase { 2, 0, 1, 2 } })
        EXPECT_EQ (wrapGuideWorkflowIndex (c.index, c.count, c.delta), c.result)
            << c.index << " " << c.count << " " << c.delta;
}

TEST (GuideWorkflowIndex, ClampsIntoTheCatalogue)
{
    EXPECT_EQ (clampGuideWorkflowIndex (-1, 7), 0);
    EXPECT_EQ (clampGuideWorkflowIndex (3, 7), 3);
    EXPECT_EQ (clampGuideWorkflowIndex (9, 7), 6);
    // An empty catalogue clamps any index to 0.
    EXPECT_EQ (clampGuideWorkflowIndex (5, 0), 0);
}

TEST (GuideStepScroll, OneWheelNotchMovesOneHundredSixtyPixelsAndClamps)
{
    // A notch as the framework reports it on this platform; downwards is negative.
    const auto notch = wheelDeltaPerNotch;

    struct Case
    {
        int offset;
        int maxScroll;
        float deltaY;
        int expected;
    };
    // Each notch moves 160 px, and a downward (negative) delta raises the offset. Half a notch up
    // from 100 gives 20, a quarter down gives 140, huge deltas stop at 0 or maxScroll, and NaN
    // leaves the offset as it was.
    for (const auto& c : { Case { 0, 382, -notch, 160 },
                           Case { 300, 382, -notch, 382 },
                           Case { 100, 382, notch, 0 },
                           Case { 100, 382, notch / 2.0f, 20 },
                           Case { 100, 382, -notch / 4.0f, 140 },
                           Case { 0, 382, -3.0f * notch, 382 },
                           Case { 0, 0, -notch, 0 },
                           Case { 100, 382, -1.0e30f, 382 },
                           Case { 100, 382, 1.0e30f, 0 },
                           Case { 100, 382, std::numeric_limits<float>::quiet_NaN(), 100 } })
        EXPECT_EQ (scrollGuideSteps (c.offset, c.maxScroll, c.deltaY), c.expected)
            << c.offset << " by " << c.deltaY / notch << " notches";
}
} // namespace
} // namespace vellumar
