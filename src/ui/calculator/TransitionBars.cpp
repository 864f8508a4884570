#include "ui/calculator/TransitionBars.h"

#include "calculator/MonotoneSearch.h"
#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
bool isPositive (double value) noexcept
{
    return std::isfinite (value) && value > 0.0;
}

double quarterNotesPerBar (const SegmentData& segment) noexcept
{
    return 4.0 / std::max (segment.meterDenominator, std::int32_t { 1 }) * std::max (segment.meterNumerator, std::int32_t { 1 });
}
} // namespace

std::int32_t transitionTotalBars (const SegmentData& segment)
{
    if (! isPositive (segment.tempo) || ! isPositive (segment.effectiveDurationSeconds))
        return 2;

    // The product can overflow to infinity, which saturates like any other
    // count past the 32-bit range.
    const auto bars = std::round (segment.tempo * segment.effectiveDurationSeconds / 60.0 / quarterNotesPerBar (segment));
    return std::max (saturateToInt32 (bars), std::int32_t { 2 });
}

std::int32_t toleranceSteps (double toleranceBpm) noexcept
{
    if (std::isnan (toleranceBpm))
        return 0;

    return static_cast<std::int32_t> (std::clamp (std::round (toleranceBpm), 0.0, 15.0));
}

TransitionRange transitionBarRange (const SegmentData& segment)
{
    const std::int64_t total = transitionTotalBars (segment);
    const auto tempo = segment.tempo;
    const auto duration = segment.effectiveDurationSeconds;
    const auto q = quarterNotesPerBar (segment);
    const auto tolerance = static_cast<double> (toleranceSteps (segment.cueOptimiserToleranceBpm));
    const auto low = std::max (tempo - tolerance, 0.001);
    const auto high = tempo + tolerance;
    const TransitionRange none { 1, static_cast<std::int32_t> (std::max<std::int64_t> (total - 1, 1)) };

    // The time left after i bars at the original tempo falls as i grows.
    const auto remaining = [&] (std::int64_t i) {
        const auto original = tempo > 0.0 ? static_cast<double> (i) * q * 60.0 / tempo : 0.0;
        return duration - original;
    };

    const auto engineered = [&] (std::int64_t i) {
        const auto r = remaining (i);
        return r > 0.0 ? static_cast<double> (total - i) * q * 60.0 / r : 0.0;
    };

    // Bars with no time left give an engineered tempo of 0, which never
    // qualifies; before them, e(i) = tempo x (total - i) / (x - i) with x the
    // unrounded bar count, monotone in i: rising when total > x, else falling.
    const auto lastWithTime = firstIndexWhere (1, total - 1, [&] (std::int64_t i) { return ! (remaining (i) > 0.0); }) - 1;

    if (lastWithTime < 1)
        return none;

    const bool rising = engineered (1) <= engineered (lastWithTime);
    std::int64_t first = 0;
    std::int64_t last = 0;

    if (rising)
    {
        first = firstIndexWhere (1, lastWithTime, [&] (std::int64_t i) { return engineered (i) >= low; });
        last = firstIndexWhere (1, lastWithTime, [&] (std::int64_t i) { return engineered (i) > high; }) - 1;
    }
    else
    {
        first = firstIndexWhere (1, lastWithTime, [&] (std::int64_t i) { return engineered (i) <= high; });
        last = firstIndexWhere (1, lastWithTime, [&] (std::int64_t i) { return engineered (i) < low; }) - 1;
    }

    if (first > last || first > lastWithTime || last < 1)
        return none;

    return { static_cast<std::int32_t> (first), static_cast<std::int32_t> (last) };
}

std::int32_t transitionPointWithin (std::int32_t storedBars, std::int32_t totalBars, TransitionRange range) noexcept
{
    // 64 bits: a saturated total plus one would wrap.
    const std::int64_t point = storedBars >= 1 ? storedBars : (static_cast<std::int64_t> (totalBars) + 1) / 2;

    if (point < range.first)
        return range.first;

    return static_cast<std::int32_t> (std::min<std::int64_t> (point, range.last));
}

void applyToleranceChange (SegmentData& segment, double sliderValue)
{
    segment.cueOptimiserToleranceBpm = std::round (sliderValue);
    segment.cueOptimiserTransitionOriginalBars = transitionPointWithin (segment.cueOptimiserTransitionOriginalBars,
                                                                       transitionTotalBars (segment),
                                                                       transitionBarRange (segment));
}
} // namespace vellumar
