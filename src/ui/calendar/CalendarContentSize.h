#pragma once

namespace vellumar
{
// Whether the timeline's viewport shows its scroll bars around a canvas of
// the given size, by the framework viewport's own rule for bars that are
// enabled and hide themselves when not needed: a bar shows when the canvas
// passes the viewport in its direction, or passes what the other bar leaves
// of it. No bar shows in a viewport no larger than a bar is thick.
struct ScrollBarsShown
{
    bool horizontal = false;
    bool vertical = false;
};

ScrollBarsShown scrollBarsShownFor (int canvasWidth, int canvasHeight, int viewportWidth, int viewportHeight,
                                    int barThickness);

// The size of the calendar's canvases (the label canvas takes the height, the
// timeline canvas both) for the days and rows they hold and the timeline's
// viewport. The width is the days' (the viewport's when there are none, and
// never less than it); the height is the rows' below the day header, at least
// the viewport's. When the horizontal bar will show and covers part of the
// rows, the canvases reach that much further down, so that the last row can
// be scrolled whole above the bar.
struct CalendarContentSize
{
    int width = 1;
    int height = 0;
};

CalendarContentSize computeCalendarContentSize (int dayCount, float pixelsPerDay, int rowCount, int viewportWidth,
                                                int viewportHeight, int barThickness);
} // namespace vellumar
