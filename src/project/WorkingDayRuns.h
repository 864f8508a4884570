#pragma once

#include "project/CalendarDate.h"
#include "project/ProjectData.h"
#include "project/ScheduleAssignment.h"
#include "project/ScheduleCalendar.h"

#include <cstdint>

namespace vellumar
{
// The date n days later (n may be 0 or negative).
CalendarDate addDays (const CalendarDate& date, std::int32_t days) noexcept;

// Monday 0 to Sunday 6 (1970-01-01 was a Thursday).
std::int32_t weekdayIndex (const CalendarDate& date) noexcept;

// Saturday or Sunday.
bool isWeekend (const CalendarDate& date) noexcept;

// The first date on or after `date` that is not one of the calendar's
// non-working days. The list is finite, so the search always ends.
CalendarDate nextWorkingDay (const ScheduleCalendar& calendar, const CalendarDate& date);

// nextWorkingDay of the day after `date`.
CalendarDate nextWorkingDayAfter (const ScheduleCalendar& calendar, const CalendarDate& date);

// None of the `count` days from `start` on is a non-working day; true for a
// count of 0 or less. Both this and blockTouchesNonWorkingDay ask the
// calendar's nonWorkingDaysBetween.
bool isWorkingRun (const ScheduleCalendar& calendar, const CalendarDate& start, std::int32_t count);

// The first working day on or after `start` from which `count` days in a row
// are all working days.
CalendarDate findWorkingBlockStart (const ScheduleCalendar& calendar, const CalendarDate& start, std::int32_t count);

// Some day of the block, ends included, is one of the project calendar's
// non-working days. A block without a valid range touches nothing.
bool blockTouchesNonWorkingDay (const ProjectData& project, const ScheduleAssignment& assignment);
} // namespace vellumar
