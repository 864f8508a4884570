/*
 * Maps between the calendar's days and rows and canvas pixels, using the calendarGeometry
 * measures: a block's rectangle, the drag mode a press on it starts, the day range a horizontal
 * view shows, and the view top that brings a row into sight. Each function works only on its
 * arguments, with no shared state.
 */
#include "ui/calendar/CalendarGeometry.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
// Example: days 2 to 4 on row 1 at 20 px a day give x = 40 + 3 = 43, y = 38 + 42 + 4 = 84, width 3
// × 20 − 6 = 54 and height 30.
juce::Rectangle<float> blockBounds (int startDay, int endDay, int row, int dayCount, float pixelsPerDay)
{
    using namespace calendarGeometry;

    if (row < 0 || startDay < 0 || endDay < startDay || startDay >= dayCount)
        return {};

    // A block running past the last day is drawn only up to it.
    const auto lastDay = std::min (dayCount - 1, endDay);
    return { (float) startDay * pixelsPerDay + blockInsetX,
             (float) (rowHeight * row + headerHeight) + blockTopInset,
             (float) (lastDay - startDay + 1) * pixelsPerDay - 2.0f * blockInsetX,
             blockHeight };
}

BlockDragMode blockDragModeAt (const juce::Rectangle<float>& block, juce::Point<float> point)
{
    if (! block.contains (point))
        return BlockDragMode::none;

    if (std::abs (point.x - block.getX()) <= calendarGeometry::blockEdgeZone)
        return BlockDragMode::resizeStart;

    if (std::abs (point.x - block.getRight()) <= calendarGeometry::blockEdgeZone)
        return BlockDragMode::resizeEnd;

    return BlockDragMode::move;
}

VisibleDays visibleDays (int viewX, int viewWidth, float pixelsPerDay, int dayCount)
{
    // Works in double and truncates: viewX 100, width 250 at 20 px a day gives days 5 and 17 (350
    // / 20 = 17.5).
    const auto px = (double) pixelsPerDay;
    const auto lastIndex = std::max (0, dayCount - 1);
    const auto clampIndex = [lastIndex] (double position) {
        return (int) std::clamp (position, 0.0, (double) lastIndex);
    };

    return { clampIndex ((double) viewX / px), clampIndex (((double) viewX + (double) viewWidth) / px) };
}

int viewTopShowingRow (int viewY, int viewHeight, int row, int maxViewY)
{
    using namespace calendarGeometry;

    // A negative maxViewY is treated as 0.
    const auto limit = std::max (0, maxViewY);

    // A negative row only clamps the current top.
    if (row < 0)
        return std::clamp (viewY, 0, limit);

    const auto top = headerHeight + rowHeight * row;
    const auto bottom = top + rowHeight;
    auto y = viewY;

    // The bottom is fitted first and the top after, so the top wins when the view is short: with
    // viewHeight 60 and row 2 (118 to 156) from viewY 0, y becomes 96, then 118 − 42 = 76.
    if (bottom > y + viewHeight)
        y = bottom - viewHeight;

    if (top < y + headerHeight)
        y = top - headerHeight;

    return std::clamp (y, 0, limit);
}
} // namespace vellumar
