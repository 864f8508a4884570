/*
 * Checks the calendar types of the schedule model. ScheduleCalendar keeps its non-working days
 * through addNonWorkingDay, removeNonWorkingDay and setNonWorkingDays, answers range queries
 * through nonWorkingDaysBetween and hasValidRange, and feeds projectCalendarDates.
 * ScheduleAssignment and CueId are checked for validity, exact comparison and move behaviour.
 * Several tests write nonWorkingDays directly to store unsorted, repeated or impossible entries
 * that the adder would refuse, so the readers are shown to cope with them.
 */
#include "project/ProjectData.h"
#include "project/ScheduleAssignment.h"
#include "project/ScheduleCalendar.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using Dates = std::vector<CalendarDate>;

TEST (ScheduleCalendar, AddNonWorkingDayKeepsTheListSortedAndUnique)
{
    ScheduleCalendar calendar;
    // Added out of date order on purpose; the getter must still return them sorted.
    calendar.addNonWorkingDay ({ 2024, 3, 9 });
    calendar.addNonWorkingDay ({ 2024, 3, 2 });
    calendar.addNonWorkingDay ({ 2024, 3, 5 });
    EXPECT_EQ (calendar.getNonWorkingDays(), (Dates { { 2024, 3, 2 }, { 2024, 3, 5 }, { 2024, 3, 9 } }));

    // Snapshot taken so the following adds can be shown to change nothing: a repeat, 29 February
    // in a non-leap year, an all-zero date and a year past 9999 all leave the list as it was.
    const Dates before = calendar.nonWorkingDays;
    calendar.addNonWorkingDay ({ 2024, 3, 5 });
    calendar.addNonWorkingDay ({ 2023, 2, 29 });
    calendar.addNonWorkingDay ({ 0, 0, 0 });
    calendar.addNonWorkingDay ({ 10000, 1, 1 });
    EXPECT_EQ (calendar.nonWorkingDays, before);

    // Only a listed day matches; the day after a listed one does not.
    EXPECT_TRUE (calendar.isNonWorkingDay ({ 2024, 3, 5 }));
    EXPECT_FALSE (calendar.isNonWorkingDay ({ 2024, 3, 6 }));
}

TEST (ScheduleCalendar, RemoveNonWorkingDayRemovesEveryOccurrence)
{
    ScheduleCalendar calendar;
    // Stored directly, so the duplicate is not dropped.
    calendar.nonWorkingDays = { { 2024, 3, 1 }, { 2024, 3, 5 }, { 2024, 3, 5 }, { 2024, 3, 7 } };

    // Both copies of the repeated day go, not just the first one found.
    calendar.removeNonWorkingDay ({ 2024, 3, 5 });
    EXPECT_EQ (calendar.nonWorkingDays, (Dates { { 2024, 3, 1 }, { 2024, 3, 7 } }));

    // Removing a day that is not listed leaves the list unchanged.
    calendar.removeNonWorkingDay ({ 2024, 3, 6 });
    EXPECT_EQ (calendar.nonWorkingDays, (Dates { { 2024, 3, 1 }, { 2024, 3, 7 } }));
}

TEST (ScheduleCalendar, SetNonWorkingDaysSortsAndDropsRepeatsButKeepsInvalidDates)
{
    ScheduleCalendar calendar;
    calendar.setNonWorkingDays ({ { 2024, 3, 5 }, { 2024, 3, 1 }, { 2024, 3, 5 } });
    EXPECT_EQ (calendar.nonWorkingDays, (Dates { { 2024, 3, 1 }, { 2024, 3, 5 } }));

    // Unlike addNonWorkingDay, the setter keeps impossible and all-zero dates and only sorts and
    // collapses repeats, so the zero date sorts first and 30 February sorts before 5 March.
    calendar.setNonWorkingDays ({ { 2024, 3, 5 }, { 0, 0, 0 }, { 2024, 2, 30 }, { 0, 0, 0 } });
    EXPECT_EQ (calendar.nonWorkingDays, (Dates { { 0, 0, 0 }, { 2024, 2, 30 }, { 2024, 3, 5 } }));

    // An empty input clears the list.
    calendar.setNonWorkingDays ({});
    EXPECT_TRUE (calendar.nonWorkingDays.empty());
}

