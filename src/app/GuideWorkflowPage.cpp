/*
 * Computes the pixel layout of the guide's Workflows page from a panel rectangle, plus the index
 * and scroll arithmetic the page needs for paging and wheel scrolling. layoutGuideWorkflowPage
 * places the close and navigation buttons, stacks the text rows downwards with takeRow, then fills
 * the space left with the step boxes, the result box and a scroll bar when the column overflows.
 * No state is kept between calls. Any offset scrollGuideSteps returns is clamped again against
 * maxScroll when it is passed back into a layout.
 */
#include "app/GuideWorkflowPage.h"

#include "app/WheelNotch.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
// Each step takes 60 px of height: a 48 px box and a 12 px gap.
constexpr int stepPitch = 60;
constexpr int stepBoxHeight = 48;
constexpr int resultBoxHeight = 78;
// Space reserved below the last step for the 78 px result box, with 24 px to spare.
constexpr int resultAllowance = 102;
constexpr int navButtonSize = 58;
constexpr int minimumThumbHeight = 28;
constexpr float pixelsPerWheelNotch = 160.0f;
} // namespace

GuideWorkflowPageLayout layoutGuideWorkflowPage (juce::Rectangle<int> panel,
                                                 int workflowIndex,
                                                 int workflowCount,
                                                 int stepCount,
                                                 int scrollOffset)
{
    GuideWorkflowPageLayout page;

    const int px = panel.getX();
    const int py = panel.getY();
    const int pw = panel.getWidth();
    const int ph = panel.getHeight();

    // A 34 px square, 18 px in from the right edge and 22 px below the top.
    page.closeButton = { px + pw - 52, py + 22, 34, 34 };

    // Both navigation buttons are centred vertically in the panel.
    const int navTop = py + ph / 2 - navButtonSize / 2;
    const bool hasPrevious = workflowIndex > 0;
    // With a catalogue of 0 or 1 workflows, neither navigation button is laid out.
    const bool hasNext = workflowIndex < workflowCount - 1;
    if (hasPrevious)
        page.previousButton = { px + 18, navTop, navButtonSize, navButtonSize };
    if (hasNext)
        page.nextButton = { px + pw - 76, navTop, navButtonSize, navButtonSize };

    // The text column leaves room for whichever navigation buttons are shown.
    int columnWidth = std::max (0, pw - 68);
    // Example: with pw 1000 and both buttons shown, the column is 932, then 874, then 816 px wide,
    // starting at px + 92. Each inset is clamped to the width left, so the width never goes
    // negative.
    const int leftInset = std::min (hasPrevious ? 58 : 14, columnWidth);
    columnWidth -= leftInset;
    const int rightInset = std::min (hasNext ? 58 : 14, columnWidth);
    columnWidth -= rightInset;
    const int columnX = px + leftInset + 34;

    int y = py + 22;
    // 22 px margins at the top and bottom. Once remaining reaches 0, every further row has zero
    // height.
    int remaining = std::max (0, ph - 44);
    const auto takeRow = [&] (int rowHeight)
    {
        const int h = std::min (rowHeight, remaining);
        const juce::Rectangle<int> row { columnX, y, columnWidth, h };
        y += h;
        remaining -= h;
        return row;
    };

    page.counterRow = takeRow (16);
    page.titleRow = takeRow (40);
    page.subtitleRow = takeRow (28);
    // A 2 px spacer between the subtitle and the estimated time.
    takeRow (2);
    page.estimatedTimeRow = takeRow (16);

    // With no steps, the viewport, boxes and scroll bar stay empty rectangles.
    if (stepCount <= 0)
        return page;

    // The viewport takes all the height that is left, inset 12 px on each side.
    takeRow (14);
    page.stepsViewport = { columnX + 12, y, std::max (0, columnWidth - 24), remaining };
    const auto& viewport = page.stepsViewport;

    // 34% of the column, kept within 220..300 px. For example, an 816 px column gives 277.
    page.stepWidth = juce::jlimit (220, 300, columnWidth * 34 / 100);
    page.resultWidth = juce::jlimit (230, 300, columnWidth * 34 / 100);
    // Example: 8 steps give 8 × 60 + 102 = 582 px. In a 400 px viewport that leaves maxScroll 182.
    page.contentHeight = stepPitch * stepCount + resultAllowance;
    page.maxScroll = std::max (0, page.contentHeight - viewport.getHeight());
    page.scrollOffset = juce::jlimit (0, page.maxScroll, scrollOffset);

    // A column that fits is centred vertically.
    page.topMargin = page.maxScroll == 0 ? std::max (12, (viewport.getHeight() - page.contentHeight) / 2 + 12) : 12;

    // The scroll offset shifts every box upwards, so scrolled-off boxes lie above the viewport's
    // top.
    const int y0 = viewport.getY() - page.scrollOffset + page.topMargin;
    const int centreX = viewport.getX() + viewport.getWidth() / 2;
    page.stepBoxes.reserve ((size_t) stepCount);
    for (int k = 0; k < stepCount; ++k)
        page.stepBoxes.push_back ({ centreX - page.stepWidth / 2, y0 + stepPitch * k, page.stepWidth, stepBoxHeight });
    page.resultBox = { centreX - page.resultWidth / 2, y0 + stepPitch * stepCount, page.resultWidth, resultBoxHeight };

    if (page.maxScroll > 0)
    {
        const int trackX = viewport.getX() + viewport.getWidth() - 6;
        const int trackTop = viewport.getY() + 4;
        const int trackHeight = std::max (0, viewport.getHeight() - 8);
        // The thumb is sized by the visible fraction. Example: 400 × 392 / 582 = 269 px.
        int thumbHeight = viewport.getHeight() * trackHeight / page.contentHeight;
        if (thumbHeight < minimumThumbHeight)
            thumbHeight = minimumThumbHeight;
        else
            thumbHeight = std::min (thumbHeight, trackHeight);
        // The max(1, …) keeps the travel nonzero when the thumb fills the track. Example: travel
        // 123 at offset 91 of 182 puts the thumb 61 px down. maxScroll is above zero here, so the
        // division is defined.
        const int thumbTop = trackTop + std::max (1, trackHeight - thumbHeight) * page.scrollOffset / page.maxScroll;

        page.scrollTrack = { trackX, trackTop, 3, trackHeight };
        page.scrollThumb = { trackX, thumbTop, 3, thumbHeight };
    }

    return page;
}

