/*
 * Checks buildSegmentTempoPlan, which turns a segment into a list of tempo parts. With no
 * selection it builds one raw part from the calculator settings, with source kind 0. A selected
 * perfect-fit option gives kind 1, a selected cue-optimiser strategy gives kind 2, and the
 * strategy is used when both are set. The option and strategy tests take their selections from
 * CalculatorEngine::calculateSegment, so they also fix the order and contents of that engine's
 * result lists.
 */
#include "calculator/CalculatorEngine.h"
#include "calculator/SegmentTempoPlan.h"
#include "calculator/Timecode.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
TEST (SegmentTempoPlan, NewPlanIsEmptyRaw)
{
    const SegmentTempoPlan plan;
    EXPECT_EQ (plan.sourceKind, 0);
    EXPECT_TRUE (plan.sourceName.isEmpty());
    EXPECT_TRUE (plan.parts.empty());
    EXPECT_EQ (plan.durationSeconds, 0.0);
    EXPECT_FALSE (plan.isExportReady);
    EXPECT_FALSE (plan.isComplete);
}

TEST (SegmentTempoPlan, RawValues)
{
    struct Case
    {
        const char* what;
        CalcMode mode;
        double seconds;
        double tempo;
        int numerator, denominator, bars;
        int expectedBars;
        double expectedBpm;
        int expectedNumerator, expectedDenominator;
        bool exportReady;
    };

    // The expected bar counts fit a bar of numerator × 4 / denominator beats at the tempo, rounded
    // down. A 4/4 bar at 120 bpm is 2 s, so 10 s and 11 s both give 5 bars. A 6/8 bar is 1.5 s,
    // giving 6 bars, and a 7/8 bar is 1.75 s, giving 5. In tempo mode, 8 bars of four beats in 10
    // s give 32 × 60 / 10 = 192 bpm.
    const Case cases[] {
        { "default", CalcMode::barsBeats, 10.0, 120.0, 4, 4, 8, 5, 120.0, 4, 4, true },
        { "tempo mode takes the calculated tempo", CalcMode::tempo, 10.0, 120.0, 4, 4, 8, 8, 192.0, 4, 4, true },
        { "duration mode keeps its bars and tempo", CalcMode::duration, 10.0, 120.0, 4, 4, 8, 8, 120.0, 4, 4, true },
        { "whole bars only", CalcMode::barsBeats, 11.0, 120.0, 4, 4, 8, 5, 120.0, 4, 4, true },
        { "perfect fit mode without a pick", CalcMode::perfectFit, 10.0, 120.0, 6, 8, 8, 6, 120.0, 6, 8, true },
        { "7/8", CalcMode::cueOptimiser, 10.0, 120.0, 7, 8, 8, 5, 120.0, 7, 8, true },
        { "meter 0/0 becomes 1/1", CalcMode::barsBeats, 10.0, 120.0, 0, 0, 8, 5, 120.0, 1, 1, true },
        { "zero length", CalcMode::barsBeats, 0.0, 120.0, 4, 4, 8, 0, 120.0, 4, 4, false },
        { "zero length, tempo mode", CalcMode::tempo, 0.0, 120.0, 4, 4, 8, 8, 0.0, 4, 4, false },
        { "zero length, duration mode", CalcMode::duration, -3.0, 120.0, 4, 4, 8, 8, 120.0, 4, 4, false },
        { "negative tempo", CalcMode::barsBeats, 10.0, -60.0, 4, 4, 8, 0, 0.0, 4, 4, false },
        { "negative bars count as none", CalcMode::duration, 10.0, 120.0, 4, 4, -2, 0, 120.0, 4, 4, true },
        { "negative bars in tempo mode", CalcMode::tempo, 10.0, 120.0, 4, 4, -2, 0, 0.0, 4, 4, false },
        { "non-finite tempo plays as 0", CalcMode::barsBeats, 10.0, std::numeric_limits<double>::infinity(), 4, 4, 8, 0, 0.0, 4, 4, false },
    };

    // Zero or negative lengths, negative or infinite tempos, and tempo mode with negative bars all
    // give a part that is not export-ready. Negative bars in duration mode give zero bars yet stay
    // export-ready.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Segment number 3 lets the part name be checked against the segment's own name.
        SegmentData s (3);
        s.mode = c.mode;
        s.effectiveDurationSeconds = c.seconds;
        s.tempo = c.tempo;
        s.meterNumerator = c.numerator;
        s.meterDenominator = c.denominator;
        s.bars = c.bars;

        const auto plan = buildSegmentTempoPlan (s);
        EXPECT_EQ (plan.sourceKind, 0);
        EXPECT_EQ (plan.sourceName, "Raw Calculator");
        // A negative length is stored as zero in both the plan and its single part.
        EXPECT_EQ (plan.durationSeconds, std::max (c.seconds, 0.0));
        EXPECT_EQ (plan.isExportReady, c.exportReady);
        // In every case shown, a raw plan is not marked complete, even when it is export-ready.
        EXPECT_FALSE (plan.isComplete);
        ASSERT_EQ (plan.parts.size(), 1u);
        EXPECT_EQ (plan.parts[0].name, "Segment 3");
        EXPECT_EQ (plan.parts[0].bars, c.expectedBars);
        EXPECT_DOUBLE_EQ (plan.parts[0].bpm, c.expectedBpm);
        EXPECT_EQ (plan.parts[0].meterNumerator, c.expectedNumerator);
        EXPECT_EQ (plan.parts[0].meterDenominator, c.expectedDenominator);
        EXPECT_EQ (plan.parts[0].durationSeconds, std::max (c.seconds, 0.0));
    }
}

