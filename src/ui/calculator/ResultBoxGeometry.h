#pragma once

#include "calculator/CalculationResult.h"
#include "calculator/RecommendationCard.h"

#include <juce_graphics/juce_graphics.h>

#include <cstddef>
#include <vector>

namespace vellumar
{
// Where things lie in the RESULTS box, as functions of its size and the
// result alone, so that painting and clicking agree and tests can check the
// geometry without drawing. Coordinates are the box's own pixels; no width or
// height ever goes below 0.

// The rows a "Transition Point" card gives its slider: the caption, the track
// and the direction toggle. All empty when default-constructed.
struct TransitionCardLayout
{
    juce::Rectangle<int> captionBounds;
    juce::Rectangle<int> trackBounds;
    juce::Rectangle<int> toggleBounds;
};

// The card's label block is taller on narrow cards, where the label wraps.
int getLabelBlockHeight (int cardWidth) noexcept;

// One column below 900 px or for a single card, else up to three.
int getColumnCount (int width, std::size_t cardCount) noexcept;

bool isTransitionPointCard (const RecommendationCard& card);

// The height a card asks for at a width: its lines, its label block, the
// slider block of a "Transition Point" card and the room for a select button.
int getCardHeight (int cardWidth, const RecommendationCard& card);

// The select button, at the bottom of the card's inner area.
juce::Rectangle<int> getSelectButtonBounds (juce::Rectangle<int> card) noexcept;

// The info mark, at the top right of the card's inner area.
juce::Rectangle<int> getInfoIconBounds (juce::Rectangle<int> card) noexcept;

// Follows the rows that the card painter takes down to the slider block.
TransitionCardLayout layoutTransitionCard (juce::Rectangle<int> card, const RecommendationCard& cardData);

// The slider value for a point at x over the slider's hit rectangle: its left
// edge is the lowest value, its right edge the highest, halves round away
// from zero.
int transitionValueAtX (int x, juce::Rectangle<int> hitBounds, int minBars, int maxBars);

// The width of the summary at the right of the heading row, given the heading
// area, the content width and the summary's measured text width (0 for no
// summary).
int getSummaryWidth (int headingAreaWidth, int contentWidth, int summaryTextWidth) noexcept;

// The recommendations view of a box of that size: the heading row and every
// card's bounds in the result's order.
struct ResultCardsLayout
{
    int contentWidth = 0;
    int titleRowHeight = 0;
    int columns = 1;
    std::vector<juce::Rectangle<int>> cards;
};

ResultCardsLayout layoutResultCards (const CalculationResult& result, int width, int height);

// The plain view's headline ("128.000 BPM"), below the RESULT title row of a
// box of that size.
juce::Rectangle<int> getHeadlineBounds (int width, int height) noexcept;

// The height the box asks for at a width. An estimate with margins of its
// own, a little more generous than what the painting takes.
int getPreferredResultBoxHeight (const CalculationResult& result, int width);
} // namespace vellumar
