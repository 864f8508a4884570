/*
 * Draws a rounded completion bar, a dark track with an accent fill for the ratio, and formats the
 * ratio as a percentage.
 */
#include "ui/project/CompletionBar.h"

#include "common/Rounding.h"
#include "theme/Palette.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
juce::String completionPercentText (double ratio)
{
    // A NaN or infinite ratio reads as 0%; for example, 0.456 rounds to 46 and gives "46%".
    const auto percent = std::isfinite (ratio) ? std::round (ratio * 100.0) : 0.0;
    return juce::String (saturateToInt32 (percent)) + "%";
}

juce::Rectangle<float> completionTrackBounds (juce::Rectangle<int> bar)
{
    // The track is inset half a pixel and is one pixel smaller; for a bar under 1 px its size
    // stays at zero instead of going negative.
    return { (float) bar.getX() + 0.5f, (float) bar.getY() + 0.5f, (float) std::max (0, bar.getWidth() - 1),
             (float) std::max (0, bar.getHeight() - 1) };
}

juce::Rectangle<float> completionFillBounds (juce::Rectangle<int> bar, double ratio)
{
    if (! std::isfinite (ratio) || ratio <= 0.0)
        return {};

    // The fill sits 1 px inside the bar and stops at full width: width 102 with ratio 0.5 gives 50
    // px, and ratio 1.7 gives 100.
    const auto width = std::min (1.0, ratio) * (double) std::max (0, bar.getWidth() - 2);
    return { (float) bar.getX() + 1.0f, (float) bar.getY() + 1.0f, (float) width, (float) std::max (0, bar.getHeight() - 2) };
}

void drawCompletionBar (juce::Graphics& g, juce::Rectangle<int> bar, double ratio)
{
    if (bar.getWidth() <= 0 || bar.getHeight() <= 0)
        return;

    const auto track = completionTrackBounds (bar);
    g.setColour (theme::navy.withAlpha ((juce::uint8) 0xd1));
    g.fillRoundedRectangle (track, 2.0f);
    g.setColour (theme::navyLight.withAlpha ((juce::uint8) 0x8c));
    g.drawRoundedRectangle (track, 2.0f, 0.7f);

    const auto fill = completionFillBounds (bar, ratio);
    // A ratio of 0 or below leaves only the track.
    if (fill.isEmpty())
        return;

    g.setColour (theme::accentMid.withAlpha ((juce::uint8) 0xeb));
    g.fillRoundedRectangle (fill, 2.0f);
    g.setColour (theme::accent.withAlpha ((juce::uint8) 0x61));
    g.drawRoundedRectangle (fill, 2.0f, 0.6f);
}
} // namespace vellumar