TEST (SegmentTempoPlan, WholeBarsAgreeWithTheResultBox)
{
    // 0 to 30 s at 29.97 reads back a hair short of 30 s in binary.
    const auto& row = findFrameRate ("29.97");
    SegmentData s;
    s.fpsLabel = "29.97";
    s.effectiveDurationSeconds = timecodeToSeconds ("00:00:30:00", row) - timecodeToSeconds ("00:00:00:00", row);
    ASSERT_LT (s.effectiveDurationSeconds, 30.0);

    // Both paths must count 15 two-second bars here, so both treat the tiny binary shortfall the
    // same way.
    EXPECT_EQ (CalculatorEngine::calculateSegment (s).title, "15 Bars");
    EXPECT_EQ (buildSegmentTempoPlan (s).parts.at (0).bars, 15);

    // A length a little over a millisecond short of the barline is not a whole bar.
    s.effectiveDurationSeconds = 30.0 - 0.001;
    EXPECT_EQ (buildSegmentTempoPlan (s).parts.at (0).bars, 14);
}

TEST (SegmentTempoPlan, FromPerfectFitOption)
{
    SegmentData s;
    s.mode = CalcMode::perfectFit;
    s.effectiveDurationSeconds = 11.0;
    // The option at index 1 is the faster fit: 6 bars of 4/4 in 11 s is 24 beats, and 24 × 60 / 11
    // ≈ 130.909 bpm.
    s.selectedPerfectFitOption = CalculatorEngine::calculateSegment (s).perfectFitOptions.at (1);

    const auto plan = buildSegmentTempoPlan (s);
    EXPECT_EQ (plan.sourceKind, 1);
    EXPECT_EQ (plan.sourceName, "Faster Complete Fit");
    EXPECT_EQ (plan.durationSeconds, 11.0);
    EXPECT_TRUE (plan.isExportReady);
    EXPECT_TRUE (plan.isComplete);
    ASSERT_EQ (plan.parts.size(), 1u);
    EXPECT_EQ (plan.parts[0].name, "Faster Complete Fit");
    EXPECT_EQ (plan.parts[0].bars, 6);
    EXPECT_NEAR (plan.parts[0].bpm, 130.909, 0.001);
    EXPECT_EQ (plan.parts[0].meterNumerator, 4);
    EXPECT_EQ (plan.parts[0].durationSeconds, 11.0);
}

