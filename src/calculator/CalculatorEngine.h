#pragma once

#include "calculator/CalculationResult.h"
#include "calculator/SegmentData.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace vellumar
{
// Turns one segment into its result: bars and beats, tempo or duration, or
// the Perfect Fit and Cue Optimiser recommendations. Holds no state.
class CalculatorEngine
{
public:
    // Never fails and never changes the segment; a mode outside the
    // enumeration gives an empty result.
    static CalculationResult calculateSegment (const SegmentData& segment);

    // The plain-text results of every segment, blocks separated by a blank line.
    static juce::String formatResultText (const std::vector<SegmentData>& segments);

    // The Cue Optimiser result for a segment over its effective duration (at least 0).
    static CalculationResult buildCueOptimiserRecommendations (const SegmentData& segment, double durationSeconds);
};
} // namespace vellumar
