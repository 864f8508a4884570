/*
 * Plain setters and appenders over ProjectData's public members. Each moves its argument in,
 * replacing a whole member or appending one element, with no checks and no reordering.
 */
#include "project/ProjectData.h"

#include <utility>

namespace vellumar
{
void ProjectData::setInfo (ProjectInfo newInfo)
{
    info = std::move (newInfo);
}

void ProjectData::setCues (std::vector<Cue> newCues)
{
    cues = std::move (newCues);
}

void ProjectData::setScheduleCalendar (ScheduleCalendar newCalendar)
{
    scheduleCalendar = std::move (newCalendar);
}

void ProjectData::setScheduleAssignments (std::vector<ScheduleAssignment> newAssignments)
{
    scheduleAssignments = std::move (newAssignments);
}

void ProjectData::addCue (Cue cue)
{
    cues.push_back (std::move (cue));
}

void ProjectData::addScheduleAssignment (ScheduleAssignment assignment)
{
    scheduleAssignments.push_back (std::move (assignment));
}

std::vector<CalendarDate> projectCalendarDates (const ProjectData& project)
{
    // The range runs from the calendar's start date to its deadline; datesInRange decides the days
    // and the empty cases.
    return datesInRange (project.scheduleCalendar.startDate, project.scheduleCalendar.deadline);
}
} // namespace vellumar
