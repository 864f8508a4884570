/*
 * Tests `CalculatorEngine::calculateSegment` in cue-optimiser mode against hand-worked results for
 * the three recommendation cards (one tempo for the whole cue, a clean tail bar, a transition
 * point) and the export strategies built with them. Each test builds a `SegmentData` with
 * `buildSegment`, runs the engine and compares labels, text lines, star ratings, option indices
 * and strategy timings. The cards are expected in that fixed order. A card's `optionIndex` indexes
 * `strategies`, so an unavailable card shifts the indices of later ones. `fullOneTempoSearch` is a
 * brute-force reference that a randomised test compares with the engine's bounded search.
 */
#include "calculator/CalculatorEngine.h"
#include "calculator/CueOptimiserRecommendations.h"
#include "support/SegmentBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace vellumar
{
namespace
{
using test::buildSegment;

// Copies the card's lines into a `std::vector` so whole line lists can be compared in one
// `EXPECT_EQ`.
std::vector<juce::String> linesOf (const RecommendationCard& card)
{
    return { card.lines.begin(), card.lines.end() };
}

// The integrity row as it reads: black stars for the rating, white ones to five.
const auto threeStars = juce::String::fromUTF8 ("\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x86\xe2\x98\x86");
const auto fourStars = juce::String::fromUTF8 ("\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x86");
const auto fiveStars = juce::String::fromUTF8 ("\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85");

// Reason lines an unavailable card shows first, one for each card kind.
const juce::String noOneTempo { "No single-tempo clean ending found within tolerance." };
const juce::String noTail { "No musically valid tail bar found within tolerance." };
const juce::String noTransition { "Selected split falls outside Tempo Tolerance." };

// Checks every field of an unavailable card. It must have the fixed label, the reason followed by
// the advice line, `optionIndex` -1 so it maps to no strategy, no selectable or selected flag, and
// the fixed notes. Such a card still carries the three-star integrity row.
void expectUnavailable (const RecommendationCard& card, const juce::String& name, const juce::String& reason)
{
    EXPECT_EQ (card.name, name);
    EXPECT_EQ (card.label, "Unavailable with current Tempo Tolerance");
    EXPECT_EQ (linesOf (card), (std::vector<juce::String> { reason, "Increase tolerance or choose another recommendation." }));
    EXPECT_EQ (card.optionIndex, -1);
    EXPECT_FALSE (card.isSelectable);
    EXPECT_FALSE (card.isSelected);
    EXPECT_EQ (card.musicalIntegrity, threeStars);
    EXPECT_EQ (card.notes, "Recommendation unavailable for this duration and tolerance.");
}

// The summary clamps the tolerance to 0..15 and prints it as a whole number, so 20 shows 15, -1
// shows 0 and 2.5 shows 3. A negative tempo shows as 0.000, and a 0/1 meter shows as 1/1.
TEST (CueOptimiser, HeaderFields)
{
    struct Case
    {
        double tolerance;
        int numerator, denominator;
        double tempo;
        const char* summary;
    };

    const Case cases[] {
        { 3.0, 4, 4, 120.0, "Tempo Tolerance 3 BPM  |  Source 120.000 BPM  |  4/4" },
        { 20.0, 4, 4, 120.0, "Tempo Tolerance 15 BPM  |  Source 120.000 BPM  |  4/4" },
        { -1.0, 4, 4, 120.0, "Tempo Tolerance 0 BPM  |  Source 120.000 BPM  |  4/4" },
        { 2.5, 6, 8, 90.0, "Tempo Tolerance 3 BPM  |  Source 90.000 BPM  |  6/8" },
        { 3.0, 0, 1, -40.0, "Tempo Tolerance 3 BPM  |  Source 0.000 BPM  |  1/1" },
    };

    for (const auto& c : cases)
    {
        const auto r = CalculatorEngine::calculateSegment (buildSegment ({ .mode = CalcMode::cueOptimiser,
                                                                           .seconds = 10.0,
                                                                           .tempo = c.tempo,
                                                                           .numerator = c.numerator,
                                                                           .denominator = c.denominator,
                                                                           .toleranceBpm = c.tolerance }));
        EXPECT_EQ (r.title, "Cue Optimiser");
        EXPECT_EQ (r.heading, "CUE OPTIMISER RECOMMENDATIONS");
        EXPECT_TRUE (r.hasRecommendations);
        // In this mode all content is in the summary and the cards; the plain text lines stay
        // empty.
        EXPECT_TRUE (r.lines.isEmpty());
        EXPECT_EQ (r.summary, c.summary);
        ASSERT_EQ (r.cards.size(), 3u);
        EXPECT_EQ (r.cards[0].name, "One Tempo for Entire Cue");
        EXPECT_EQ (r.cards[1].name, "Clean Tail Bar");
        EXPECT_EQ (r.cards[2].name, "Transition Point");
    }
}

// In 4/4 at 120 BPM a bar lasts 2 s, so 10 s is exactly 5 bars with no tempo shift.
TEST (CueOptimiser, TenSecondsAt120)
{
    const auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::cueOptimiser, 10.0, 120.0 }));
    ASSERT_EQ (r.cards.size(), 3u);
    // With the tail card unavailable only two strategies exist: one tempo, then transition.
    ASSERT_EQ (r.strategies.size(), 2u);

    const auto& one = r.cards[0];
    EXPECT_EQ (one.label, "5 Bars");
    EXPECT_EQ (one.musicalIntegrity, fiveStars);
    EXPECT_EQ (one.notes, "The simplest possible one-tempo tempo map for the selected cue.");
    EXPECT_EQ (linesOf (one), (std::vector<juce::String> { "120.000 BPM, 4/4", "Tempo shift: +0.000 BPM",
                                                           "Result: Ends precisely on a complete barline." }));
    EXPECT_EQ (one.optionIndex, 0);
    EXPECT_TRUE (one.isSelectable);

    // No tail is left after five whole bars.
    expectUnavailable (r.cards[1], "Clean Tail Bar", noTail);

    const auto& transition = r.cards[2];
    // With no chosen split the engine takes (5 + 1) / 2 = 3 original bars, which leaves 2
    // engineered bars.
    EXPECT_EQ (transition.label, "3 / 2 bars");
    EXPECT_EQ (transition.musicalIntegrity, fourStars);
    EXPECT_EQ (transition.notes, "Choose where the cue changes from tempo-loyal writing to the engineered tempo region.");
    EXPECT_EQ (linesOf (transition), (std::vector<juce::String> {
                                         "Direction: Original Tempo -> Engineered Tempo",
                                         "Original Tempo: 3 bars @ 120.000 BPM, 4/4",
                                         "Engineered Tempo: 2 bars @ 120.000 BPM, 4/4",
                                         "No unusual final bar.",
                                         "Tempo Adjustment: +0.000 BPM" }));
    EXPECT_EQ (transition.optionIndex, 1);

    const auto& oneTempo = r.strategies[0];
    EXPECT_EQ (oneTempo.strategyName, "One Tempo for Entire Cue");
    EXPECT_EQ (oneTempo.recommendationName, "One Tempo for Entire Cue");
    EXPECT_EQ (oneTempo.label, "5 Bars");
    EXPECT_EQ (oneTempo.notes, one.notes);
    // The one-tempo strategy is a single region covering 0 to 10 s, with no transition point.
    ASSERT_EQ (oneTempo.regions.size(), 1u);
    EXPECT_EQ (oneTempo.regions[0].regionIndex, 1);
    EXPECT_EQ (oneTempo.regions[0].regionName, "Entire Cue");
    EXPECT_EQ (oneTempo.regions[0].durationSeconds, 10.0);
    EXPECT_EQ (oneTempo.bars, 5);
    EXPECT_DOUBLE_EQ (oneTempo.bpm, 120.0);
    EXPECT_EQ (oneTempo.transitionPointSeconds, 0.0);
    EXPECT_EQ (oneTempo.transitionPercent, 0.0);
    EXPECT_EQ (oneTempo.startTimeSeconds, 0.0);
    EXPECT_EQ (oneTempo.endTimeSeconds, 10.0);
    EXPECT_EQ (oneTempo.totalDurationSeconds, 10.0);
    EXPECT_EQ (oneTempo.sourceBpm, 120.0);
    EXPECT_TRUE (oneTempo.isExportReady);
    EXPECT_TRUE (oneTempo.completeMusicalStructure);

    const auto& split = r.strategies[1];
    EXPECT_EQ (split.bars, 5);
    // Three original bars at 2 s each end at 6 s, which is 60% of the 10 s cue.
    EXPECT_DOUBLE_EQ (split.transitionPointSeconds, 6.0);
    EXPECT_DOUBLE_EQ (split.transitionPercent, 60.0);
    EXPECT_EQ (split.regions[0].regionIndex, 1);
    EXPECT_EQ (split.regions[1].regionIndex, 2);
}

