#pragma once

#include "project/CalendarDate.h"
#include "project/Cue.h"
#include "project/ProjectInfo.h"
#include "project/ScheduleAssignment.h"
#include "project/ScheduleCalendar.h"

#include <vector>

namespace vellumar
{
// The whole project. Cues stay in stored order (new ones appended); the order
// shown to the user comes from cueSortsBefore. Nothing here validates.
struct ProjectData
{
    ProjectInfo info;
    std::vector<Cue> cues;
    ScheduleCalendar scheduleCalendar;
    std::vector<ScheduleAssignment> scheduleAssignments;

    const ProjectInfo& getInfo() const noexcept { return info; }
    ProjectInfo& getInfo() noexcept { return info; }
    const std::vector<Cue>& getCues() const noexcept { return cues; }
    std::vector<Cue>& getCues() noexcept { return cues; }
    const ScheduleCalendar& getScheduleCalendar() const noexcept { return scheduleCalendar; }
    ScheduleCalendar& getScheduleCalendar() noexcept { return scheduleCalendar; }
    const std::vector<ScheduleAssignment>& getScheduleAssignments() const noexcept { return scheduleAssignments; }
    std::vector<ScheduleAssignment>& getScheduleAssignments() noexcept { return scheduleAssignments; }

    void setInfo (ProjectInfo newInfo);
    void setCues (std::vector<Cue> newCues);
    void setScheduleCalendar (ScheduleCalendar newCalendar);
    void setScheduleAssignments (std::vector<ScheduleAssignment> newAssignments);

    void addCue (Cue cue);
    void addScheduleAssignment (ScheduleAssignment assignment);
};

// Every day of the schedule calendar, ascending; empty without a valid range.
std::vector<CalendarDate> projectCalendarDates (const ProjectData& project);
} // namespace vellumar
