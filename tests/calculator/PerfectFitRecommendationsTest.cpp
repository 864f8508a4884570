/*
 * Drives perfect-fit mode through CalculatorEngine::calculateSegment and checks the cards it
 * returns. The first card is a reference Keep Tempo card, followed by up to three whole-bar tempo
 * options, each linked by optionIndex to a record in perfectFitOptions. Other checks cover the
 * summary line, the stored option fields, the tolerance for marking a selected option, non-finite
 * and enormous inputs, and perfectFitCandidateCount. fullSearch and bestOf form a brute-force
 * reference that tries every bar count up to that candidate count. findPerfectFitCandidates must
 * match it exactly on fixed and random inputs.
 */
#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorFormulas.h"
#include "calculator/PerfectFitRecommendations.h"
#include "support/SegmentBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace vellumar
{
namespace
{
using test::buildSegment;

// One expected card: its name, bar label, text lines, and the index of its option record, or -1
// for the reference card.
struct ExpectedCard
{
    juce::String name;
    juce::String label;
    std::vector<juce::String> lines;
    int optionIndex;
};

// Builds the expected reference card. Its optionIndex is -1, so it has no option record and cannot
// be selected.
ExpectedCard keepTempo (const juce::String& label, const juce::String& firstLine)
{
    return { "Keep Tempo", label, { firstLine, "Reference Only" }, -1 };
}

// Builds an expected option card. Its three lines are the tempo with meter, the distance from the
// current tempo, and a fixed whole-bar note.
ExpectedCard option (const juce::String& name, const juce::String& bars, const juce::String& tempoLine,
                     const juce::String& distance, int index)
{
    return { name, bars, { tempoLine, "Tempo distance: " + distance + " BPM", "Complete whole-bar solution" }, index };
}

TEST (PerfectFit, CardSets)
{
    struct Case
    {
        const char* what;
        SegmentData segment;
        std::vector<ExpectedCard> cards;
    };

    // Expected on the reference card whenever the current tempo already fills a whole number of
    // bars.
    const auto onBarline = "No ending bar adjustment needed";

    // An option tempo is bars × quarter notes per bar × 60 / seconds. At 10 s, 120 BPM and 4/4 the
    // cue is 20 quarter notes, exactly 5 bars. 4 bars give 96 BPM and 6 bars give 144, each 24
    // away, so all three options appear. In 6/8 a bar holds 3 quarter notes, so 20 quarters are 6
    // and two-thirds bars and 6 bars give 108 BPM. Meter 0/0 counts as four quarters per bar, the
    // same numbers as 4/4.
    const Case cases[] {
        { "10 s at 120", buildSegment ({ CalcMode::perfectFit, 10.0, 120.0 }),
          { keepTempo ("5 full bars at the current tempo", onBarline),
            option ("Slower Complete Fit", "4 Bars", "96.000 BPM, 4/4", "24.000", 0),
            option ("Nearest Complete Fit", "5 Bars", "120.000 BPM, 4/4", "0.000", 1),
            option ("Faster Complete Fit", "6 Bars", "144.000 BPM, 4/4", "24.000", 2) } },
        // 5 and 6 bars lie equally far: the tie goes to 5, which is already the slower card.
        { "11 s at 120", buildSegment ({ CalcMode::perfectFit, 11.0, 120.0 }),
          { keepTempo ("5 Bars + 2 Quarter Notes", "Ending bar: 0 Bars + 2 Quarter Notes"),
            option ("Slower Complete Fit", "5 Bars", "109.091 BPM, 4/4", "10.909", 0),
            option ("Faster Complete Fit", "6 Bars", "130.909 BPM, 4/4", "10.909", 1) } },
        { "9.5 s at 120: nearest lies above", buildSegment ({ CalcMode::perfectFit, 9.5, 120.0 }),
          { keepTempo ("4 Bars + 3 Quarter Notes", "Ending bar: 0 Bars + 3 Quarter Notes"),
            option ("Slower Complete Fit", "4 Bars", "101.053 BPM, 4/4", "18.947", 0),
            option ("Nearest Complete Fit", "5 Bars", "126.316 BPM, 4/4", "6.316", 1) } },
        { "0 s", buildSegment ({ CalcMode::perfectFit, 0.0, 120.0 }), { keepTempo ("0 full bars at the current tempo", onBarline) } },
        { "negative length reads as 0 s", buildSegment ({ CalcMode::perfectFit, -5.0, 120.0 }),
          { keepTempo ("0 full bars at the current tempo", onBarline) } },
        { "tempo 0: everything is faster", buildSegment ({ CalcMode::perfectFit, 10.0, 0.0 }),
          { keepTempo ("0 full bars at the current tempo", onBarline),
            option ("Nearest Complete Fit", "1 Bar", "24.000 BPM, 4/4", "24.000", 0) } },
        { "6/8", buildSegment ({ CalcMode::perfectFit, 10.0, 120.0, 6, 8 }),
          { keepTempo ("6 Bars + 4 Eighth Notes", "Ending bar: 0 Bars + 4 Eighth Notes"),
            option ("Slower Complete Fit", "6 Bars", "108.000 BPM, 6/8", "12.000", 0),
            option ("Nearest Complete Fit", "7 Bars", "126.000 BPM, 6/8", "6.000", 1) } },
        { "7/8", buildSegment ({ CalcMode::perfectFit, 10.0, 120.0, 7, 8 }),
          { keepTempo ("5 Bars + 5 Eighth Notes", "Ending bar: 0 Bars + 5 Eighth Notes"),
            option ("Slower Complete Fit", "5 Bars", "105.000 BPM, 7/8", "15.000", 0),
            option ("Nearest Complete Fit", "6 Bars", "126.000 BPM, 7/8", "6.000", 1) } },
        { "meter 0/0 reads as 1/1", buildSegment ({ CalcMode::perfectFit, 10.0, 120.0, 0, 0 }),
          { keepTempo ("5 full bars at the current tempo", onBarline),
            option ("Slower Complete Fit", "4 Bars", "96.000 BPM, 1/1", "24.000", 0),
            option ("Nearest Complete Fit", "5 Bars", "120.000 BPM, 1/1", "0.000", 1),
            option ("Faster Complete Fit", "6 Bars", "144.000 BPM, 1/1", "24.000", 2) } },
        { "10 h at 300", buildSegment ({ CalcMode::perfectFit, 36000.0, 300.0 }),
          { keepTempo ("45000 full bars at the current tempo", onBarline),
            option ("Slower Complete Fit", "44999 Bars", "299.993 BPM, 4/4", "0.007", 0),
            option ("Nearest Complete Fit", "45000 Bars", "300.000 BPM, 4/4", "0.000", 1),
            option ("Faster Complete Fit", "45001 Bars", "300.007 BPM, 4/4", "0.007", 2) } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto r = CalculatorEngine::calculateSegment (c.segment);
        EXPECT_EQ (r.title, "Perfect Fit");
        EXPECT_TRUE (r.hasRecommendations);
        EXPECT_TRUE (r.heading.isEmpty());
        EXPECT_TRUE (r.lines.isEmpty());
        // There is one more card than option records, because the reference card has no record.
        ASSERT_EQ (r.cards.size(), c.cards.size());
        EXPECT_EQ (r.perfectFitOptions.size(), c.cards.size() - 1);

        for (size_t i = 0; i < c.cards.size(); ++i)
        {
            SCOPED_TRACE (i);
            const auto& card = r.cards[i];
            EXPECT_EQ (card.name, c.cards[i].name);
            EXPECT_EQ (card.label, c.cards[i].label);
            EXPECT_EQ (std::vector<juce::String> (card.lines.begin(), card.lines.end()), c.cards[i].lines);
            EXPECT_EQ (card.optionIndex, c.cards[i].optionIndex);
            // Only cards tied to an option record can be selected. None is expected to be marked
            // here.
            EXPECT_EQ (card.isSelectable, c.cards[i].optionIndex >= 0);
            EXPECT_FALSE (card.isSelected);
            EXPECT_TRUE (card.musicalIntegrity.isEmpty());

            if (card.optionIndex >= 0)
            {
                EXPECT_TRUE (card.notes.isEmpty());
                // optionIndex indexes perfectFitOptions, so the card's name and bar label must
                // match that record.
                const auto& o = r.perfectFitOptions.at (static_cast<size_t> (card.optionIndex));
                EXPECT_EQ (o.optionName, card.name);
                EXPECT_EQ (formatBarCount (o.bars), card.label);
            }
            else
            {
                EXPECT_EQ (card.notes, "Reference-only view of the cue at the current tempo. Complete-bar options are shown separately.");
            }
        }
    }
}

TEST (PerfectFit, SummaryAndOptionRecord)
{
    // The meter is set after building, replacing the 1/0 passed in. In 3/4 a bar holds 3 quarter
    // notes, so 20 quarters are 6.67 bars. The nearest whole fit is 7 bars at 7 × 3 × 60 / 10 =
    // 126 BPM.
    auto s = buildSegment ({ CalcMode::perfectFit, 10.0, 120.0, 1, 0 });
    s.meterNumerator = 3;
    s.meterDenominator = 4;
    const auto r = CalculatorEngine::calculateSegment (s);
    EXPECT_EQ (r.summary, "Target 10.000 s  |  Current Tempo 120.000 BPM  |  3/4");

    // Index 1 is the nearest option because the 6-bar slower option, at 108 BPM, sits at index 0.
    const auto& nearest = r.perfectFitOptions.at (1);
    EXPECT_EQ (nearest.optionName, "Nearest Complete Fit");
    EXPECT_EQ (nearest.bars, 7);
    EXPECT_NEAR (nearest.bpm, 126.0, 1e-9);
    EXPECT_EQ (nearest.meterNumerator, 3);
    EXPECT_EQ (nearest.meterDenominator, 4);
    EXPECT_EQ (nearest.durationSeconds, 10.0);
    EXPECT_EQ (nearest.sourceBpm, 120.0);
    EXPECT_EQ (nearest.sourceMeterNumerator, 3);
    EXPECT_EQ (nearest.sourceMeterDenominator, 4);
    EXPECT_TRUE (nearest.isExportReady);
    EXPECT_TRUE (nearest.completeWholeBars);

    // Meters below 2 are stored as 1.
    const auto odd = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::perfectFit, 10.0, 120.0, 0, -3 }))
                         .perfectFitOptions.at (0);
    // Both the option's own meter and the source meter it records get the replacement value.
    EXPECT_EQ (odd.meterNumerator, 1);
    EXPECT_EQ (odd.meterDenominator, 1);
    EXPECT_EQ (odd.sourceMeterNumerator, 1);
    EXPECT_EQ (odd.sourceMeterDenominator, 1);
}

