/*
 * Computes the overlay's slide from timestamps alone: progress is the elapsed time over
 * guideSlideDurationMs clamped to 0..1, then shaped by a cubic ease-out. Reversing a slide picks a
 * start time from the current fraction, treating that fraction as linear progress.
 */
#include "app/GuideSlide.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
double slideProgress (double nowMs, double slideStartMs)
{
    const auto g = (nowMs - slideStartMs) / guideSlideDurationMs;
    // A non-finite ratio, such as one from an infinite timestamp, counts as finished rather than
    // propagating NaN.
    return std::isfinite (g) ? juce::jlimit (0.0, 1.0, g) : 1.0;
}
} // namespace

float guideSlideFraction (double nowMs, double slideStartMs, bool opening)
{
    const auto g = slideProgress (nowMs, slideStartMs);

    if (g >= 1.0)
        return opening ? 1.0f : 0.0f;

    const auto e = std::pow (1.0 - g, 3.0);
    return (float) (opening ? 1.0 - e : e);
}

bool isGuideSlideFinished (double nowMs, double slideStartMs)
{
    return slideProgress (nowMs, slideStartMs) >= 1.0;
}

double guideSlideStartForToggle (double nowMs, float currentFraction, bool opening)
{
    const auto f = (double) juce::jlimit (0.0f, 1.0f, currentFraction);
    return opening ? nowMs - f * guideSlideDurationMs : nowMs - (1.0 - f) * guideSlideDurationMs;
}

juce::Rectangle<int> guideOverlayBounds (int ownerWidth, int ownerHeight, float fraction)
{
    const auto available = std::max (0, ownerHeight - guideOverlayTop);
    const auto f = juce::jlimit (0.0f, 1.0f, std::isfinite (fraction) ? fraction : 0.0f);
    return { 0, guideOverlayTop, std::max (0, ownerWidth), juce::roundToInt ((double) available * f) };
}
} // namespace vellumar
