#include "ui/calculator/ResultBoxGeometry.h"
#include "ui/calculator/ResultViewportLayout.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

RecommendationCard makeCard (int lineCount, bool selectable, juce::String name = "Option")
{
    RecommendationCard card;
    card.name = std::move (name);
    card.label = "8 bars @ 120.000 BPM";
    for (int i = 0; i < lineCount; ++i)
        card.lines.add ("Line " + juce::String (i + 1));
    card.isSelectable = selectable;
    card.optionIndex = selectable ? 0 : -1;
    return card;
}

CalculationResult makeRecommendations (juce::String title, std::vector<RecommendationCard> cards)
{
    CalculationResult result;
    result.title = std::move (title);
    result.hasRecommendations = true;
    result.cards = std::move (cards);
    return result;
}

TEST (ResultBoxGeometry, LabelBlockAndColumnsByWidth)
{
    const std::pair<int, int> labelBlocks[] = { { 0, 70 }, { 319, 70 }, { 320, 54 }, { 409, 54 }, { 410, 42 }, { 2000, 42 } };
    for (const auto& [width, height] : labelBlocks)
        EXPECT_EQ (getLabelBlockHeight (width), height) << width;

    struct Case
    {
        int width;
        std::size_t cards;
        int columns;
    };
    const Case columns[] = { { 899, 2, 1 }, { 900, 2, 2 }, { 900, 3, 3 }, { 900, 7, 3 },
                             { 2000, 1, 1 }, { 2000, 0, 1 }, { 899, 5, 1 } };
    for (const auto& c : columns)
        EXPECT_EQ (getColumnCount (c.width, c.cards), c.columns) << c.width << " px, " << c.cards << " cards";
}

