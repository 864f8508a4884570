#pragma once

#include "calculator/SegmentData.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace vellumar
{
// One stretch of a tempo plan with a single tempo and meter.
struct TempoPlanPart
{
    juce::String name;
    std::int32_t bars = 0;
    double bpm = 0.0;
    std::int32_t meterNumerator = 4;
    std::int32_t meterDenominator = 4;
    double durationSeconds = 0.0;
};

// A segment's musical structure, taken from the picked Cue Optimiser
// strategy, else the picked Perfect Fit option, else the raw values.
struct SegmentTempoPlan
{
    enum SourceKind : std::int32_t
    {
        rawCalculator = 0,
        perfectFitOption = 1,
        cueOptimiserStrategy = 2
    };

    std::int32_t sourceKind = rawCalculator;
    juce::String sourceName;
    std::vector<TempoPlanPart> parts; // in playing order
    double durationSeconds = 0.0;
    bool isExportReady = false;
    bool isComplete = false; // the parts fill the cue with complete bars
};

SegmentTempoPlan buildSegmentTempoPlan (const SegmentData& segment);
} // namespace vellumar