TEST (PerfectFit, SelectedOptionMarksItsCardWithinTolerance)
{
    auto s = buildSegment ({ CalcMode::perfectFit, 10.0, 120.0 });
    auto picked = CalculatorEngine::calculateSegment (s).perfectFitOptions.at (2);
    // A drift of 0.0009 BPM still marks the faster option, but adding 0.002 more does not. The
    // match tolerance therefore lies between 0.0009 and 0.0029 BPM.
    picked.bpm += 0.0009;
    s.selectedPerfectFitOption = picked;

    auto r = CalculatorEngine::calculateSegment (s);
    EXPECT_FALSE (r.cards[1].isSelected);
    EXPECT_FALSE (r.cards[2].isSelected);
    // cards[3] is the faster card, because cards[0] is the reference card and cards[i + 1] shows
    // option i.
    EXPECT_TRUE (r.cards[3].isSelected);

    s.selectedPerfectFitOption->bpm += 0.002;
    r = CalculatorEngine::calculateSegment (s);
    EXPECT_FALSE (r.cards[3].isSelected);
}

TEST (PerfectFit, NonFiniteInputsGiveNoRecommendation)
{
    const auto inf = std::numeric_limits<double>::infinity();
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    // These cases are an infinite length, an infinite or undefined tempo, and 1e200 s at 1e200
    // BPM, whose product exceeds the double range. Each gives a result flagged with
    // recommendations but holding no cards.
    for (const auto& [seconds, tempo] : std::vector<std::pair<double, double>> {
             { inf, 120.0 }, { 10.0, inf }, { 10.0, -inf }, { 10.0, nan }, { 1.0e200, 1.0e200 } })
    {
        SCOPED_TRACE (juce::String (seconds) + " s at " + juce::String (tempo));
        const auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::perfectFit, seconds, tempo }));
        EXPECT_EQ (r.title, "Perfect Fit");
        EXPECT_TRUE (r.hasRecommendations);
        EXPECT_TRUE (r.cards.empty());
        EXPECT_TRUE (r.perfectFitOptions.empty());
    }

    // An undefined length reads as 0 s like a negative one.
    const auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::perfectFit, nan, 120.0 }));
    // Unlike a NaN tempo, a NaN length still produces the reference card.
    ASSERT_EQ (r.cards.size(), 1u);
    EXPECT_EQ (r.cards[0].label, "0 full bars at the current tempo");
}