TEST (CueOptimiser, ElevenSecondsAt120HasOnlyTheTailBar)
{
    // 11 s holds 5.5 bars. Five bars would need 109.091 BPM and six bars 130.909 BPM, both too far
    // from 120 for the default tolerance.
    const auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::cueOptimiser, 11.0, 120.0 }));
    ASSERT_EQ (r.cards.size(), 3u);
    expectUnavailable (r.cards[0], "One Tempo for Entire Cue", noOneTempo);
    expectUnavailable (r.cards[2], "Transition Point", noTransition); // it would need 144 BPM

    // Five main bars take 10 s and leave 1 s. At 120 BPM a quarter lasts 0.5 s, so the tail is a
    // 2/4 bar with no shift.
    const auto& tail = r.cards[1];
    EXPECT_EQ (tail.label, "Original tempo plus final tail bar");
    EXPECT_EQ (tail.musicalIntegrity, fiveStars);
    EXPECT_EQ (tail.notes, "Main cue at original tempo, followed by one adjusted tail bar.");
    // The tail of 1 s holds two quarter notes; the meter's own note value has no penalty.
    EXPECT_EQ (linesOf (tail), (std::vector<juce::String> {
                                   "Main: 5 bars @ 120.000 BPM, 4/4",
                                   "Tail: 1 bar @ 120.000 BPM, 2/4",
                                   "Keeps the primary writing tempo pristine.",
                                   "Tail tempo shift: +0.000 BPM",
                                   "Optimised for MIDI Tempo Map export" }));
    EXPECT_EQ (tail.optionIndex, 0);

    ASSERT_EQ (r.strategies.size(), 1u);
    const auto& s = r.strategies[0];
    // The strategy counts 5 main bars plus the tail bar. The tail starts at 10 s, which is 10 / 11
    // = 90.909% of the cue.
    EXPECT_EQ (s.bars, 6);
    EXPECT_EQ (s.meterNumerator, 4);
    EXPECT_DOUBLE_EQ (s.transitionPointSeconds, 10.0);
    EXPECT_NEAR (s.transitionPercent, 90.909, 0.001);
}

