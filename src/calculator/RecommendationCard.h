#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// One card of a recommendation result: a reference view, a selectable
// option or strategy, or a strategy that has no solution.
struct RecommendationCard
{
    juce::String name;
    juce::String label;
    juce::StringArray lines;

    // Index into the result's options or strategies; -1 when the card stands
    // for nothing the user can pick.
    std::int32_t optionIndex = -1;
    bool isSelectable = false;
    bool isSelected = false;

    juce::String musicalIntegrity; // star rating, empty when the card has none
    juce::String notes;
};
} // namespace vellumar