TEST (PerfectFit, CandidateCountCoversAtLeast64AndSixteenBeyond)
{
    // 10 s at 120 BPM is 5 bars, and 5 + 16 falls below the floor of 64.
    EXPECT_EQ (perfectFitCandidateCount (10.0, 120.0, 4.0), 64);
    EXPECT_EQ (perfectFitCandidateCount (100.0, 120.0, 4.0), 66);   // 50 bars + 16
    EXPECT_EQ (perfectFitCandidateCount (100.5, 120.0, 4.0), 67);   // ceil (50.25) + 16
    // A negative tempo still gets the floor of 64.
    EXPECT_EQ (perfectFitCandidateCount (10.0, -120.0, 4.0), 64);
    // Over 4e15 bars exceeds int32_t, so the count clamps to its maximum.
    EXPECT_EQ (perfectFitCandidateCount (1.0e12, 1.0e6, 4.0), std::numeric_limits<std::int32_t>::max());
}

// Ranks every candidate of the full search: the smallest distance, then the
// fewest bars among the distances within 0.000001 of it.
std::optional<PerfectFitCandidate> bestOf (const std::vector<PerfectFitCandidate>& candidates)
{
    // An empty group means no option of that kind, for example no slower fit at tempo 0.
    if (candidates.empty())
        return std::nullopt;

    // The first pass finds the smallest distance in the group.
    auto smallest = candidates.front().tempoDistance;

    for (const auto& c : candidates)
        smallest = std::min (smallest, c.tempoDistance);

    // The second pass returns the first candidate within 0.000001 of that smallest distance.
    // Candidates are stored in rising bar order, so the first match has the fewest bars.
    for (const auto& c : candidates)
        if (c.tempoDistance - smallest <= 0.000001)
            return c;

    return std::nullopt;
}

