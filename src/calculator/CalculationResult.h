#pragma once

#include "calculator/CueOptimiserStrategy.h"
#include "calculator/PerfectFitOption.h"
#include "calculator/RecommendationCard.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace vellumar
{
// What the engine shows for one segment: the main result and its lines, and
// in the recommendation modes the cards with the options behind them.
struct CalculationResult
{
    juce::String title;
    juce::StringArray lines;
    bool hasRecommendations = false;
    juce::String heading;
    juce::String summary;
    std::vector<RecommendationCard> cards;
    std::vector<CueOptimiserStrategy> strategies;
    std::vector<PerfectFitOption> perfectFitOptions;
};
} // namespace vellumar
