#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// The arrow buttons beside the tempo and bars fields. They step from what the
// field shows, so a value being typed counts before it is committed; an empty
// field steps from the stored value.

// Tempo plus delta, never below 1 BPM. A field whose number is not finite
// steps from the stored tempo instead.
double steppedTempo (const juce::String& fieldText, double storedTempo, double delta);

// Bars plus delta, within 0 and the largest 32-bit number: never wraps.
std::int32_t steppedBars (const juce::String& fieldText, std::int32_t storedBars, std::int32_t delta);
} // namespace vellumar