int wrapGuideWorkflowIndex (int index, int count, int delta)
{
    // An empty catalogue has no valid index, so the index is returned unchanged.
    if (count <= 0)
        return index;
    // Both terms are reduced first, and C++'s % keeps the dividend's sign, so r lies in (−count,
    // count). Example: index 0, count 7, delta −1 gives −1, which is lifted to 6.
    const int r = (index % count + delta % count) % count;
    return r < 0 ? r + count : r;
}

int clampGuideWorkflowIndex (int index, int count)
{
    return count <= 0 ? 0 : juce::jlimit (0, count - 1, index);
}

int scrollGuideSteps (int scrollOffset, int maxScroll, float wheelDeltaY)
{
    // A NaN or infinite delta moves nothing; the offset is only clamped.
    if (! std::isfinite (wheelDeltaY))
        return juce::jlimit (0, std::max (0, maxScroll), scrollOffset);

    // Keep absurd wheel deltas from overflowing the conversion to int.
    const float pixels = juce::jlimit (-1.0e6f, 1.0e6f, -wheelNotches (wheelDeltaY) * pixelsPerWheelNotch);
    // A negative maxScroll counts as 0, so the result is always within 0..max(0, maxScroll).
    return juce::jlimit (0, std::max (0, maxScroll), scrollOffset + juce::roundToInt (pixels));
}
} // namespace vellumar
