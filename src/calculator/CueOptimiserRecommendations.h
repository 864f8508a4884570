#pragma once

#include "calculator/CalculationResult.h"
#include "calculator/CueOptimiserRegion.h"
#include "calculator/CueOptimiserStrategy.h"
#include "calculator/RecommendationCard.h"
#include "calculator/SegmentData.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// "Main: 5 bars @ 120.000 BPM, 4/4"
juce::String formatRegionText (const CueOptimiserRegion& region);

// The card shown in place of a strategy that has no solution.
RecommendationCard makeUnavailableCard (const juce::String& name, const juce::String& reason);

// Completes a strategy's totals and its card, marks the card selected when
// the segment picked this strategy, and appends both to the result.
void addCueOptimiserStrategy (CalculationResult& result, const SegmentData& segment,
                              CueOptimiserStrategy strategy, RecommendationCard card);

// The whole Cue Optimiser result: one tempo for the entire cue, a clean tail
// bar and a transition point, each a strategy or an unavailable card.
CalculationResult buildCueOptimiserResult (const SegmentData& segment, double durationSeconds);
} // namespace vellumar
