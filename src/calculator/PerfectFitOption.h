#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// A whole-bar tempo for a cue, as offered by a Perfect Fit card.
struct PerfectFitOption
{
    juce::String optionName;
    std::int32_t bars = 0;
    double bpm = 0.0;
    std::int32_t meterNumerator = 4;
    std::int32_t meterDenominator = 4;
    double durationSeconds = 0.0;
    double sourceBpm = 0.0;
    std::int32_t sourceMeterNumerator = 4;
    std::int32_t sourceMeterDenominator = 4;
    bool isExportReady = false;
    bool completeWholeBars = false;

    // Names, bars, meters and flags match; the tempos and the duration agree
    // to within 0.001, so an option recalculated from the same cue still
    // counts as the one the user picked.
    bool operator== (const PerfectFitOption& other) const noexcept;
};
} // namespace vellumar
