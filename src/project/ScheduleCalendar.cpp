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
    return std::find (nonWorkingDays.begin(), nonWorkingDays.end(), date) != nonWorkingDays.end();
}

void ScheduleCalendar::addNonWorkingDay (const CalendarDate& date)
{
    if (! isValidDate (date) || isNonWorkingDay (date))
        return;

    nonWorkingDays.push_back (date);
    std::sort (nonWorkingDays.begin(), nonWorkingDays.end());
}

void ScheduleCalendar::removeNonWorkingDay (const CalendarDate& date)
{
    nonWorkingDays.erase (std::remove (nonWorkingDays.begin(), nonWorkingDays.end(), date),
                          nonWorkingDays.end());
}

void ScheduleCalendar::setNonWorkingDays (std::vector<CalendarDate> dates)
{
    std::sort (dates.begin(), dates.end());
    dates.erase (std::unique (dates.begin(), dates.end()), dates.end());
    nonWorkingDays = std::move (dates);
}
} // namespace vellumar