TEST (ScheduleCalendar, NonWorkingDaysBetweenAreValidOrderedAndUnique)
{
    ScheduleCalendar calendar;
    // Stored directly: unsorted, repeated, impossible and empty dates.
    calendar.nonWorkingDays = { { 2024, 3, 9 }, { 2024, 2, 30 }, { 2024, 3, 2 }, { 2024, 3, 9 }, { 0, 0, 0 }, { 2024, 4, 1 } };

    // Each case is an inclusive range and the days expected from it.
    struct Case { CalendarDate first; CalendarDate last; Dates expected; };
    // From the stored list, February to March yields only 2 and 9 March: 30 February and the zero
    // date are dropped and the repeated 9 March comes back once. A reversed, impossible or empty
    // bound gives no days at all, and the widest storable range also picks up 1 April.
    const Case cases[] = {
        { { 2024, 2, 1 }, { 2024, 3, 31 }, { { 2024, 3, 2 }, { 2024, 3, 9 } } },
        { { 2024, 3, 9 }, { 2024, 3, 9 }, { { 2024, 3, 9 } } },
        { { 2024, 3, 3 }, { 2024, 3, 8 }, {} },
        { { 2024, 3, 10 }, { 2024, 3, 2 }, {} },    // last before first
        { { 2023, 2, 29 }, { 2024, 3, 31 }, {} },   // impossible first
        { { 2024, 3, 1 }, {}, {} },
        { { 1, 1, 1 }, { 9999, 12, 31 }, { { 2024, 3, 2 }, { 2024, 3, 9 }, { 2024, 4, 1 } } },
    };

    // The streamed bounds name the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ (calendar.nonWorkingDaysBetween (c.first, c.last), c.expected)
            << formatIsoDate (c.first) << " to " << formatIsoDate (c.last);
}

TEST (ScheduleCalendar, RangeValidity)
{
    struct Case { CalendarDate start; CalendarDate deadline; bool valid; };
    // A range is valid only when both dates are real and the deadline is not before the start;
    // equal dates form a one-day range.
    const Case cases[] = {
        { { 2024, 3, 1 }, { 2024, 6, 30 }, true },
        { { 2024, 3, 1 }, { 2024, 3, 1 }, true },
        { { 2024, 3, 2 }, { 2024, 3, 1 }, false },
        { { 2024, 3, 1 }, { 0, 0, 0 }, false },
        { { 0, 0, 0 }, { 2024, 3, 1 }, false },
        { { 2024, 3, 1 }, { 2024, 2, 30 }, false },
    };

    for (const auto& c : cases)
    {
        ScheduleCalendar calendar;
        // The setters store invalid dates as given, as the getter checks below show.
        calendar.setStartDate (c.start);
        calendar.setDeadline (c.deadline);
        EXPECT_EQ (calendar.getStartDate(), c.start);
        EXPECT_EQ (calendar.getDeadline(), c.deadline);
        EXPECT_EQ (calendar.hasValidRange(), c.valid) << formatIsoDate (c.start) << " " << formatIsoDate (c.deadline);

        // projectCalendarDates must list exactly what datesInRange gives for the calendar's range,
        // and nothing when the range is invalid.
        ProjectData project;
        project.scheduleCalendar = calendar;
        EXPECT_EQ (projectCalendarDates (project), datesInRange (c.start, c.deadline));
        EXPECT_EQ (projectCalendarDates (project).empty(), ! c.valid);
    }

    // 2024 is a leap year, so 27 February to 1 March spans four days, including 29 February.
    ProjectData project;
    project.scheduleCalendar.startDate = { 2024, 2, 27 };
    project.scheduleCalendar.deadline = { 2024, 3, 1 };
    project.scheduleCalendar.nonWorkingDays = { { 2024, 2, 28 } }; // listed days still belong to the range
    EXPECT_EQ (projectCalendarDates (project),
               (Dates { { 2024, 2, 27 }, { 2024, 2, 28 }, { 2024, 2, 29 }, { 2024, 3, 1 } }));
}

