/*
 * Computes what the Working Days menu does, using functions that take a calendar or project and
 * return a new calendar or a yes/no answer, leaving storage to the caller. weekendDaysOf lists the
 * weekend days in range, and that list can be passed to allNonWorking or withDaysToggled.
 * anyCueScheduledOn checks a date list against the project's schedule blocks, and
 * withoutNonWorkingDaysInRange clears the range in one step.
 */
#include "ui/project/WorkingDays.h"

#include "project/WorkingDayRuns.h"

#include <algorithm>

namespace vellumar
{
bool isWeekendDate (const CalendarDate& date)
{
    // isWeekend is asked only about valid dates, so an invalid date is never reported as a
    // weekend.
    return isValidDate (date) && isWeekend (date);
}

bool anyCueScheduledOn (const ProjectData& project, const std::vector<CalendarDate>& dates)
{
    return std::any_of (project.scheduleAssignments.begin(), project.scheduleAssignments.end(), [&dates] (const ScheduleAssignment& block) {
        // A block with an invalid date, or with its end before its start, matches no date at all.
        if (! isValidDate (block.startDate) || ! isValidDate (block.endDate) || block.endDate < block.startDate)
            return false;

        return std::any_of (dates.begin(), dates.end(), [&block] (const CalendarDate& date) {
            // Both comparisons are inclusive, so a block from Mon to Wed covers a date equal to
            // Mon or Wed.
            return block.startDate <= date && date <= block.endDate;
        });
    });
}

std::vector<CalendarDate> weekendDaysOf (const ScheduleCalendar& calendar)
{
    std::vector<CalendarDate> weekends;

    for (const auto& day : datesInRange (calendar.startDate, calendar.deadline))
        if (isWeekendDate (day))
            weekends.push_back (day);

    return weekends;
}

bool allNonWorking (const ScheduleCalendar& calendar, const std::vector<CalendarDate>& days)
{
    // The empty check comes first, because all_of alone would return true for an empty list.
    return ! days.empty()
        && std::all_of (days.begin(), days.end(), [&calendar] (const CalendarDate& day) { return calendar.isNonWorkingDay (day); });
}

ScheduleCalendar withDaysToggled (ScheduleCalendar calendar, const std::vector<CalendarDate>& days)
{
    // The whole set is toggled as one. If Saturday is non-working and Sunday is working, both
    // become non-working, and a second toggle then makes both working.
    if (allNonWorking (calendar, days))
    {
        for (const auto& day : days)
            calendar.removeNonWorkingDay (day);
    }
    else
    {
        for (const auto& day : days)
            calendar.addNonWorkingDay (day);
    }

    return calendar;
}

ScheduleCalendar withoutNonWorkingDaysInRange (ScheduleCalendar calendar)
{
    std::vector<CalendarDate> kept;

    for (const auto& day : calendar.nonWorkingDays)
        if (! (calendar.startDate <= day && day <= calendar.deadline))
            kept.push_back (day);

    // Replaces the whole non-working list with only the days outside the start-to-deadline range.
    calendar.setNonWorkingDays (std::move (kept));
    return calendar;
}
} // namespace vellumar
