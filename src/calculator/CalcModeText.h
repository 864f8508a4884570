#pragma once

#include "calculator/CalcMode.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// The stored name of a mode; a value outside the enumeration is "barsBeats".
juce::String calcModeToText (CalcMode mode);

// Exact, case-sensitive; "midiOptimiser" is the older name of the Cue
// Optimiser, and any unknown text, the empty one included, is barsBeats.
CalcMode calcModeFromText (const juce::String& text);
} // namespace vellumar
