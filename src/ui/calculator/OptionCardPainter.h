#pragma once

#include "calculator/RecommendationCard.h"

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// Draws one recommendation card of the RESULTS box into its bounds: its name
// (and "SELECTED"), the info mark, the musical integrity, the label, the
// transition slider of a "Transition Point" card at `value` within
// minBars..maxBars, the lines and the select button. Selectable cards and
// every Perfect Fit card are drawn brighter than reference cards. Rows are
// cut where the bounds end; nothing is drawn in empty bounds.
void paintOptionCard (juce::Graphics& g, juce::Rectangle<int> bounds, const RecommendationCard& card,
                      bool isPerfectFit, int minBars, int maxBars, int value);

// The colour of a card's result line: figures that name a tempo or a result
// stand out on selectable cards.
juce::Colour getOptionCardLineColour (const RecommendationCard& card, bool isPerfectFit, const juce::String& line);
} // namespace vellumar
