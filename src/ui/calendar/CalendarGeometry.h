#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// The calendar's canvas measures, in pixels. Row r spans y = 42 + 38 r to
// 42 + 38 (r + 1), below the 42 px day header of the timeline (and the
// "CUES" header of the label column).
namespace calendarGeometry
{
inline constexpr int headerHeight = 42;
inline constexpr int rowHeight = 38;
inline constexpr int labelColumnWidth = 270;
inline constexpr float blockInsetX = 3.0f;  // on each side of the block's days
inline constexpr float blockTopInset = 4.0f; // below the row's top
inline constexpr float blockHeight = 30.0f;
inline constexpr float blockEdgeZone = 7.0f; // how near an end a press resizes
} // namespace calendarGeometry

// What a press on a schedule block starts. Stored as its number; 1 is unused.
enum class BlockDragMode : int
{
    none = 0,
    move = 2,
    resizeStart = 3,
    resizeEnd = 4
};

// The rectangle of a block that covers day indexes startDay to endDay on the
// given row, cut at the last of dayCount days. Empty (0, 0, 0, 0) when the
// row is negative, the block starts before the first day (-1) or after the
// last, or ends before it starts.
juce::Rectangle<float> blockBounds (int startDay, int endDay, int row, int dayCount, float pixelsPerDay);

// None outside the block (its left and top edges belong to it, its right and
// bottom edges do not); else resizeStart within 7 px of its left edge,
// resizeEnd within 7 px of its right edge, move between. On a block narrower
// than 14 px the left edge wins.
BlockDragMode blockDragModeAt (const juce::Rectangle<float>& block, juce::Point<float> point);

// The first and last day indexes with a pixel in the view [viewX, viewX +
// viewWidth], each limited to 0 .. dayCount - 1; a day that begins exactly at
// the view's right edge counts. Only meaningful for dayCount > 0 and a
// positive pixelsPerDay.
struct VisibleDays
{
    int first = 0;
    int last = 0;
};

VisibleDays visibleDays (int viewX, int viewWidth, float pixelsPerDay, int dayCount);

// The top of the rows' view that shows the whole of the row between the day
// header (drawn over the view's top 42 px) and the view's bottom, moved as
// little as possible: the same top when the row shows whole already. Limited
// to 0..maxViewY; a view too low for a whole row shows the row's top.
int viewTopShowingRow (int viewY, int viewHeight, int row, int maxViewY);
} // namespace vellumar
