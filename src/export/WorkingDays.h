#pragma once

#include "project/CalendarDate.h"
#include "project/ProjectData.h"
#include "project/ScheduleCalendar.h"

#include <cstdint>

namespace vellumar
{
// The days from `from` to `to`, both included, that are not non-working days
// of the calendar; 0 when either date is invalid or `from` is after `to`.
std::int32_t countWorkingDays (const ScheduleCalendar& calendar, const CalendarDate& from, const CalendarDate& to);

// Working days from the later of today and the calendar start up to the
// deadline; 0 without a valid calendar range or once the deadline has passed.
std::int32_t countWorkingDaysLeft (const ProjectData& project);
} // namespace vellumar