TEST (ScheduleAssignment, BlockValidity)
{
    struct Case { const char* what; ScheduleAssignment block; bool valid; };
    // A block is valid when its id is non-empty (a single blank counts) and its two dates are
    // real, storable and not reversed; one-day blocks are allowed.
    const Case cases[] = {
        { "one day", { CueId ("cue-1"), { 2024, 3, 4 }, { 2024, 3, 4 } }, true },
        { "several days", { CueId ("cue-1"), { 2024, 2, 28 }, { 2024, 3, 2 } }, true },
        { "white space id", { CueId (" "), { 2024, 3, 4 }, { 2024, 3, 4 } }, true },
        { "empty id", { CueId (""), { 2024, 3, 4 }, { 2024, 3, 4 } }, false },
        { "end before start", { CueId ("cue-1"), { 2024, 3, 4 }, { 2024, 3, 3 } }, false },
        { "missing start", { CueId ("cue-1"), { 0, 0, 0 }, { 2024, 3, 3 } }, false },
        { "impossible end", { CueId ("cue-1"), { 2024, 2, 1 }, { 2024, 2, 30 } }, false },
        { "unstorable end", { CueId ("cue-1"), { 9999, 12, 31 }, { 10000, 1, 1 } }, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.block.isValid(), c.valid) << c.what;
}

TEST (CueId, ComparesTextExactly)
{
    // Comparison is byte for byte: case and leading or trailing blanks all make ids differ.
    EXPECT_EQ (CueId ("cue-a"), CueId ("cue-a"));
    EXPECT_FALSE (CueId ("cue-a") == CueId ("CUE-A"));
    EXPECT_FALSE (CueId ("cue-a") == CueId ("cue-a "));
    EXPECT_TRUE (CueId ("cue-a") != CueId (" cue-a"));
    // The three-byte text with an embedded zero must not equal its first byte alone, so the id
    // keeps its full length rather than stopping at the zero.
    EXPECT_FALSE (CueId (std::string ("a\0b", 3)) == CueId ("a"));
    // Escaped bytes come back from text() exactly as given.
    EXPECT_EQ (CueId ("cue-\xC3\xA9").text(), "cue-\xC3\xA9");

    // A default id and an empty id are both invalid; a single blank is valid.
    EXPECT_FALSE (CueId().isValid());
    EXPECT_FALSE (CueId ("").isValid());
    EXPECT_TRUE (CueId (" ").isValid());
}

TEST (CueId, TakesItsTextOverAndMovesLeaveTheSourceEmpty)
{
    std::string text = "cue-0123456789abcdef0123456789abcdef";
    // Built from a moved string, the id takes the text and the test expects the source string to
    // be left empty.
    CueId id (std::move (text));
    EXPECT_TRUE (text.empty());
    EXPECT_EQ (id.text(), "cue-0123456789abcdef0123456789abcdef");

    CueId copy = id;
    EXPECT_EQ (copy, id);

    // A moved-from id is expected to be empty and therefore invalid.
    CueId moved (std::move (id));
    EXPECT_TRUE (id.text().empty());
    EXPECT_FALSE (id.isValid());
    EXPECT_EQ (moved, copy);

    CueId assigned;
    assigned = std::move (moved);
    EXPECT_TRUE (moved.text().empty());
    EXPECT_EQ (assigned, copy);

    // Self move-assignment through a reference must leave the value intact.
    auto& alias = assigned;
    assigned = std::move (alias);
    EXPECT_EQ (assigned, copy);
}
} // namespace
} // namespace vellumar
