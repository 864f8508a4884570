#include "project/WorkingDayRuns.h"

#include "calculator/Rounding.h"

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

    // Walks the list rather than the run's days, so a long run costs no more
    // than a short one. A listed date is a day of the run when its day number
    // falls inside the run and it is that day's own date (not an impossible
    // date such as 30 February that counts to the same number).
    const std::int64_t first = daysSinceEpoch (addDays (start, 0));
    const std::int64_t end = first + count;

    for (const auto& day : calendar.nonWorkingDays)
    {
        const std::int64_t number = daysSinceEpoch (day);

        if (number >= first && number < end && dateFromDays (static_cast<std::int32_t> (number)) == day)
            return false;
    }

    return true;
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

bool blockTouchesNonWorkingDay (const ProjectData& project, const ScheduleAssignment& assignment) noexcept
{
    const auto& first = assignment.startDate;
    const auto& last = assignment.endDate;

    if (! isValidDate (first) || ! isValidDate (last) || last < first)
        return false;

    // Walks the list rather than the block's days: a damaged block may span
    // thousands of years. Only a valid listed date can be a day of the block.
    const auto& offDays = project.scheduleCalendar.nonWorkingDays;
    return std::any_of (offDays.begin(), offDays.end(), [&] (const CalendarDate& day)
                        { return isValidDate (day) && ! (day < first) && ! (last < day); });
}
} // namespace vellumar
