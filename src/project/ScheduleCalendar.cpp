/*
 * Answers and edits the calendar's list of non-working days. The add and set operations keep the
 * list ascending and free of repeats, but the list is a public field that can be filled directly,
 * so the lookup searches it linearly and the span query filters, sorts and de-duplicates its own
 * copy instead of relying on that order.
 */
#include "project/ScheduleCalendar.h"

#include <algorithm>
#include <utility>

namespace vellumar
{
bool ScheduleCalendar::hasValidRange() const noexcept
{
    return isValidDate (startDate) && isValidDate (deadline) && ! (deadline < startDate);
}

bool ScheduleCalendar::isNonWorkingDay (const CalendarDate& date) const noexcept
{
    // A linear search gives the right answer even when the list is unsorted.
    return std::find (nonWorkingDays.begin(), nonWorkingDays.end(), date) != nonWorkingDays.end();
}

std::vector<CalendarDate> ScheduleCalendar::nonWorkingDaysBetween (const CalendarDate& first,
                                                                   const CalendarDate& last) const
{
    std::vector<CalendarDate> found;

    if (! isValidDate (first) || ! isValidDate (last) || last < first)
        return found;

    // Walks the list rather than the span's days: a span may cover thousands
    // of years. An impossible listed date such as 30 February sorts inside a
    // span but is none of its days.
    for (const auto& date : nonWorkingDays)
        if (isValidDate (date) && ! (date < first) && ! (last < date))
            found.push_back (date);

    // Sorting makes repeated days neighbours, which std::unique needs, since it only drops
    // adjacent copies.
    std::sort (found.begin(), found.end());
    found.erase (std::unique (found.begin(), found.end()), found.end());
    return found;
}

void ScheduleCalendar::addNonWorkingDay (const CalendarDate& date)
{
    if (! isValidDate (date) || isNonWorkingDay (date))
        return;

    nonWorkingDays.push_back (date);
    // Appending and then sorting keeps the list ascending; the duplicate test above keeps each day
    // listed once.
    std::sort (nonWorkingDays.begin(), nonWorkingDays.end());
}

void ScheduleCalendar::removeNonWorkingDay (const CalendarDate& date)
{
    nonWorkingDays.erase (std::remove (nonWorkingDays.begin(), nonWorkingDays.end(), date),
                          nonWorkingDays.end());
}

void ScheduleCalendar::setNonWorkingDays (std::vector<CalendarDate> dates)
{
    // Same reasoning as the span query: a list {d2, d1, d2} sorts to {d1, d2, d2}, and unique then
    // leaves {d1, d2}.
    std::sort (dates.begin(), dates.end());
    dates.erase (std::unique (dates.begin(), dates.end()), dates.end());
    nonWorkingDays = std::move (dates);
}
} // namespace vellumar