PerfectFitChoices fullSearch (double d, double tempo, double qpb)
{
    std::vector<PerfectFitCandidate> all, slower, faster;
    // Bar counts run from 1 to the candidate count. For a length of 0 or less the loop body never
    // runs, so every group stays empty.
    const auto n = perfectFitCandidateCount (d, tempo, qpb);

    for (std::int64_t i = 1; i <= n && d > 0.0; ++i)
    {
        // The tempo at which i bars fill d seconds, for example 5 × 4 × 60 / 10 = 120 BPM.
        const auto bpm = static_cast<double> (i) * qpb * 60.0 / d;

        if (bpm > 0.0)
        {
            // Narrowing i to int32_t is safe because perfectFitCandidateCount clamps at the
            // int32_t maximum.
            const PerfectFitCandidate c { static_cast<std::int32_t> (i), bpm, std::abs (bpm - tempo) };
            all.push_back (c);

            // A candidate within 0.000001 BPM of the current tempo is neither slower nor faster
            // but still competes for nearest. At 10 s, 120 BPM and 4/4, the 5-bar tempo of 120
            // lands only in all.
            if (bpm < tempo - 0.000001)
                slower.push_back (c);

            if (bpm > tempo + 0.000001)
                faster.push_back (c);
        }
    }

    // Brace order follows the members slower, nearest, faster.
    return { bestOf (slower), bestOf (all), bestOf (faster) };
}

void expectSameCandidate (const std::optional<PerfectFitCandidate>& fast, const std::optional<PerfectFitCandidate>& full)
{
    // Both searches must agree on whether each kind of option exists before any values are
    // compared.
    ASSERT_EQ (fast.has_value(), full.has_value());

    if (fast.has_value())
    {
        EXPECT_EQ (fast->bars, full->bars);
        // Tempo and distance are compared exactly, not within a tolerance, so the bounded search
        // must produce the same doubles as the brute-force formula.
        EXPECT_EQ (fast->bpm, full->bpm);
        EXPECT_EQ (fast->tempoDistance, full->tempoDistance);
    }
}