TEST (ResultBoxGeometry, CardHeightCountsLinesLabelSliderAndButton)
{
    struct Case
    {
        int width;
        RecommendationCard card;
        int height;
    };
    const Case cases[] = {
        { 500, makeCard (3, true), 54 + 42 + 86 },
        { 500, makeCard (3, false), 54 + 42 + 60 },
        { 300, makeCard (0, false), 70 + 60 },
        { 350, makeCard (2, true, "Transition Point"), 36 + 54 + 48 + 86 },
        // The name must match exactly.
        { 350, makeCard (2, true, "transition point"), 36 + 54 + 86 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (getCardHeight (c.width, c.card), c.height) << c.card.name << " at " << c.width;
}

TEST (ResultBoxGeometry, SelectButtonAndInfoMarkInsideTheCard)
{
    EXPECT_EQ (getSelectButtonBounds ({ 38, 40, 300, 200 }), R (50, 207, 276, 24));
    EXPECT_EQ (getInfoIconBounds ({ 38, 40, 300, 200 }), R (304, 49, 22, 17));

    // A card smaller than its margins shrinks them to nothing, never below.
    EXPECT_EQ (getSelectButtonBounds ({ 0, 0, 20, 30 }), R (12, 9, 0, 12));
    EXPECT_EQ (getInfoIconBounds ({ 0, 0, 30, 20 }), R (12, 9, 6, 2));
    EXPECT_EQ (getSelectButtonBounds ({ 5, 5, 0, 0 }), R (17, 14, 0, 0));
}

TEST (ResultBoxGeometry, TransitionCardRowsFollowThePainter)
{
    auto card = makeCard (2, true, "Transition Point");
    card.musicalIntegrity = "***";

    auto layout = layoutTransitionCard ({ 38, 40, 300, 300 }, card);
    EXPECT_EQ (layout.captionBounds, R (50, 156, 276, 16));
    EXPECT_EQ (layout.toggleBounds, R (294, 172, 30, 24));
    EXPECT_EQ (layout.trackBounds, R (50, 178, 236, 12));

    // Without the integrity row everything moves 17 px up.
    card.musicalIntegrity = {};
    layout = layoutTransitionCard ({ 38, 40, 300, 300 }, card);
    EXPECT_EQ (layout.captionBounds, R (50, 139, 276, 16));
    EXPECT_EQ (layout.trackBounds, R (50, 161, 236, 12));

    // A card cut short: the label block takes the rest, the slider row is empty.
    layout = layoutTransitionCard ({ 0, 0, 100, 100 }, card);
    EXPECT_EQ (layout.captionBounds, R (12, 91, 76, 0));
    EXPECT_EQ (layout.toggleBounds, R (56, 91, 30, 0));
    EXPECT_EQ (layout.trackBounds, R (12, 97, 36, 0));

    // Narrower than the toggle: the track has no width left.
    layout = layoutTransitionCard ({ 0, 0, 40, 300 }, card);
    EXPECT_EQ (layout.toggleBounds.getWidth(), 12);
    EXPECT_EQ (layout.trackBounds.getWidth(), 0);
}

TEST (ResultBoxGeometry, SliderValueAlongItsHitRectangle)
{
    const R hit { 50, 10, 100, 28 };
    struct Case
    {
        int x, minBars, maxBars, value;
    };
    const Case cases[] = {
        { 50, 3, 7, 3 },  { 100, 3, 7, 5 }, { 149, 3, 7, 7 },
        { 20, 3, 7, 3 },  { 400, 3, 7, 7 }, // outside: limited to the ends
        { 75, 3, 7, 4 },                      // exactly 1.0 step
        { 100, 1, 2, 2 },                     // half a step rounds up, not to even
        { 62, 1, 5, 1 },                      // 0.48 of a step rounds down
        { 50, 4, 4, 4 },  { 149, 4, 4, 4 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (transitionValueAtX (c.x, hit, c.minBars, c.maxBars), c.value)
            << "x " << c.x << " in " << c.minBars << ".." << c.maxBars;
}

TEST (ResultBoxGeometry, SummaryWidthBetweenItsBounds)
{
    EXPECT_EQ (getSummaryWidth (800, 934, 0), 0);
    EXPECT_EQ (getSummaryWidth (800, 934, 300), 300);  // its own width
    EXPECT_EQ (getSummaryWidth (800, 934, 100), 260);  // at least 260
    EXPECT_EQ (getSummaryWidth (800, 934, 700), 467);  // at most half the content
    EXPECT_EQ (getSummaryWidth (200, 334, 300), 160);  // leaves the heading 120 px, down to 160
    EXPECT_EQ (getSummaryWidth (100, 234, 300), 100);  // never wider than the heading area
}

TEST (ResultBoxGeometry, OneColumnCardsAreCutToTheSpaceLeft)
{
    const auto result = makeRecommendations ("Cue Optimiser", { makeCard (3, true), makeCard (2, false) });

    // 700 x 800: content 638 wide; cards at 182 and 138 below a 12 px gap.
    auto layout = layoutResultCards (result, 700, 800);
    EXPECT_EQ (layout.columns, 1);
    ASSERT_EQ (layout.cards.size(), 2u);
    EXPECT_EQ (layout.cards[0], R (38, 40, 638, 182));
    EXPECT_EQ (layout.cards[1], R (38, 234, 638, 138));

    // 200 px high: 144 px remain for the cards; the second gets none.
    layout = layoutResultCards (result, 700, 200);
    EXPECT_EQ (layout.cards[0], R (38, 40, 638, 144));
    EXPECT_EQ (layout.cards[1], R (38, 184, 638, 0));
}

TEST (ResultBoxGeometry, PerfectFitRowsTakeTheirTallestCardOthersKeepTheirOwn)
{
    std::vector<RecommendationCard> cards { makeCard (3, true), makeCard (1, true), makeCard (0, false), makeCard (2, true) };

    // Content 900 wide: three columns of 292, label block 70.
    const auto perfectFit = layoutResultCards (makeRecommendations ("Perfect Fit", cards), 962, 900);
    EXPECT_EQ (perfectFit.columns, 3);
    ASSERT_EQ (perfectFit.cards.size(), 4u);
    EXPECT_EQ (perfectFit.cards[0], R (38, 40, 292, 210));
    EXPECT_EQ (perfectFit.cards[1], R (342, 40, 292, 210));
    EXPECT_EQ (perfectFit.cards[2], R (646, 40, 292, 210));
    EXPECT_EQ (perfectFit.cards[3], R (38, 262, 292, 192));

    const auto optimiser = layoutResultCards (makeRecommendations ("Cue Optimiser", cards), 962, 900);
    EXPECT_EQ (optimiser.cards[1], R (342, 40, 292, 174));
    EXPECT_EQ (optimiser.cards[2], R (646, 40, 292, 130));
    EXPECT_EQ (optimiser.cards[3].getY(), 262);

    // Two cards at a content width of 899 stack, at 900 they sit side by side.
    const auto two = makeRecommendations ("Perfect Fit", { makeCard (1, true), makeCard (1, true) });
    EXPECT_EQ (layoutResultCards (two, 961, 900).cards[1].getPosition(), juce::Point<int> (38, 40 + 146 + 12));
    EXPECT_EQ (layoutResultCards (two, 962, 900).cards[1].getPosition(), juce::Point<int> (494, 40));
}

TEST (ResultBoxGeometry, TransitionPointCardIs48PxTallerInItsRow)
{
    const auto result = makeRecommendations (
        "Cue Optimiser", { makeCard (2, true), makeCard (2, true, "Transition Point"), makeCard (2, false) });
    const auto layout = layoutResultCards (result, 1262, 900);
    ASSERT_EQ (layout.columns, 3);
    EXPECT_EQ (layout.cards[1].getHeight() - layout.cards[0].getHeight(), 48);
    EXPECT_EQ (layout.cards[0].getHeight() - layout.cards[2].getHeight(), 26);
}

TEST (ResultBoxGeometry, PreferredHeightByView)
{
    EXPECT_EQ (getPreferredResultBoxHeight ({}, 800), 250);
    EXPECT_EQ (getPreferredResultBoxHeight (makeRecommendations ("Perfect Fit", {}), 800), 170);

    // One column at 600: width 522 for the estimate, 10 px between cards.
    const auto two = makeRecommendations ("Cue Optimiser", { makeCard (3, true), makeCard (2, false) });
    EXPECT_EQ (getPreferredResultBoxHeight (two, 600), 50 + 182 + 10 + 138 + 14);
    // Below 320 the estimate still counts 320.
    EXPECT_EQ (getPreferredResultBoxHeight (two, 100), getPreferredResultBoxHeight (two, 320));

    // Several columns at 1300: 1222 px, three columns of 398 (label block 54), rows of 194 and 224.
    const auto four = makeRecommendations (
        "Cue Optimiser",
        { makeCard (3, true), makeCard (2, true), makeCard (1, false), makeCard (2, true, "Transition Point") });
    EXPECT_EQ (getPreferredResultBoxHeight (four, 1300), 50 + 194 + 12 + 224 + 14);
}

TEST (ResultViewportLayout, ScrollsOnlyWhenTheBoxIsMoreThanTwoPixelsTaller)
{
    const auto fixed = [] (int height) { return [height] (int) { return height; }; };

    EXPECT_EQ (computeResultViewportLayout (600, 300, 8, fixed (250)).boxHeight, 300);
    EXPECT_FALSE (computeResultViewportLayout (600, 300, 8, fixed (302)).scrolling);

    const auto tall = computeResultViewportLayout (600, 300, 8, fixed (303));
    EXPECT_TRUE (tall.scrolling);
    EXPECT_EQ (tall.boxWidth, 592);
    EXPECT_EQ (tall.boxHeight, 303);

    // Narrowing for the scroll bar can make the box taller still; the height
    // asked at the narrower width is the one used.
    const auto narrowing = computeResultViewportLayout (600, 300, 8, [] (int w) { return w < 600 ? 420 : 310; });
    EXPECT_TRUE (narrowing.scrolling);
    EXPECT_EQ (narrowing.boxHeight, 420);

    // An empty viewport still gets a box of at least 1 x 1.
    const auto empty = computeResultViewportLayout (0, 0, 8, fixed (0));
    EXPECT_EQ (empty.boxWidth, 1);
    EXPECT_EQ (empty.boxHeight, 1);
    EXPECT_FALSE (empty.scrolling);
}
} // namespace
} // namespace vellumar
