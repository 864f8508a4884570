#pragma once

#include "calculator/CalcMode.h"
#include "calculator/CueOptimiserStrategy.h"
#include "calculator/PerfectFitOption.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

namespace vellumar
{
// One segment of the calculator: a cue or a part of one. A plain value type;
// copies are deep. At most one of the two selections is set at a time.
struct SegmentData
{
    std::int32_t id = 1;
    juce::String name { "Segment 1" };
    juce::String cueName { "Segment 1" };
    juce::String cueNumber;
    juce::String sourceProjectCueId;
    std::int32_t reelNumber = 1;
    bool hasReelNumber = false;
    juce::String startTimecode { "00:00:00:00" };
    juce::String endTimecode { "00:00:10:00" };
    juce::String fpsLabel { "24" };
    std::int32_t meterNumerator = 4;
    std::int32_t meterDenominator = 4;
    double tempo = 120.0;
    std::int32_t bars = 8;
    CalcMode mode = CalcMode::barsBeats;
    bool isDurationMode = false;
    bool isTapTempoMode = false;
    bool isMusicalMode = true;
    bool isChained = false;
    double cueOptimiserToleranceBpm = 3.0;
    std::int32_t cueOptimiserTransitionOriginalBars = 0;
    bool cueOptimiserTransitionReversed = false;
    std::optional<CueOptimiserStrategy> selectedCueOptimiserStrategy;
    std::optional<PerfectFitOption> selectedPerfectFitOption;
    double durationSeconds = 10.0;

    // Written only by the timeline recomputation of the calculator state.
    juce::String effectiveStartTimecode { "00:00:00:00" };
    juce::String effectiveEndTimecode { "00:00:10:00" };
    double effectiveDurationSeconds = 10.0;

    SegmentData() = default;

    // The defaults, numbered n and named "Segment n".
    explicit SegmentData (std::int32_t number);
};
} // namespace vellumar