TEST (PerfectFit, BoundedSearchMatchesTheFullSearch)
{
    struct Input
    {
        double seconds, tempo, qpb;
    };

    // Fixed edge inputs come first: zero and negative tempos, tiny and huge lengths, and many-way
    // ties.
    std::vector<Input> inputs {
        { 10.0, 120.0, 4.0 }, { 11.0, 120.0, 4.0 }, { 9.5, 120.0, 4.0 }, { 10.0, 0.0, 4.0 }, { 10.0, -50.0, 3.0 },
        { 36000.0, 300.0, 4.0 }, { 0.001, 120.0, 4.0 }, { 1.0e-9, 120.0, 4.0 },
        // Tempo steps far below the tie tolerance: several candidates tie.
        { 1.0e9, 0.001, 4.0 }, { 3.0e9, 0.0005, 1.0 }, { 2.0e10, 0.0001, 2.0 },
        // A tempo that is itself a candidate, give or take the tie tolerance.
        { 10.0, 120.0000005, 4.0 }, { 10.0, 119.9999995, 4.0 }, { 10.0, 120.000001, 4.0 },
    };

    // A fixed seed gives the same 3000 random inputs on every run.
    std::mt19937 random (20240611);
    // Lengths range from 10^-3 to 10^4.5 s and tempos from 10^-4 to 10^3 BPM, spread evenly on a
    // log scale.
    std::uniform_real_distribution<double> logSeconds (-3.0, 4.5), logTempo (-4.0, 3.0), unit (0.0, 1.0);
    // Quarter notes per bar, some fractional. i % 7 cycles through all seven.
    const double meters[] { 4.0, 3.0, 3.5, 2.0, 0.5, 4.0 / 3.0, 1.0 };

    for (int i = 0; i < 3000; ++i)
    {
        auto seconds = std::pow (10.0, logSeconds (random));
        auto tempo = std::pow (10.0, logTempo (random));
        const auto qpb = meters[i % 7];

        // Every fourth input lies exactly on, or a hair off, a whole-bar tempo.
        if (i % 4 == 0)
            tempo = std::round (tempo * seconds / 60.0 / qpb + 1.0) * qpb * 60.0 / seconds + (unit (random) - 0.5) * 4.0e-6;

        // Every ninth tempo is made negative, after any snapping to a whole-bar tempo. The
        // snapping jitter of up to ±2e-6 BPM already spans twice the tie tolerance on each side.
        if (i % 9 == 0)
            tempo = -tempo;

        inputs.push_back ({ seconds, tempo, qpb });
    }

    for (const auto& in : inputs)
    {
        // Inputs needing over two million candidates are skipped so the brute-force loop stays
        // short.
        if (perfectFitCandidateCount (in.seconds, in.tempo, in.qpb) > 2000000)
            continue;

        SCOPED_TRACE (juce::String (in.seconds, 12) + " s at " + juce::String (in.tempo, 12) + ", qpb " + juce::String (in.qpb));
        const auto fast = findPerfectFitCandidates (in.seconds, in.tempo, in.qpb);
        const auto full = fullSearch (in.seconds, in.tempo, in.qpb);
        expectSameCandidate (fast.slower, full.slower);
        expectSameCandidate (fast.nearest, full.nearest);
        expectSameCandidate (fast.faster, full.faster);
    }
}

TEST (PerfectFit, TiesAmongManyCloseTemposGoToFewestBars)
{
    // One bar moves the tempo by 2.4e-7 BPM here. The closest is 4167 bars
    // (8e-8 away); 4163 bars (8.8e-7 away) still ties with it and wins on
    // fewer bars. Below 0.000999 BPM the closest is 4162 bars, tied down to 4158.
    const auto choices = findPerfectFitCandidates (1.0e9, 0.001, 4.0);
    // All three options must exist before their bar counts are read.
    ASSERT_TRUE (choices.slower && choices.nearest && choices.faster);
    EXPECT_EQ (choices.slower->bars, 4158);
    EXPECT_EQ (choices.nearest->bars, 4163);
    EXPECT_EQ (choices.faster->bars, 4171);
}

TEST (PerfectFit, EnormousSegmentsStayBounded)
{
    // Far more bars than a bar count can hold: the search stops at the largest one.
    const auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::perfectFit, 1.0e6, 1.0e6 }));
    // 1e6 s at 1e6 BPM is about 4.2e9 bars, more than int32_t can hold. Even the largest count
    // gives only about 515,000 BPM, so every candidate is slower. That leaves the reference card
    // and one slower card.
    ASSERT_EQ (r.cards.size(), 2u);
    EXPECT_EQ (r.cards[1].name, "Slower Complete Fit");
    EXPECT_EQ (r.perfectFitOptions.at (0).bars, std::numeric_limits<std::int32_t>::max());

    // Extreme length and tempo with a denominator of 2^30 must still produce at least the
    // reference card.
    const auto tiny = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::perfectFit, 1.0e300, 1.0e-300, 4, 1 << 30 }));
    EXPECT_FALSE (tiny.cards.empty());
}
} // namespace
} // namespace vellumar
