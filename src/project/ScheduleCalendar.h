#pragma once

#include "project/CalendarDate.h"

#include <vector>

namespace vellumar
{
// The project's working-day calendar. Weekends are not special: a day is a
// non-working day only when it is in the list, which the operations below keep
// ascending and free of duplicates.
struct ScheduleCalendar
{
    CalendarDate startDate;
    CalendarDate deadline;
    std::vector<CalendarDate> nonWorkingDays;

    const CalendarDate& getStartDate() const noexcept { return startDate; }
    const CalendarDate& getDeadline() const noexcept { return deadline; }
    const std::vector<CalendarDate>& getNonWorkingDays() const noexcept { return nonWorkingDays; }

    // Stored unchanged, valid or not.
    void setStartDate (const CalendarDate& date) noexcept { startDate = date; }
    void setDeadline (const CalendarDate& date) noexcept { deadline = date; }

    // Both dates valid and the start not after the deadline.
    bool hasValidRange() const noexcept;

    bool isNonWorkingDay (const CalendarDate& date) const noexcept;

    // The listed non-working days from `first` to `last`, both included:
    // ascending, each once, valid dates only (the list may have been filled
    // directly, unsorted or with repeats). Empty when either date is invalid
    // or `last` is before `first`. Every question about the days off inside
    // a span (counts, schedule checks, free runs) is answered from this.
    std::vector<CalendarDate> nonWorkingDaysBetween (const CalendarDate& first, const CalendarDate& last) const;

    // Ignores invalid dates and dates already listed; keeps the list sorted.
    void addNonWorkingDay (const CalendarDate& date);

    // Removes every occurrence, keeping the others in order.
    void removeNonWorkingDay (const CalendarDate& date);

    // Sorts and drops repeated dates. Validity is not tested, so an invalid
    // date stays and sorts first.
    void setNonWorkingDays (std::vector<CalendarDate> dates);
};
} // namespace vellumar