// `lines[1]` holds the tail region text and `lines[3]` the tail shift, following the tail card's
// layout in the 11 s test.
TEST (CueOptimiser, TailBarNoteValues)
{
    struct Case
    {
        const char* what;
        SegmentData segment;
        const char* tailLine; // empty when no tail is offered
        const char* shift;
        juce::String stars;
    };

    const Case cases[] {
        // Only a sixteenth-note tail fits the window here; the other note value costs a point but still wins.
        { "penalised note value", buildSegment ({ CalcMode::cueOptimiser, 11.1, 120.0 }),
          "Tail: 1 bar @ 122.727 BPM, 9/16", "Tail tempo shift: +2.727 BPM", fourStars },
        { "6/8 eighth notes", buildSegment ({ CalcMode::cueOptimiser, 7.0, 120.0, 6, 8 }),
          "Tail: 1 bar @ 120.000 BPM, 4/8", "Tail tempo shift: +0.000 BPM", fiveStars },
        { "denominator 32 has no candidates", buildSegment ({ CalcMode::cueOptimiser, 11.0, 120.0, 4, 32 }), "", "", {} },
        // A sixteenth at 16,000 BPM (0.9375 ms) would fit the window, but a tail this short is no bar.
        { "tail within a millisecond is no tail",
          buildSegment ({ .mode = CalcMode::cueOptimiser, .seconds = 0.0759375, .tempo = 16000.0, .toleranceBpm = 15.0 }), "", "", {} },
        { "tempo 0", buildSegment ({ CalcMode::cueOptimiser, 11.0, 0.0 }), "", "", {} },
        { "no whole main bar",
          buildSegment ({ .mode = CalcMode::cueOptimiser, .seconds = 1.0, .tempo = 120.0, .toleranceBpm = 15.0 }), "", "", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto r = CalculatorEngine::calculateSegment (c.segment);
        ASSERT_EQ (r.cards.size(), 3u);

        // An empty tail line means the card must be unavailable; the rest of the checks are
        // skipped.
        if (juce::String (c.tailLine).isEmpty())
        {
            expectUnavailable (r.cards[1], "Clean Tail Bar", noTail);
            continue;
        }

        EXPECT_EQ (r.cards[1].lines[1], c.tailLine);
        EXPECT_EQ (r.cards[1].lines[3], c.shift);
        EXPECT_EQ (r.cards[1].musicalIntegrity, c.stars);
    }
}

TEST (CueOptimiser, TransitionPointNormalAndReversed)
{
    // 9.95 s is just under 5 bars at 120 BPM, so no plan is exact at the source tempo.
    auto s = buildSegment ({ CalcMode::cueOptimiser, 9.95, 120.0 });
    auto r = CalculatorEngine::calculateSegment (s);
    ASSERT_EQ (r.cards.size(), 3u);

    // One tempo: 5 bars at 120.603 BPM, more than a quarter BPM away.
    EXPECT_EQ (r.cards[0].lines[0], "120.603 BPM, 4/4");
    EXPECT_EQ (r.cards[0].lines[1], "Tempo shift: +0.603 BPM");
    EXPECT_EQ (r.cards[0].musicalIntegrity, fourStars);

    EXPECT_EQ (r.cards[2].label, "3 / 2 bars");
    // Three original bars end at 6 s and leave 3.95 s for 2 bars, so 8 × 60 / 3.95 = 121.519 BPM.
    EXPECT_EQ (linesOf (r.cards[2]), (std::vector<juce::String> {
                                         "Direction: Original Tempo -> Engineered Tempo",
                                         "Original Tempo: 3 bars @ 120.000 BPM, 4/4",
                                         "Engineered Tempo: 2 bars @ 121.519 BPM, 4/4",
                                         "No unusual final bar.",
                                         "Tempo Adjustment: +1.519 BPM" }));
    ASSERT_EQ (r.strategies.size(), 2u);
    EXPECT_EQ (r.cards[2].optionIndex, 1);
    EXPECT_DOUBLE_EQ (r.strategies[1].transitionPointSeconds, 6.0);
    // 6 / 9.95 is 60.30% of the cue.
    EXPECT_NEAR (r.strategies[1].transitionPercent, 60.30, 0.005);
    // The strategy's `bpm` follows the first region, so it is 120 here and 121.519 once reversed.
    EXPECT_DOUBLE_EQ (r.strategies[1].bpm, 120.0);

    // Reversing swaps the region order and the label order, but the adjustment stays the
    // engineered tempo's shift.
    s.cueOptimiserTransitionReversed = true;
    r = CalculatorEngine::calculateSegment (s);
    EXPECT_EQ (r.cards[2].label, "2 / 3 bars");
    EXPECT_EQ (linesOf (r.cards[2]), (std::vector<juce::String> {
                                         "Direction: Engineered Tempo -> Original Tempo",
                                         "Engineered Tempo: 2 bars @ 121.519 BPM, 4/4",
                                         "Original Tempo: 3 bars @ 120.000 BPM, 4/4",
                                         "No unusual final bar.",
                                         "Tempo Adjustment: +1.519 BPM" }));
    const auto& reversed = r.strategies.at (1);
    EXPECT_EQ (reversed.regions[0].regionName, "Engineered Tempo");
    EXPECT_EQ (reversed.regions[0].regionIndex, 1);
    EXPECT_EQ (reversed.regions[1].regionName, "Original Tempo");
    EXPECT_EQ (reversed.regions[1].regionIndex, 2);
    // With the engineered 2 bars first, the change happens after 3.95 s.
    EXPECT_NEAR (reversed.transitionPointSeconds, 3.95, 1e-9);
    EXPECT_NEAR (reversed.bpm, 121.519, 0.001);
}

TEST (CueOptimiser, TransitionSplit)
{
    struct Case
    {
        const char* what;
        double seconds;
        int originalBars;
        const char* label; // empty when unavailable
    };

    // A split of 0 or below lets the engine choose (total + 1) / 2. A larger split is limited to
    // total - 1, so each side keeps at least one bar; 4 s holds 2 bars, giving 1 / 1.
    const Case cases[] {
        { "engine chooses (5 + 1) / 2", 10.0, 0, "3 / 2 bars" },
        { "negative lets the engine choose", 10.0, -4, "3 / 2 bars" },
        { "chosen split", 10.0, 4, "4 / 1 bars" },
        { "beyond the total is limited to total - 1", 10.0, 10, "4 / 1 bars" },
        { "total 2", 4.0, 0, "1 / 1 bars" },
        { "total 2, split too large", 4.0, 7, "1 / 1 bars" },
        // Less than a bar rounds to 0 bars and is taken as 2; the original bar alone overruns the cue.
        { "total at least 2", 0.8, 0, "" },
        { "zero length", 0.0, 0, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto s = buildSegment ({ CalcMode::cueOptimiser, c.seconds, 120.0 });
        s.cueOptimiserTransitionOriginalBars = c.originalBars;
        const auto r = CalculatorEngine::calculateSegment (s);

        if (juce::String (c.label).isEmpty())
            expectUnavailable (r.cards[2], "Transition Point", noTransition);
        else
            EXPECT_EQ (r.cards[2].label, c.label);
    }

    // An engineered region of one bar uses the singular "bar".
    auto oneBar = buildSegment ({ CalcMode::cueOptimiser, 10.0, 120.0 });
    oneBar.cueOptimiserTransitionOriginalBars = 4;
    EXPECT_EQ (CalculatorEngine::calculateSegment (oneBar).cards[2].lines[2], "Engineered Tempo: 1 bar @ 120.000 BPM, 4/4");
}

TEST (CueOptimiser, ToleranceWindowEdges)
{
    struct Case
    {
        const char* what;
        double seconds, tempo, tolerance;
        const char* oneTempoLabel; // empty when unavailable
        const char* shift;
    };

    // 6 bars over 12 s is exactly 120 BPM.
    const Case cases[] {
        { "low edge included", 12.0, 123.0, 3.0, "6 Bars", "Tempo shift: -3.000 BPM" },
        { "just outside the low edge", 12.0, 123.0, 2.999, "", "" },
        { "high edge included", 12.0, 117.0, 3.0, "6 Bars", "Tempo shift: +3.000 BPM" },
        { "just outside the high edge", 12.0, 117.0, 2.999, "", "" },
        { "tolerance 0 keeps exact tempos", 10.0, 120.0, 0.0, "5 Bars", "Tempo shift: +0.000 BPM" },
        { "negative tolerance acts as 0", 10.0, 120.0, -1.0, "5 Bars", "Tempo shift: +0.000 BPM" },
        { "tolerance 0 rejects the rest", 9.95, 120.0, 0.0, "", "" },
        // The nearest whole-bar tempo, 120 BPM, lies 17 BPM below.
        { "20 acts as 15", 6.0, 137.0, 20.0, "", "" },
        { "17.5 acts as 15", 6.0, 137.0, 17.5, "", "" },
        { "equal distances go to the slower tempo", 12.0, 130.0, 15.0, "6 Bars", "Tempo shift: -10.000 BPM" },
        // At tempo 0 the window is 0.001 to the tolerance.
        { "tempo 0, long cue", 200.0, 0.0, 3.0, "1 Bar", "Tempo shift: +1.200 BPM" },
        { "tempo 0, short cue", 10.0, 0.0, 3.0, "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto r = CalculatorEngine::calculateSegment (
            buildSegment ({ .mode = CalcMode::cueOptimiser, .seconds = c.seconds, .tempo = c.tempo, .toleranceBpm = c.tolerance }));

        if (juce::String (c.oneTempoLabel).isEmpty())
        {
            expectUnavailable (r.cards[0], "One Tempo for Entire Cue", noOneTempo);
            continue;
        }

        EXPECT_EQ (r.cards[0].label, c.oneTempoLabel);
        EXPECT_EQ (r.cards[0].lines[1], c.shift);
    }
}

// With tempo 0 there is no source-tempo bar to keep, so neither split is offered.
TEST (CueOptimiser, TempoZeroLeavesOnlyUnavailableSplits)
{
    const auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::cueOptimiser, 200.0, 0.0 }));
    expectUnavailable (r.cards[1], "Clean Tail Bar", noTail);
    expectUnavailable (r.cards[2], "Transition Point", noTransition);
}

