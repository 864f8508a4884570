/*
 * Builds the starting project for the Project screen and answers two lookups on a project: the
 * schedule's start date with a fallback day, and a cue's first stored schedule block.
 */
#include "ui/project/ProjectScreenDefaults.h"

#include "ui/project/ProjectScreenText.h"

namespace vellumar
{
ProjectData makeDefaultProject (const CalendarDate& todayDate)
{
    const auto& now = todayDate;

    ProjectData project;
    project.info.projectName = "Untitled Project";
    project.info.projectType = "Feature Film";
    project.info.director = "Unknown Director";
    project.info.composer = "Unknown Composer";
    // The frame rate is looked up from its label, so it matches a setting the fps combo offers.
    project.info.fps = fpsSettingForLabel ("24");
    project.info.reels = 1;
    project.info.startDate = now;
    project.info.deadline = now;
    // The schedule calendar starts and ends on the same day as the project info, so the two date
    // ranges agree from the start.
    project.scheduleCalendar.startDate = now;
    project.scheduleCalendar.deadline = now;
    return project;
}

CalendarDate projectStartOrToday (const ProjectData& project, const CalendarDate& todayDate)
{
    const auto& start = project.scheduleCalendar.startDate;
    return isValidDate (start) ? start : todayDate;
}

const ScheduleAssignment* findFirstBlockOfCue (const ProjectData& project, const std::string& cueId)
{
    // A linear scan in stored order: the first match wins, and ids are compared as exact strings.
    for (const auto& block : project.scheduleAssignments)
        if (block.cueId.text() == cueId)
            return &block;

    return nullptr;
}
} // namespace vellumar