TEST (SegmentTempoPlan, FromCueOptimiserStrategy)
{
    SegmentData s;
    s.mode = CalcMode::cueOptimiser;
    s.effectiveDurationSeconds = 9.95;
    // With the transition reversed, the engineered region comes first in the plan and the
    // original-tempo region second.
    s.cueOptimiserTransitionReversed = true;
    // Index 1 of the strategy list is the transition-point strategy. Its 3 bars at 120 bpm take 6
    // s and its 2 bars at 121.519 bpm take 3.95 s.
    auto strategy = CalculatorEngine::calculateSegment (s).strategies.at (1);
    s.selectedCueOptimiserStrategy = strategy;

    auto plan = buildSegmentTempoPlan (s);
    EXPECT_EQ (plan.sourceKind, 2);
    EXPECT_EQ (plan.sourceName, "Transition Point");
    EXPECT_DOUBLE_EQ (plan.durationSeconds, 9.95);
    EXPECT_TRUE (plan.isExportReady);
    EXPECT_TRUE (plan.isComplete);
    ASSERT_EQ (plan.parts.size(), 2u);
    EXPECT_EQ (plan.parts[0].name, "Engineered Tempo");
    EXPECT_EQ (plan.parts[0].bars, 2);
    EXPECT_NEAR (plan.parts[0].bpm, 121.519, 0.001);
    EXPECT_NEAR (plan.parts[0].durationSeconds, 3.95, 1e-9);
    EXPECT_EQ (plan.parts[1].name, "Original Tempo");
    EXPECT_EQ (plan.parts[1].bars, 3);
    EXPECT_DOUBLE_EQ (plan.parts[1].durationSeconds, 6.0);

    // A tail bar keeps its own meter.
    s.effectiveDurationSeconds = 11.0;
    s.cueOptimiserTransitionReversed = false;
    // Without reversal, index 0 at 11 s is a strategy whose second part is a tail bar in 2/4.
    s.selectedCueOptimiserStrategy = CalculatorEngine::calculateSegment (s).strategies.at (0);
    plan = buildSegmentTempoPlan (s);
    ASSERT_EQ (plan.parts.size(), 2u);
    EXPECT_EQ (plan.parts[1].name, "Tail");
    EXPECT_EQ (plan.parts[1].meterNumerator, 2);
    EXPECT_EQ (plan.parts[1].meterDenominator, 4);

    // The recommendation name wins over the strategy name; a zero total takes the segment's length.
    strategy.recommendationName = "My Transition";
    strategy.totalDurationSeconds = 0.0;
    // Clearing the strategy's export flag carries through to the plan.
    strategy.isExportReady = false;
    s.selectedCueOptimiserStrategy = strategy;
    s.effectiveDurationSeconds = 12.5;
    plan = buildSegmentTempoPlan (s);
    EXPECT_EQ (plan.sourceName, "My Transition");
    EXPECT_EQ (plan.durationSeconds, 12.5);
    EXPECT_FALSE (plan.isExportReady);

    // A negative segment length combined with a zero strategy total gives a plan length of zero,
    // not a negative one.
    s.effectiveDurationSeconds = -1.0;
    EXPECT_EQ (buildSegmentTempoPlan (s).durationSeconds, 0.0);
}

TEST (SegmentTempoPlan, StrategyWinsOverOption)
{
    SegmentData s;
    s.effectiveDurationSeconds = 10.0;
    s.mode = CalcMode::perfectFit;
    // The option is picked while in perfect-fit mode, then the mode is switched so that the second
    // calculation returns strategies.
    s.selectedPerfectFitOption = CalculatorEngine::calculateSegment (s).perfectFitOptions.at (0);
    s.mode = CalcMode::cueOptimiser;
    s.selectedCueOptimiserStrategy = CalculatorEngine::calculateSegment (s).strategies.at (0);

    const auto plan = buildSegmentTempoPlan (s);
    EXPECT_EQ (plan.sourceKind, 2);
    // At 10 s the first strategy is one part of 5 bars, which matches 4/4 at 120 bpm.
    EXPECT_EQ (plan.sourceName, "One Tempo for Entire Cue");
    ASSERT_EQ (plan.parts.size(), 1u);
    EXPECT_EQ (plan.parts[0].name, "Entire Cue");
    EXPECT_EQ (plan.parts[0].bars, 5);
}
} // namespace
} // namespace vellumar
