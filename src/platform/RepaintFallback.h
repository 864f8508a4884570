#pragma once

#include <limits>

namespace vellumar
{
// When a window's repaints are passed on to the system without the display's
// vertical blank: the decision of the Windows repaint fallback
// (platform/WindowRepaintFallback.h), apart from any window or clock so that
// it can be checked by a table.
namespace repaintFallback
{
// How long a window may wait for a vertical blank before its repaints are
// passed on without one. Displays blank every 7 to 17 ms.
inline constexpr double vblankGraceMs = 50.0;
// The least time between two passes of one window, about a display's
// refresh: a burst of repaints (a drag, an animation) is painted at that pace
// rather than once per request.
inline constexpr double framePeriodMs = 16.0;
// How often the fallback looks at the windows while none waits to be painted:
// it finds new windows, and windows whose vertical blanks have stopped.
inline constexpr int restCheckMs = 250;

inline constexpr double never = std::numeric_limits<double>::infinity();
} // namespace repaintFallback

// One window as the fallback sees it.
struct RepaintFallbackState
{
    bool repaintsPending = false; // asked for since the last vertical blank or pass
    double msSinceVBlank = repaintFallback::never;
    double msSincePass = repaintFallback::never;
};

struct RepaintFallbackStep
{
    bool passOnNow = false; // hand the window's pending repaints to the system now
    int checkAgainInMs = repaintFallback::restCheckMs;
};

// Nothing is done for a window with nothing pending, nor for one whose
// vertical blanks arrive (the framework passes its repaints on at the next
// one); a window without a vertical blank for the grace period is passed on
// at once, or once a frame period has gone by since its last pass.
RepaintFallbackStep decideRepaintFallback (const RepaintFallbackState& window);
} // namespace vellumar
