#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// The guide overlay's slide, driven by its owner's animation timer. The
// overlay covers the owner below its header and grows downwards as it opens;
// the same fraction is its opacity.
inline constexpr double guideSlideDurationMs = 220.0;
inline constexpr int guideAnimationIntervalMs = 16;
inline constexpr int guideOverlayTop = 100;

// How far the overlay is open (0 closed, 1 open) at nowMs for a slide that
// started at slideStartMs: a cubic ease-out when opening, its mirror when
// closing. Exactly 1 (or 0) once the slide's time is up.
float guideSlideFraction (double nowMs, double slideStartMs, bool opening);

// Whether the slide's 220 ms are over at nowMs.
bool isGuideSlideFinished (double nowMs, double slideStartMs);

// The start time of a new slide in the given direction, begun at nowMs while
// the overlay stands at currentFraction: an opening slide starts as if
// fraction x 220 ms had passed, a closing one as if (1 - fraction) x 220 ms
// had, so a slide reversed midway takes less than the full 220 ms.
double guideSlideStartForToggle (double nowMs, float currentFraction, bool opening);

// The overlay's bounds in its owner: below the header, the full width, and
// the fraction of the height that is left.
juce::Rectangle<int> guideOverlayBounds (int ownerWidth, int ownerHeight, float fraction);
} // namespace vellumar
