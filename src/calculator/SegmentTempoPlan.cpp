/*
 * Decides which musical structure a segment plays. A picked Cue Optimiser strategy comes first,
 * then a picked Perfect Fit option, then a plan derived from the raw calculator values. A strategy
 * gives one part per region in order, an option gives a single part, and the raw values give one
 * part whose bars and tempo depend on the calculation mode.
 */
#include "calculator/SegmentTempoPlan.h"

#include "calculator/CalculatorFormulas.h"
#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
// A length or tempo that is negative, infinite or undefined plays as 0, so
// such a plan is never offered for export.
double finiteAtLeastZero (double value) noexcept
{
    // NaN fails both tests and maps to 0.
    return std::isfinite (value) && value > 0.0 ? value : 0.0;
}

SegmentTempoPlan planFromStrategy (const SegmentData& segment, const CueOptimiserStrategy& strategy)
{
    SegmentTempoPlan plan;
    plan.sourceKind = SegmentTempoPlan::cueOptimiserStrategy;
    // The recommendation name is preferred and the strategy name is the fallback.
    plan.sourceName = strategy.recommendationName.isEmpty() ? strategy.strategyName : strategy.recommendationName;

    // The strategy's own total is used first; when neither length is positive the plan keeps its
    // default of 0.
    if (strategy.totalDurationSeconds > 0.0)
        plan.durationSeconds = strategy.totalDurationSeconds;
    else if (segment.effectiveDurationSeconds > 0.0)
        plan.durationSeconds = segment.effectiveDurationSeconds;

    plan.isExportReady = strategy.isExportReady;
    plan.isComplete = strategy.completeMusicalStructure;

    for (const auto& region : strategy.regions)
        plan.parts.push_back ({ region.regionName, region.bars, region.bpm,
                                region.meterNumerator, region.meterDenominator, region.durationSeconds });

    return plan;
}

SegmentTempoPlan planFromOption (const PerfectFitOption& option)
{
    SegmentTempoPlan plan;
    plan.sourceKind = SegmentTempoPlan::perfectFitOption;
    plan.sourceName = option.optionName;
    plan.durationSeconds = option.durationSeconds;
    plan.isExportReady = option.isExportReady;
    plan.isComplete = option.completeWholeBars;
    plan.parts.push_back ({ option.optionName, option.bars, option.bpm,
                            option.meterNumerator, option.meterDenominator, option.durationSeconds });
    return plan;
}

SegmentTempoPlan planFromRawValues (const SegmentData& segment)
{
    const auto d = finiteAtLeastZero (segment.effectiveDurationSeconds);
    const auto meter = effectiveMeter (segment.meterNumerator, segment.meterDenominator);
    const auto qpb = meter.quarterNotesPerBar;
    // In these modes the bar count is an input, so it is used as it stands rather than derived.
    const auto givesBars = segment.mode == CalcMode::tempo || segment.mode == CalcMode::duration;

    // In the tempo mode the tempo is the one the calculation yields.
    const auto tempo = segment.mode == CalcMode::tempo
                         ? (d > 0.0 ? tempoForBars (segment.bars > 0 ? segment.bars : 0, qpb, d) : 0.0)
                         : finiteAtLeastZero (segment.tempo);
    const auto quarterNotes = d > 0.0 && tempo > 0.0 ? d * tempo / 60.0 : 0.0;

    // Whole bars with the same tolerance as the result box, so that a length
    // a hair short of a barline in binary still counts the bar it ends.
    const auto bars = givesBars ? static_cast<double> (segment.bars)
                                : std::floor ((quarterNotes + 0.000001) / qpb);

    SegmentTempoPlan plan;
    plan.sourceKind = SegmentTempoPlan::rawCalculator;
    plan.sourceName = "Raw Calculator";
    plan.durationSeconds = d;
    // Raw plans are never marked complete, and they are exportable only with a positive length and
    // tempo.
    plan.isExportReady = d > 0.0 && tempo > 0.0;
    plan.isComplete = false;
    // Bars are clamped at 0 and saturated to fit 32 bits.
    plan.parts.push_back ({ segment.name, saturateToInt32 (std::max (bars, 0.0)), tempo,
                            meter.numerator, meter.denominator, d });
    return plan;
}
} // namespace

SegmentTempoPlan buildSegmentTempoPlan (const SegmentData& segment)
{
    if (segment.selectedCueOptimiserStrategy.has_value())
        return planFromStrategy (segment, *segment.selectedCueOptimiserStrategy);

    if (segment.selectedPerfectFitOption.has_value())
        return planFromOption (*segment.selectedPerfectFitOption);

    return planFromRawValues (segment);
}
} // namespace vellumar
