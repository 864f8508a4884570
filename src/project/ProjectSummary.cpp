/*
 * Computes cue-time progress for a project, and counts working days in a calendar span, either
 * between two given dates or from today to the deadline.
 */
#include "project/ProjectSummary.h"

#include "project/Today.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
double ProjectSummary::completionRatio() const noexcept
{
    // Durations summed past the double range give infinity over infinity.
    const auto ratio = totalSeconds > 0.0 ? completedSeconds / totalSeconds : 0.0;
    return std::isfinite (ratio) ? ratio : 0.0;
}

ProjectSummary computeProjectSummary (const ProjectData& project, std::int32_t workingDays)
{
    ProjectSummary summary;

    for (const auto& cue : project.cues)
    {
        // Every cue's duration goes into the total, and completed cues are also added to
        // completedSeconds and completedCount.
        summary.totalSeconds += cue.durationSeconds;

        if (cue.isCompleted())
        {
            summary.completedSeconds += cue.durationSeconds;
            ++summary.completedCount;
        }
    }

    summary.cueCount = static_cast<std::int32_t> (project.cues.size());
    summary.remainingSeconds = summary.totalSeconds - summary.completedSeconds;
    summary.remainingCount = summary.cueCount - summary.completedCount;
    summary.workingDays = workingDays;
    // Example: 3600 s remaining over 4 working days gives 900 s per day; 0 or fewer days gives 0.
    summary.perDaySeconds = workingDays > 0 ? summary.remainingSeconds / workingDays : 0.0;
    return summary;
}

std::int32_t countWorkingDays (const ScheduleCalendar& calendar, const CalendarDate& from, const CalendarDate& to)
{
    if (! isValidDate (from) || ! isValidDate (to) || to < from)
        return 0;

    // Counted from the span's length rather than day by day.
    const auto offDays = calendar.nonWorkingDaysBetween (from, to);
    // daysBetween gives the difference, so one is added to include both ends. Monday to Friday is
    // 4 + 1 = 5 days, and with one non-working day among them 4 remain.
    return daysBetween (from, to) + 1 - static_cast<std::int32_t> (offDays.size());
}

std::int32_t countWorkingDaysLeft (const ProjectData& project)
{
    const auto& calendar = project.scheduleCalendar;

    if (! calendar.hasValidRange())
        return 0;

    // Once today is past the deadline, from is after to and countWorkingDays returns 0.
    return countWorkingDays (calendar, std::max (today(), calendar.startDate), calendar.deadline);
}
} // namespace vellumar
