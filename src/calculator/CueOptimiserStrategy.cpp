/*
 * Equality for Cue Optimiser strategies, used to recognise the strategy a segment selected. Names
 * must match, and regions must match pairwise in order, with tempos and durations compared within
 * 0.001.
 */
#include "calculator/CueOptimiserStrategy.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
bool closeEnough (double a, double b) noexcept
{
    return std::abs (a - b) <= 0.001;
}

bool sameRegion (const CueOptimiserRegion& a, const CueOptimiserRegion& b) noexcept
{
    return a.regionName == b.regionName
        && a.bars == b.bars
        && a.meterNumerator == b.meterNumerator
        && a.meterDenominator == b.meterDenominator
        && closeEnough (a.bpm, b.bpm)
        && closeEnough (a.durationSeconds, b.durationSeconds);
}
} // namespace

bool CueOptimiserStrategy::operator== (const CueOptimiserStrategy& other) const noexcept
{
    // The four-iterator std::equal also returns false when the two region counts differ.
    return strategyName == other.strategyName
        && std::equal (regions.begin(), regions.end(), other.regions.begin(), other.regions.end(), sameRegion);
}
} // namespace vellumar
