#pragma once

#include "project/ProjectData.h"

#include <string>

namespace vellumar
{
// The project the Project screen starts with and New Project opens:
// "Untitled Project" (a feature film, director and composer unknown) at 24
// fps with one reel, starting and due on `todayDate`, no cues, no blocks, no
// days off.
ProjectData makeDefaultProject (const CalendarDate& todayDate);

// The schedule's start date when it is a valid date, else `todayDate`.
CalendarDate projectStartOrToday (const ProjectData& project, const CalendarDate& todayDate);

// The first schedule block, in stored order, of the cue with exactly that id;
// null when it has none.
const ScheduleAssignment* findFirstBlockOfCue (const ProjectData& project, const std::string& cueId);
} // namespace vellumar
