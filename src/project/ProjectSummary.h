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

    // completedSeconds / totalSeconds, or 0 without cue time or when the
    // quotient is not finite; not clamped.
    double completionRatio() const noexcept;
};

// The caller counts the working days over which the remaining time is spread;
// they are passed through unchanged.
ProjectSummary computeProjectSummary (const ProjectData& project, std::int32_t workingDays);

// The days from `from` to `to`, both included, that are not in the calendar's
// non-working days; 0 when either date is invalid or `from` is after `to`.
std::int32_t countWorkingDays (const ScheduleCalendar& calendar, const CalendarDate& from, const CalendarDate& to);

// The working days from today (or the schedule's start, when that is later)
// to the deadline; 0 without a valid schedule range or once it has passed.
std::int32_t countWorkingDaysLeft (const ProjectData& project);
} // namespace vellumar
