/*
 * Compares every field of a Perfect Fit option: text, integer and flag fields exactly, and the
 * three floating-point fields through closeEnough.
 */
#include "calculator/PerfectFitOption.h"

#include <cmath>

namespace vellumar
{
namespace
{
// The comparison is inclusive; a difference of 0.0005 counts as equal.
bool closeEnough (double a, double b) noexcept
{
    return std::abs (a - b) <= 0.001;
}
} // namespace

bool PerfectFitOption::operator== (const PerfectFitOption& other) const noexcept
{
    return optionName == other.optionName
        && bars == other.bars
        && meterNumerator == other.meterNumerator
        && meterDenominator == other.meterDenominator
        && sourceMeterNumerator == other.sourceMeterNumerator
        && sourceMeterDenominator == other.sourceMeterDenominator
        && isExportReady == other.isExportReady
        && completeWholeBars == other.completeWholeBars
        && closeEnough (bpm, other.bpm)
        && closeEnough (durationSeconds, other.durationSeconds)
        && closeEnough (sourceBpm, other.sourceBpm);
}
} // namespace vellumar
