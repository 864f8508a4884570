#include "export/WorkingDays.h"

#include "project/Today.h"

#include <algorithm>
#include <vector>

namespace vellumar
{
std::int32_t countWorkingDays (const ScheduleCalendar& calendar, const CalendarDate& from, const CalendarDate& to)
{
    const auto span = daysBetween (from, to);
    if (span < 0)
        return 0;

    // The list is normally sorted, valid and free of repeats, but a calendar
    // filled directly may be none of these; an impossible date such as 30
    // February sorts inside a range and a repeated day must not count twice.
    auto offDays = calendar.getNonWorkingDays();
    offDays.erase (std::remove_if (offDays.begin(), offDays.end(),
                                   [] (const CalendarDate& date) { return ! isValidDate (date); }),
                   offDays.end());
    std::sort (offDays.begin(), offDays.end());
    offDays.erase (std::unique (offDays.begin(), offDays.end()), offDays.end());

    const auto first = std::lower_bound (offDays.begin(), offDays.end(), from);
    const auto last = std::upper_bound (offDays.begin(), offDays.end(), to);
    const auto offInRange = static_cast<std::int32_t> (std::distance (first, last));

    return span + 1 - offInRange;
}

std::int32_t countWorkingDaysLeft (const ProjectData& project)
{
    const auto& calendar = project.getScheduleCalendar();
    if (! calendar.hasValidRange())
        return 0;

    const auto now = today();
    const auto from = (isValidDate (now) && calendar.getStartDate() < now) ? now : calendar.getStartDate();
    return countWorkingDays (calendar, from, calendar.getDeadline());
}
} // namespace vellumar
