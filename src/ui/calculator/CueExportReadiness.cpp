/*
 * Checks readiness in two steps: a cheap test that a pick exists, then the built tempo plan and
 * each of its parts.
 */
#include "ui/calculator/CueExportReadiness.h"

#include "calculator/SegmentTempoPlan.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
bool isFinitePositive (double value) noexcept
{
    // Rejects NaN, infinities, zero and negative values.
    return std::isfinite (value) && value > 0.0;
}

bool isPlayable (const TempoPlanPart& part) noexcept
{
    return part.bars >= 1 && isFinitePositive (part.bpm) && part.meterNumerator >= 1 && part.meterDenominator >= 1
        && isFinitePositive (part.durationSeconds);
}
} // namespace

bool isExportReady (const SegmentData& segment)
{
    // Either pick is enough, and without one the plan is never built.
    if (! segment.selectedCueOptimiserStrategy.has_value() && ! segment.selectedPerfectFitOption.has_value())
        return false;

    const auto plan = buildSegmentTempoPlan (segment);

    return plan.isExportReady && plan.isComplete && ! plan.parts.empty() && isFinitePositive (plan.durationSeconds)
        && std::all_of (plan.parts.begin(), plan.parts.end(), isPlayable);
}

bool isCueGroupExportReady (const std::vector<SegmentData>& group)
{
    // An empty group is refused first, since all_of over no elements returns true.
    return ! group.empty() && std::all_of (group.begin(), group.end(), [] (const auto& s) { return isExportReady (s); });
}
} // namespace vellumar
