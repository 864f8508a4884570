/*
 * Checks the pure working-day and cue-block helpers without any screen. These cover weekend
 * detection across the epoch and invalid dates, whether any usable block covers a set of dates,
 * and the weekend dates of a calendar's range. They also cover toggling days on and off, clearing
 * non-working days inside the range, and listing a cue's valid blocks in order with an overlap
 * test that can skip one of them.
 */
#include "ui/project/CueBlockList.h"
#include "ui/project/WorkingDays.h"

#include <gtest/gtest.h>

namespace vellumar
{
inline void PrintTo (const CalendarDate& date, std::ostream* os)
{
    *os << formatIsoDate (date);
}

namespace
{
using Dates = std::vector<CalendarDate>;

CalendarDate march (int day)
{
    return { 2025, 3, day };
}

TEST (WorkingDays, WeekendDates)
{
    // An empty date and a date that does not exist both count as not a weekend.
    const std::pair<CalendarDate, bool> cases[] = {
        { { 2025, 3, 8 }, true },     // Saturday
        { { 2025, 3, 9 }, true },     // Sunday
        { { 2025, 3, 7 }, false },    // Friday
        { { 2025, 3, 10 }, false },   // Monday
        { { 1970, 1, 3 }, true },     // the first Saturday after the epoch
        { { 1970, 1, 1 }, false },    // Thursday
        // Before 1970 the day count is negative; the weekday must not be.
        { { 1969, 12, 27 }, true },   // Saturday
        { { 1969, 12, 28 }, true },   // Sunday
        { { 1969, 12, 29 }, false },  // Monday
        { { 1, 1, 6 }, true },        // Saturday, 6 January of year 1
        { { 1, 1, 1 }, false },       // Monday
        { { 9999, 12, 31 }, false },  // Friday
        { {}, false },
        { { 2025, 2, 29 }, false },   // no such day
    };

    // Streaming the date names the failing case in the message.
    for (const auto& [date, weekend] : cases)
        EXPECT_EQ (isWeekendDate (date), weekend) << formatIsoDate (date);
}

TEST (WorkingDays, ScheduledDaysAreThoseUnderAnyUsableBlock)
{
    ProjectData project;
    // Blocks count only when their dates are usable and in order. Whether the cue exists is not
    // checked.
    project.scheduleAssignments = {
        { CueId ("a"), march (3), march (5) },
        { CueId ("gone"), march (10), march (10) },  // its cue is not in the project: still counts
        { CueId ("b"), march (20), march (18) },     // end before start: never counts
        { CueId ("c"), {}, march (25) },             // no start: never counts
    };

    struct Case
    {
        const char* name;
        Dates dates;
        bool scheduled;
    };
    // A set of dates counts as scheduled if any one date falls under a block, and an empty set
    // never does.
    const Case cases[] = {
        { "none", {}, false },
        { "first day", { march (3) }, true },
        { "last day", { march (5) }, true },
        { "day after", { march (6) }, false },
        { "day before", { march (2) }, false },
        { "one of several", { march (1), march (10), march (30) }, true },
        { "inside an unordered block", { march (19) }, false },
        { "under a block without a start", { march (24) }, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (anyCueScheduledOn (project, c.dates), c.scheduled) << c.name;
}

// The range includes both ends. A deadline before the start, or no start at all, yields no weekend
// days.
TEST (WorkingDays, WeekendsOfTheRange)
{
    ScheduleCalendar calendar;
    calendar.startDate = march (3);
    calendar.deadline = march (14);
    EXPECT_EQ (weekendDaysOf (calendar), (Dates { march (8), march (9) }));

    calendar.deadline = march (7); // Monday to Friday
    EXPECT_TRUE (weekendDaysOf (calendar).empty());

    calendar.deadline = march (2); // before the start
    EXPECT_TRUE (weekendDaysOf (calendar).empty());

    calendar.startDate = {};
    calendar.deadline = march (14);
    EXPECT_TRUE (weekendDaysOf (calendar).empty());
}

// Every case toggles the same untouched calendar, because withDaysToggled returns a new calendar
// and leaves its input as it was.
TEST (WorkingDays, ToggleMakesAllNonWorkingUnlessAllAlreadyAre)
{
    ScheduleCalendar calendar;
    calendar.startDate = march (1);
    calendar.deadline = march (31);
    calendar.nonWorkingDays = { march (4), march (20) };

    struct Case
    {
        const char* name;
        Dates days;
        Dates after;
    };
    // Toggling makes all the given days non-working unless every one already is, in which case all
    // of them become working. The result stays sorted.
    const Case cases[] = {
        { "working days become non-working, sorted in", { march (9), march (8) }, { march (4), march (8), march (9), march (20) } },
        { "partly non-working: all become non-working", { march (3), march (4), march (5) },
          { march (3), march (4), march (5), march (20) } },
        { "all non-working: they become working", { march (20), march (4) }, {} },
        { "no days: nothing changes", {}, { march (4), march (20) } },
        { "an invalid day is never listed", { {}, march (6) }, { march (4), march (6), march (20) } },
    };

    for (const auto& c : cases)
    {
        const auto toggled = withDaysToggled (calendar, c.days);
        EXPECT_EQ (toggled.nonWorkingDays, c.after) << c.name;
        EXPECT_EQ (toggled.startDate, calendar.startDate);
        EXPECT_EQ (toggled.deadline, calendar.deadline);
    }

    // An empty list never counts as all non-working. Neither does a day the calendar does not
    // list.
    EXPECT_FALSE (allNonWorking (calendar, {}));
    EXPECT_FALSE (allNonWorking (ScheduleCalendar {}, { march (4) }));
    EXPECT_TRUE (allNonWorking (calendar, { march (4), march (20) }));
}

TEST (WorkingDays, ClearingKeepsTheDaysOutsideTheRange)
{
    ScheduleCalendar calendar;
    calendar.startDate = march (3);
    calendar.deadline = march (14);
    // The range ends, the 3rd and 14th, are removed too. The two copies of the 20th come out as
    // one.
    calendar.nonWorkingDays = { march (1), march (3), march (8), march (14), march (20), march (20) };

    EXPECT_EQ (withoutNonWorkingDaysInRange (calendar).nonWorkingDays, (Dates { march (1), march (20) }));
}

TEST (CueBlockList, ValidBlocksOfTheCueSortedByStartThenEnd)
{
    ProjectData project;
    project.scheduleAssignments = {
        { CueId ("a"), march (10), march (12) },
        { CueId ("b"), march (1), march (2) },      // another cue
        { CueId ("a"), march (3), march (7) },
        { CueId ("a"), march (3), march (5) },
        { CueId ("a"), march (9), march (8) },      // end before start
        { CueId ("a"), { 2025, 2, 30 }, march (8) }, // no such day
        { CueId ("A"), march (20), march (21) },    // ids are compared byte for byte
    };

    // The result points into scheduleAssignments: index 3 (3rd–5th), then 2 (3rd–7th), then 0
    // (10th–12th). Blocks of other ids, blocks with reversed ends and blocks with impossible dates
    // are all left out.
    const auto blocks = cueBlocksInOrder (project, CueId ("a"));
    ASSERT_EQ (blocks.size(), 3u);
    EXPECT_EQ (blocks[0], &project.scheduleAssignments[3]);
    EXPECT_EQ (blocks[1], &project.scheduleAssignments[2]);
    EXPECT_EQ (blocks[2], &project.scheduleAssignments[0]);

    // An empty id matches no block.
    EXPECT_TRUE (cueBlocksInOrder (project, CueId()).empty());

    // Overlap against the blocks 3-5, 3-7 and 10-12 with the last one skipped.
    EXPECT_FALSE (overlapsAnotherBlock (blocks, 2, march (8), march (9)));   // touches 3-7 only
    EXPECT_TRUE (overlapsAnotherBlock (blocks, 2, march (7), march (9)));    // shares 7 March
    EXPECT_FALSE (overlapsAnotherBlock (blocks, 2, march (10), march (12))); // the skipped block itself
    // With the 3rd–5th block skipped, the 1st–3rd still meets the 3rd–7th block on the 3rd.
    EXPECT_TRUE (overlapsAnotherBlock (blocks, 0, march (1), march (3)));
}
} // namespace
} // namespace vellumar
