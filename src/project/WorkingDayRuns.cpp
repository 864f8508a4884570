#include "project/WorkingDayRuns.h"

#include "common/Rounding.h"

#include <algorithm>

namespace vellumar
{
CalendarDate addDays (const CalendarDate& date, std::int32_t days) noexcept
{
    // Summed in 64 bits so that a far date cannot wrap around.
    return dateFromDays (saturateToInt32 (static_cast<std::int64_t> (daysSinceEpoch (date)) + days));
}

std::int32_t weekdayIndex (const CalendarDate& date) noexcept
{
    const auto shifted = static_cast<std::int64_t> (daysSinceEpoch (date)) + 3;
    return static_cast<std::int32_t> (((shifted % 7) + 7) % 7);
}

bool isWeekend (const CalendarDate& date) noexcept
{
    return weekdayIndex (date) >= 5;
}

CalendarDate nextWorkingDay (const ScheduleCalendar& calendar, const CalendarDate& date)
{
    auto day = addDays (date, 0);

    while (calendar.isNonWorkingDay (day))
    {
        const auto next = addDays (day, 1);

        if (next == day) // the last representable day
            break;

        day = next;
    }

    return day;
}

CalendarDate nextWorkingDayAfter (const ScheduleCalendar& calendar, const CalendarDate& date)
{
    return nextWorkingDay (calendar, addDays (date, 1));
}

bool isWorkingRun (const ScheduleCalendar& calendar, const CalendarDate& start, std::int32_t count)
{
    if (count <= 0)
        return true;

    // Only a valid date can be a listed day, so the run is looked at within
    // the years a date can have; a run reaching past them is cut at their
    // ends. Counting in 64 bits keeps a long run from wrapping.
    const std::int64_t firstDay = daysSinceEpoch (start);
    const std::int64_t lastDay = firstDay + count - 1;
    const std::int64_t earliest = daysSinceEpoch ({ minimumCalendarYear, 1, 1 });
    const std::int64_t latest = daysSinceEpoch ({ maximumCalendarYear, 12, 31 });

    if (lastDay < earliest || firstDay > latest)
        return true;

    const auto first = dateFromDays (static_cast<std::int32_t> (std::max (firstDay, earliest)));
    const auto last = dateFromDays (static_cast<std::int32_t> (std::min (lastDay, latest)));
    return calendar.nonWorkingDaysBetween (first, last).empty();
}

CalendarDate findWorkingBlockStart (const ScheduleCalendar& calendar, const CalendarDate& start, std::int32_t count)
{
    auto candidate = nextWorkingDay (calendar, start);

    while (! isWorkingRun (calendar, candidate, count))
    {
        const auto next = nextWorkingDayAfter (calendar, candidate);

        if (next == candidate) // the last representable day
            break;

        candidate = next;
    }

    return candidate;
}

bool blockTouchesNonWorkingDay (const ProjectData& project, const ScheduleAssignment& assignment)
{
    return ! project.scheduleCalendar.nonWorkingDaysBetween (assignment.startDate, assignment.endDate).empty();
}
} // namespace vellumar