TEST (CueOptimiser, SelectedStrategyMarksItsCard)
{
    auto s = buildSegment ({ CalcMode::cueOptimiser, 10.0, 120.0 });
    // The test nudges the chosen strategy's engineered tempo by 0.0009 and renames it. The card
    // must still be marked selected, so the match tolerates that difference and ignores the
    // recommendation name.
    auto picked = CalculatorEngine::calculateSegment (s).strategies.at (1);
    picked.regions[1].bpm += 0.0009;
    picked.recommendationName = "Renamed";
    s.selectedCueOptimiserStrategy = picked;

    auto r = CalculatorEngine::calculateSegment (s);
    EXPECT_FALSE (r.cards[0].isSelected);
    EXPECT_TRUE (r.cards[2].isSelected);

    // After the swap the same selection no longer matches the transition card.
    s.cueOptimiserTransitionReversed = true; // the regions swap places: a different strategy
    r = CalculatorEngine::calculateSegment (s);
    EXPECT_FALSE (r.cards[2].isSelected);
}

TEST (CueOptimiser, NonFiniteInputsLeaveEveryCardUnavailable)
{
    const auto inf = std::numeric_limits<double>::infinity();
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    // 1e200 s at 1e200 BPM makes the bar count overflow to infinity. Every case must leave no
    // strategy and three unavailable cards.
    for (const auto& [seconds, tempo] : std::vector<std::pair<double, double>> {
             { inf, 120.0 }, { 10.0, inf }, { 10.0, nan }, { 1.0e200, 1.0e200 } })
    {
        SCOPED_TRACE (juce::String (seconds) + " s at " + juce::String (tempo));
        const auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::cueOptimiser, seconds, tempo }));
        ASSERT_EQ (r.cards.size(), 3u);
        EXPECT_TRUE (r.strategies.empty());
        expectUnavailable (r.cards[0], "One Tempo for Entire Cue", noOneTempo);
        expectUnavailable (r.cards[1], "Clean Tail Bar", noTail);
        expectUnavailable (r.cards[2], "Transition Point", noTransition);
    }

    // An undefined tolerance counts as none.
    const auto r = CalculatorEngine::calculateSegment (
        buildSegment ({ .mode = CalcMode::cueOptimiser, .seconds = 10.0, .tempo = 120.0, .toleranceBpm = nan }));
    EXPECT_EQ (r.summary, "Tempo Tolerance 0 BPM  |  Source 120.000 BPM  |  4/4");
    EXPECT_EQ (r.cards[0].label, "5 Bars");
}

