#include "project/ProjectSummary.h"

namespace vellumar
{
double ProjectSummary::completionRatio() const noexcept
{
    return totalSeconds > 0.0 ? completedSeconds / totalSeconds : 0.0;
}

ProjectSummary computeProjectSummary (const ProjectData& project, std::int32_t workingDays)
{
    ProjectSummary summary;

    for (const auto& cue : project.cues)
    {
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
    summary.perDaySeconds = workingDays > 0 ? summary.remainingSeconds / workingDays : 0.0;
    return summary;
}
} // namespace vellumar
