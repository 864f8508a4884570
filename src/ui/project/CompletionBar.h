#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The PROJECT SUMMARY's completion bar: a rounded navy track, filled from the
// left by the share of the music that is completed, with the percentage
// written over it by a label.

// The ratio as a whole percentage, rounded half away from zero: 1/8 gives
// "13%", 7/8 "88%". Not capped ("150%" for 1.5); a ratio that is not finite
// counts as 0.
juce::String completionPercentText (double ratio);

// The track inside the bar's bounds (half a pixel in, for its outline).
juce::Rectangle<float> completionTrackBounds (juce::Rectangle<int> bar);

// The fill: one pixel in from the bounds, as wide as the ratio of the inner
// width, never wider than it. Empty when the ratio is 0 or less, or not finite.
juce::Rectangle<float> completionFillBounds (juce::Rectangle<int> bar, double ratio);

// Draws the track and, for a ratio above 0, the fill. Nothing for an empty bar.
void drawCompletionBar (juce::Graphics& g, juce::Rectangle<int> bar, double ratio);
} // namespace vellumar
