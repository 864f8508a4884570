#pragma once

#include "calculator/CueOptimiserRegion.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace vellumar
{
// A tempo map that makes a cue end on a complete barline. Copies are deep;
// a moved-from strategy is left with empty texts and no regions.
struct CueOptimiserStrategy
{
    juce::String strategyName;
    juce::String recommendationName;
    std::vector<CueOptimiserRegion> regions;
    std::int32_t bars = 0;
    double bpm = 0.0;
    std::int32_t meterNumerator = 4;
    std::int32_t meterDenominator = 4;
    double totalDurationSeconds = 0.0;
    double startTimeSeconds = 0.0;
    double endTimeSeconds = 0.0;
    double transitionPointSeconds = 0.0;
    double transitionPercent = 0.0;
    juce::String notes;
    juce::String label;
    double sourceBpm = 0.0;
    std::int32_t sourceMeterNumerator = 4;
    std::int32_t sourceMeterDenominator = 4;
    bool isExportReady = false;
    bool completeMusicalStructure = false;

    // Same name and the same regions in order (names, bars and meters equal;
    // tempos and durations within 0.001). The derived totals and the card
    // texts are not compared.
    bool operator== (const CueOptimiserStrategy& other) const noexcept;
};
} // namespace vellumar
