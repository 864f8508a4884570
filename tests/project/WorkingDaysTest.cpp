#include "project/ProjectSummary.h"

#include "project/Today.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (WorkingDays, CountsDaysInRangeThatAreNotOff)
{
    ScheduleCalendar calendar;
    // Unsorted, repeated, outside the range and impossible dates as a
    // directly filled calendar may hold them.
    calendar.nonWorkingDays = { { 2026, 3, 8 }, { 2026, 3, 7 }, { 2026, 3, 7 }, { 2026, 2, 30 }, { 2026, 4, 1 } };

    struct Case
    {
        CalendarDate from, to;
        int expected;
    };
    const Case cases[] {
        { { 2026, 3, 2 }, { 2026, 3, 13 }, 10 },
        { { 2026, 2, 27 }, { 2026, 3, 2 }, 4 },  // across the month end, 30 February not counted off
        { { 2026, 3, 7 }, { 2026, 3, 8 }, 0 },
        { { 2026, 3, 9 }, { 2026, 3, 9 }, 1 },
        { { 2026, 3, 10 }, { 2026, 3, 9 }, 0 },  // from after to
        { { 2026, 2, 29 }, { 2026, 3, 9 }, 0 },  // invalid from
        { { 2026, 3, 1 }, { 0, 0, 0 }, 0 },
        { { 2024, 1, 1 }, { 2024, 12, 31 }, 366 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (countWorkingDays (calendar, c.from, c.to), c.expected)
            << formatIsoDate (c.from) << " to " << formatIsoDate (c.to);

    // Every day a date can have, counted without walking them.
    EXPECT_EQ (countWorkingDays ({}, { 1, 1, 1 }, { 9999, 12, 31 }), 3652059);
}

TEST (WorkingDays, LeftCountsFromTheLaterOfTodayAndTheStart)
{
    ProjectData project;
    project.scheduleCalendar.startDate = { 2026, 3, 2 };
    project.scheduleCalendar.deadline = { 2026, 3, 13 };
    project.scheduleCalendar.nonWorkingDays = { { 2026, 3, 7 }, { 2026, 3, 8 } };

    const std::pair<CalendarDate, int> cases[] {
        { { 2025, 12, 31 }, 10 }, // before the start: the whole range
        { { 2026, 3, 2 }, 10 },
        { { 2026, 3, 8 }, 5 },
        { { 2026, 3, 13 }, 1 },
        { { 2026, 3, 14 }, 0 },   // past the deadline
    };
    for (const auto& [now, expected] : cases)
    {
        ScopedFixedToday fixed (now);
        EXPECT_EQ (countWorkingDaysLeft (project), expected) << formatIsoDate (now);
    }

    ScopedFixedToday fixed ({ 2026, 3, 1 });
    project.scheduleCalendar.startDate = { 2026, 3, 14 };
    EXPECT_EQ (countWorkingDaysLeft (project), 0);
    project.scheduleCalendar.startDate = {};
    EXPECT_EQ (countWorkingDaysLeft (project), 0);
}
} // namespace
} // namespace vellumar
