#include "calculator/CalculatorEngine.h"
#include "calculator/SegmentTempoPlan.h"
#include "ui/calculator/TransitionBars.h"

#include <benchmark/benchmark.h>

namespace
{
using vellumar::CalcMode;
using vellumar::CalculatorEngine;
using vellumar::SegmentData;

SegmentData segmentOf (CalcMode mode, double seconds, double tempo, int numerator = 4, int denominator = 4)
{
    SegmentData s;
    s.mode = mode;
    s.effectiveDurationSeconds = seconds;
    s.tempo = tempo;
    s.meterNumerator = numerator;
    s.meterDenominator = denominator;
    s.bars = 8;
    return s;
}

// Typical: 11 s at 120 BPM in 4/4 (neither a whole bar count nor a clean tempo).
// Long: 10 hours at 300 BPM. Extreme: 100 days at 10,000 BPM in 7/8.
void calculate (benchmark::State& state, CalcMode mode, double seconds, double tempo, int numerator, int denominator)
{
    const auto segment = segmentOf (mode, seconds, tempo, numerator, denominator);

    for (auto _ : state)
    {
        auto result = CalculatorEngine::calculateSegment (segment);
        benchmark::DoNotOptimize (result);
    }
}

void tempoPlan (benchmark::State& state)
{
    const auto segment = segmentOf (CalcMode::barsBeats, 11.0, 120.0);

    for (auto _ : state)
    {
        auto plan = vellumar::buildSegmentTempoPlan (segment);
        benchmark::DoNotOptimize (plan);
    }
}

void resultText (benchmark::State& state)
{
    std::vector<SegmentData> segments;

    for (auto mode : { CalcMode::barsBeats, CalcMode::tempo, CalcMode::duration, CalcMode::perfectFit, CalcMode::cueOptimiser })
        segments.push_back (segmentOf (mode, 11.0, 120.0));

    for (auto _ : state)
    {
        auto text = CalculatorEngine::formatResultText (segments);
        benchmark::DoNotOptimize (text);
    }
}
// The Cue Optimiser's transition-bar range for cues of up to 2^31 bars, as
// each refresh of the screen asks for it: saturated with no bar qualifying;
// just above the 32-bit range, where the engineered tempo leaves the
// tolerance some 67 million bars before the end; 1.3e9 bars that turn away
// only in the last few hundred; and half a billion bars that all qualify.
// Visiting every bar took seconds here; a bisection takes microseconds.
void transitionBarRangeHuge (benchmark::State& state, double tempo, double seconds, double tolerance)
{
    auto segment = segmentOf (CalcMode::cueOptimiser, seconds, tempo);
    segment.cueOptimiserToleranceBpm = tolerance;

    for (auto _ : state)
    {
        auto range = vellumar::transitionBarRange (segment);
        benchmark::DoNotOptimize (range);
    }
}
} // namespace

BENCHMARK_CAPTURE (calculate, barsBeatsTypical, CalcMode::barsBeats, 11.0, 120.0, 4, 4);
BENCHMARK_CAPTURE (calculate, barsBeatsLong, CalcMode::barsBeats, 36000.0, 300.0, 4, 4);
BENCHMARK_CAPTURE (calculate, tempoTypical, CalcMode::tempo, 11.0, 120.0, 4, 4);
BENCHMARK_CAPTURE (calculate, tempoLong, CalcMode::tempo, 36000.0, 300.0, 4, 4);
BENCHMARK_CAPTURE (calculate, durationTypical, CalcMode::duration, 11.0, 120.0, 4, 4);
BENCHMARK_CAPTURE (calculate, durationLong, CalcMode::duration, 36000.0, 300.0, 4, 4);
BENCHMARK_CAPTURE (calculate, perfectFitTypical, CalcMode::perfectFit, 11.0, 120.0, 4, 4);
BENCHMARK_CAPTURE (calculate, perfectFitLong, CalcMode::perfectFit, 36000.0, 300.0, 4, 4);
BENCHMARK_CAPTURE (calculate, perfectFitExtreme, CalcMode::perfectFit, 8640000.0, 10000.0, 7, 8);
BENCHMARK_CAPTURE (calculate, cueOptimiserTypical, CalcMode::cueOptimiser, 11.0, 120.0, 4, 4);
BENCHMARK_CAPTURE (calculate, cueOptimiserLong, CalcMode::cueOptimiser, 36000.0, 300.0, 4, 4);
BENCHMARK_CAPTURE (calculate, cueOptimiserExtreme, CalcMode::cueOptimiser, 8640000.0, 10000.0, 7, 8);
BENCHMARK (tempoPlan);
BENCHMARK (resultText);
BENCHMARK_CAPTURE (transitionBarRangeHuge, saturatedNoneQualifies, 1.0e9, 1000.0, 3.0);
BENCHMARK_CAPTURE (transitionBarRangeHuge, leavesTheToleranceEarly, 1.0e6, 515396.315, 15.0);
BENCHMARK_CAPTURE (transitionBarRangeHuge, turnsAwayAtTheEnd, 1000.3, 3.1e8, 1.0);
BENCHMARK_CAPTURE (transitionBarRangeHuge, allQualify, 120.0, 1.0e9, 3.0);
