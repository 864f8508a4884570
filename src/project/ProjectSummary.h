#pragma once

#include "project/ProjectData.h"

#include <cstdint>

namespace vellumar
{
// Progress of a project: cue time done and left, and the time left per
// working day.
struct ProjectSummary
{
    double totalSeconds = 0.0;
    double completedSeconds = 0.0;
    double remainingSeconds = 0.0;
    std::int32_t cueCount = 0;
    std::int32_t completedCount = 0;
    std::int32_t remainingCount = 0;
    std::int32_t workingDays = 0;
    double perDaySeconds = 0.0;

    // completedSeconds / totalSeconds, or 0 without cue time; not clamped.
    double completionRatio() const noexcept;
};

// The caller counts the working days over which the remaining time is spread;
// they are passed through unchanged.
ProjectSummary computeProjectSummary (const ProjectData& project, std::int32_t workingDays);
} // namespace vellumar