TEST (CueOptimiser, EnormousSegments)
{
    auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::cueOptimiser, 36000.0, 300.0 }));
    // At 300 BPM a 4/4 bar lasts 0.8 s, so 36000 s is 45000 bars, split as (45000 + 1) / 2 =
    // 22500.
    EXPECT_EQ (r.cards[0].label, "45000 Bars");
    EXPECT_EQ (r.cards[2].label, "22500 / 22500 bars");

    // More bars than a bar count holds: the splits are unavailable, the search still ends.
    r = CalculatorEngine::calculateSegment (
        buildSegment ({ .mode = CalcMode::cueOptimiser, .seconds = 1.0e12, .tempo = 1.0e6, .toleranceBpm = 15.0 }));
    ASSERT_EQ (r.cards.size(), 3u);
    expectUnavailable (r.cards[1], "Clean Tail Bar", noTail);
    expectUnavailable (r.cards[2], "Transition Point", noTransition);
}

// The one-tempo search over every bar count, as a reference for the bounded one.
int fullOneTempoSearch (double d, double a, double tolerance, double qpb)
{
    const auto lo = std::max (a - tolerance, 0.001);
    const auto hi = a + tolerance;
    // The whole-bar tempo nearest above `a` uses ceil(d·a / 60 / qpb) bars, so the scan goes two
    // counts past it. It scans at least one count even when the cue is empty.
    const auto count = static_cast<int> (std::max (std::ceil (d * a / 60.0 / qpb) + 2.0, 1.0));
    int best = 0;
    auto bestDistance = std::numeric_limits<double>::max();

    for (int i = 1; i <= count; ++i)
    {
        // `i` bars of `qpb` quarters over `d` seconds give i·qpb·60/d BPM. For `d` ≤ 0 the tempo
        // is 0, below `lo`, so nothing fits and the result stays 0.
        const auto t = d > 0.0 ? static_cast<double> (i) * qpb * 60.0 / d : 0.0;

        // The strict `<` keeps the lower bar count on a tie, which is the slower tempo, as the
        // engine does.
        if (lo <= t && t <= hi && std::abs (t - a) < bestDistance)
        {
            bestDistance = std::abs (t - a);
            best = i;
        }
    }

    return best;
}

