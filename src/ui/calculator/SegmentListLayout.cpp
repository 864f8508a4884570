#include "ui/calculator/SegmentListLayout.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vellumar
{
namespace
{
// Takes rows from the top of a column; each gets what it asks for, or what is
// left.
struct Column
{
    int x, y, width, left;

    juce::Rectangle<int> take (int height)
    {
        const auto h = std::min (left, height);
        const juce::Rectangle<int> row (x, y, width, h);
        y += h;
        left -= h;
        return row;
    }

    void skip (int height) { take (height); }
};

// Two cells side by side in a row: the first `first` wide, then a gap of at
// most `gap` and the second with what remains (at most `second`).
std::pair<juce::Rectangle<int>, juce::Rectangle<int>> split (juce::Rectangle<int> row, int first, int gap, int second)
{
    const auto w1 = std::max (0, std::min (row.getWidth(), first));
    const auto g = std::min (gap, row.getWidth() - w1);
    const auto rest = row.getWidth() - w1 - g;
    return { row.withWidth (w1), juce::Rectangle<int> (row.getX() + w1 + g, row.getY(), std::max (0, std::min (rest, second)), row.getHeight()) };
}
} // namespace

SegmentListLayout computeSegmentListLayout (int width, int height)
{
    SegmentListLayout l;
    const auto cw = std::max (width - 32, 0);
    Column column { 16, 18, cw, std::max (height - 36, 0) };

    l.title = column.take (18);
    column.skip (12);

    const auto block = std::min (column.left, 170);
    l.list = column.take (column.left - block);

    l.totalCaption = column.take (18);
    const auto half = std::max (40, (cw - 12) / 2);
    std::tie (l.totalTimecode, l.totalSeconds) = split (column.take (28), half, 12, half);
    column.skip (8);

    const auto buttonW = (cw - 8) / 2;
    std::tie (l.addSegment, l.removeSegment) = split (column.take (28), buttonW, 8, cw);
    column.skip (7);
    std::tie (l.editCue, l.sendToProject) = split (column.take (28), buttonW, 8, cw);
    column.skip (8);
    l.dragToDaw = column.take (30);

    l.dragInfo = { l.dragToDaw.getRight() - 20, l.dragToDaw.getY() + 2, 16, 16 };
    return l;
}
} // namespace vellumar
