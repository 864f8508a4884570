#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The completed share of the music as a percentage with up to six
// significant digits: "66.6667%", "100%", "0%".
juce::String formatCompletionPercent (double completedSeconds, double totalSeconds);
} // namespace vellumar
