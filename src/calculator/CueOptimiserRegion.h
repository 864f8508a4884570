#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// One stretch of constant tempo and meter within a Cue Optimiser strategy.
struct CueOptimiserRegion
{
    std::int32_t regionIndex = 0;
    juce::String regionName;
    std::int32_t bars = 0;
    double bpm = 0.0;
    std::int32_t meterNumerator = 4;
    std::int32_t meterDenominator = 4;
    double durationSeconds = 0.0;
};
} // namespace vellumar