TEST (CueOptimiser, BoundedOneTempoSearchMatchesTheFullSearch)
{
    // A fixed seed makes the 3000 random cases repeat identically on every run.
    std::mt19937 random (7);
    std::uniform_real_distribution<double> seconds (0.0, 600.0), tempo (0.0, 400.0), tolerance (-1.0, 16.0);
    // The two arrays pair by index into meters: 4/4, 3/8, 7/8, 6/8, 1/1 and 5/2.
    const int numerators[] { 4, 3, 7, 6, 1, 5 };
    const int denominators[] { 4, 8, 8, 8, 1, 2 };

    for (int i = 0; i < 3000; ++i)
    {
        auto s = buildSegment ({ .mode = CalcMode::cueOptimiser,
                                 .seconds = seconds (random),
                                 .tempo = tempo (random),
                                 .numerator = numerators[i % 6],
                                 .denominator = denominators[i % 6],
                                 .toleranceBpm = tolerance (random) });

        if (i % 5 == 0)
            s.effectiveDurationSeconds = std::round (s.effectiveDurationSeconds); // whole seconds land on exact tempos more often

        // Quarters per bar, with numerator and denominator below 2 taken as 1. For example 6/8
        // gives 4 / 8 × 6 = 3.
        const auto qpb = 4.0 / (s.meterDenominator < 2 ? 1 : s.meterDenominator) * (s.meterNumerator < 2 ? 1 : s.meterNumerator);
        const auto expected = fullOneTempoSearch (s.effectiveDurationSeconds, s.tempo,
                                                  std::clamp (s.cueOptimiserToleranceBpm, 0.0, 15.0), qpb);
        const auto r = CalculatorEngine::calculateSegment (s);
        SCOPED_TRACE (juce::String (s.effectiveDurationSeconds, 9) + " s at " + juce::String (s.tempo, 9));

        // A result of 0 means no bar count fits, so the card must be unavailable.
        if (expected == 0)
            EXPECT_EQ (r.cards[0].optionIndex, -1);
        else
            EXPECT_EQ (r.cards[0].label, juce::String (expected) + (expected == 1 ? " Bar" : " Bars"));
    }
}

TEST (CueOptimiser, RegionText)
{
    // The tempo is printed to three decimals, so 122.7272 shows as 122.727; a single bar uses
    // "bar".
    CueOptimiserRegion one { 2, "Tail", 1, 122.7272, 9, 16, 1.1 };
    EXPECT_EQ (formatRegionText (one), "Tail: 1 bar @ 122.727 BPM, 9/16");
    CueOptimiserRegion many { 1, "Main", 5, 120.0, 4, 4, 10.0 };
    EXPECT_EQ (formatRegionText (many), "Main: 5 bars @ 120.000 BPM, 4/4");
}
} // namespace
} // namespace vellumar
