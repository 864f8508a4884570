#pragma once

#include "project/CalendarDate.h"
#include "project/ProjectData.h"
#include "project/ScheduleCalendar.h"

#include <vector>

namespace vellumar
{
// The rules behind the "Working Days v" menu. The menu's commands copy the
// project's calendar, change its non-working days with these and hand the
// copy to the model.

// A valid date that falls on a Saturday or a Sunday.
bool isWeekendDate (const CalendarDate& date);

// Some schedule block covers one of the dates (ends included). Every block
// with valid, ordered dates counts, whether or not its cue still exists;
// false for no dates.
bool anyCueScheduledOn (const ProjectData& project, const std::vector<CalendarDate>& dates);

// The Saturdays and Sundays from the calendar's start to its deadline, in
// order; none unless both dates are valid and in order.
std::vector<CalendarDate> weekendDaysOf (const ScheduleCalendar& calendar);

// Every one of the days is a listed non-working day; false for no days.
bool allNonWorking (const ScheduleCalendar& calendar, const std::vector<CalendarDate>& days);

// The toggle of a set of days: when all of them are non-working they all
// become working days; otherwise every valid one becomes non-working (those
// already non-working stay so). The list stays sorted.
ScheduleCalendar withDaysToggled (ScheduleCalendar calendar, const std::vector<CalendarDate>& days);

// Without the non-working days from the start to the deadline, ends included;
// those before the start or after the deadline stay.
ScheduleCalendar withoutNonWorkingDaysInRange (ScheduleCalendar calendar);
} // namespace vellumar
