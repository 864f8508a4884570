/*
 * Tests the calendar date helpers: leap years, month lengths, validity, ordering, conversion to
 * and from a signed day count where 1970-01-01 is day 0, stepping, ranges, day differences and ISO
 * text. Validity limits years to 1 through 9999 so every valid date fits the four-digit text form.
 * Invalid input never throws; it gives the all-zero date, an empty vector, a zero month length or
 * -1, depending on the call. One test walks every valid day, tying nextDate, daysSinceEpoch,
 * dateFromDays, formatIsoDate and parseIsoDate to each other.
 */
#include "project/CalendarDate.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
// The 32-bit limits feed years, months, days and day counts that would overflow naive arithmetic.
constexpr auto intMax = std::numeric_limits<std::int32_t>::max();
constexpr auto intMin = std::numeric_limits<std::int32_t>::min();

// Year 0 and negative years follow the same rule as positive ones, so -4 and -400 are leap while
// -100 is not; a remainder that kept the sign of a negative year would still have to compare equal
// to zero for this to hold.
TEST (CalendarDate, LeapYearsUseSignedRemainders)
{
    struct Case { std::int32_t year; bool leap; };
    const Case cases[] = {
        { 2024, true }, { 2000, true }, { 1600, true }, { 4, true },
        { 2023, false }, { 1900, false }, { 2100, false }, { 1, false },
        { 0, true }, { -4, true }, { -100, false }, { -400, true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isLeapYear (c.year), c.leap) << c.year;
}

TEST (CalendarDate, DaysInMonthCoversEveryMonthAndRejectsOthers)
{
    const std::int32_t common[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

    for (std::int32_t month = 1; month <= 12; ++month)
    {
        EXPECT_EQ (daysInMonth (2023, month), common[month - 1]) << month;
        // Only February differs between a common and a leap year: 28 in 2023, 29 in 2024.
        EXPECT_EQ (daysInMonth (2024, month), month == 2 ? 29 : common[month - 1]) << month;
    }

    // A month outside 1 to 12, including negative, yields 0 rather than a length.
    EXPECT_EQ (daysInMonth (2024, 0), 0);
    EXPECT_EQ (daysInMonth (2024, 13), 0);
    EXPECT_EQ (daysInMonth (2024, -1), 0);
}

// A date is valid only when the year lies in 1 to 9999, the month in 1 to 12, and the day in 1 to
// that month's length.
TEST (CalendarDate, Validity)
{
    struct Case { CalendarDate date; bool valid; };
    const Case cases[] = {
        { { 2024, 2, 29 }, true },
        { { 2000, 2, 29 }, true },
        { { 2023, 2, 28 }, true },
        { { 2024, 1, 31 }, true },
        { { 2024, 4, 30 }, true },
        { { 2024, 12, 31 }, true },
        { { 1, 1, 1 }, true },
        { { 9999, 12, 31 }, true },
        { { 2023, 2, 29 }, false },
        { { 1900, 2, 29 }, false },
        { { 2024, 4, 31 }, false },
        { { 2024, 6, 31 }, false },
        { { 2024, 1, 32 }, false },
        { { 2024, 13, 1 }, false },
        { { 2024, 0, 1 }, false },
        { { 2024, 1, 0 }, false },
        { { 2024, 1, -1 }, false },
        { { 0, 1, 1 }, false },
        { { -2024, 1, 1 }, false },
        { { 0, 0, 0 }, false },
        // A year that the four-digit file form cannot hold would make the
        // project impossible to save and reopen.
        { { 10000, 1, 1 }, false },
        { { intMax, 12, 31 }, false },
        { { intMin, 1, 1 }, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isValidDate (c.date), c.valid) << formatIsoDate (c.date);
}

// Comparison looks at year, then month, then day, with no validity check, so { -5, 13, 40 } sorts
// first and { 2024, 2, 30 } sorts after the leap day.
TEST (CalendarDate, OrderIsLexicographicWhetherValidOrNot)
{
    const CalendarDate ascending[] = {
        { -5, 13, 40 }, { 0, 0, 0 }, { 1, 1, 1 }, { 2023, 12, 31 }, { 2024, 1, 31 },
        { 2024, 2, 1 }, { 2024, 2, 29 }, { 2024, 2, 30 }, { 2024, 10, 1 }, { 10000, 1, 1 },
    };

    // Every ordered pair is checked, so each operator must agree with the index order for all 100
    // combinations.
    for (std::size_t i = 0; i < std::size (ascending); ++i)
    {
        for (std::size_t j = 0; j < std::size (ascending); ++j)
        {
            EXPECT_EQ (ascending[i] < ascending[j], i < j) << i << " " << j;
            EXPECT_EQ (ascending[i] <= ascending[j], i <= j) << i << " " << j;
            EXPECT_EQ (ascending[i] > ascending[j], i > j) << i << " " << j;
            EXPECT_EQ (ascending[i] == ascending[j], i == j) << i << " " << j;
            EXPECT_EQ (ascending[i] != ascending[j], i != j) << i << " " << j;
        }
    }
}

// Dates before 1970 give negative counts. For 2024-01-01: 54 years of 365 days is 19710, plus 13
// leap days from 1972 to 2020, gives 19723.
TEST (CalendarDate, EpochDaysBeforeAndAfter1970)
{
    struct Case { CalendarDate date; std::int32_t days; };
    const Case cases[] = {
        { { 1, 1, 1 }, -719162 },
        { { 1, 12, 31 }, -718798 },
        { { 4, 2, 29 }, -718008 },
        { { 1600, 2, 29 }, -135081 },
        { { 1899, 12, 31 }, -25568 },
        { { 1900, 3, 1 }, -25508 },
        { { 1969, 12, 31 }, -1 },
        { { 1970, 1, 1 }, 0 },
        { { 2000, 2, 29 }, 11016 },
        { { 2000, 3, 1 }, 11017 },
        { { 2024, 1, 1 }, 19723 },
        { { 2038, 1, 19 }, 24855 },
        { { 9999, 12, 31 }, 2932896 },
    };

    for (const auto& c : cases)
    {
        const auto text = formatIsoDate (c.date);
        // The three-argument and date overloads must agree, and dateFromDays must invert both.
        EXPECT_EQ (daysSinceEpoch (c.date.year, c.date.month, c.date.day), c.days) << text;
        EXPECT_EQ (daysSinceEpoch (c.date), c.days) << text;
        EXPECT_EQ (dateFromDays (c.days), c.date) << text;
    }
}

// Walks 3652059 days from 0001-01-01 to 9999-12-31; ASSERT stops at the first mismatch so one slip
// does not flood the output.
TEST (CalendarDate, EveryStorableDayCountsOnByOneAndRoundTrips)
{
    CalendarDate date { 1, 1, 1 };
    std::int32_t expectedDays = daysSinceEpoch (date);

    while (isValidDate (date))
    {
        ASSERT_EQ (daysSinceEpoch (date), expectedDays) << formatIsoDate (date);
        ASSERT_EQ (dateFromDays (expectedDays), date) << expectedDays;

        // The text form is exercised on a sample to keep the walk quick.
        if (date.day == 1 || date.day == daysInMonth (date.year, date.month))
        {
            // First and last days of each month cover the zero-padding and month-boundary cases of
            // the text form.
            ASSERT_EQ (parseIsoDate (formatIsoDate (date)), date) << formatIsoDate (date);
        }

        // nextDate of 9999-12-31 returns 10000-01-01, which fails isValidDate and ends the loop.
        date = nextDate (date);
        ++expectedDays;
    }

    // The walk ends past the last storable day; the day counts at both ends
    // are checked against their known values above.
    EXPECT_EQ (date, (CalendarDate { 10000, 1, 1 }));
}

// The expected results sit exactly at the 32-bit limits, so out-of-range inputs must clamp rather
// than wrap around.
TEST (CalendarDate, ExtremeInputsDoNotOverflow)
{
    EXPECT_EQ (daysSinceEpoch (intMax, 12, 31), intMax);
    EXPECT_EQ (daysSinceEpoch (intMin, 1, 1), intMin);
    EXPECT_EQ (daysSinceEpoch (intMax, intMax, intMax), intMax);
    EXPECT_EQ (daysSinceEpoch (intMin, intMin, intMin), intMin);

    // Every day count has a date, and it counts back to the same number.
    for (const std::int32_t days : { intMax, intMax - 1, intMin, intMin + 1 })
    {
        // Even for the extreme counts the returned month and day must be in range, and the date
        // must convert back to the same count.
        const CalendarDate date = dateFromDays (days);
        EXPECT_GE (date.month, 1);
        EXPECT_LE (date.month, 12);
        EXPECT_GE (date.day, 1);
        EXPECT_LE (date.day, daysInMonth (date.year, date.month));
        EXPECT_EQ (daysSinceEpoch (date), days) << formatIsoDate (date);
    }

    // About 2147483647 / 365.2425, roughly 5.88 million years, so the year lies far outside the
    // valid range in either direction.
    EXPECT_GT (dateFromDays (intMax).year, 5000000);
    EXPECT_LT (dateFromDays (intMin).year, -5000000);
}

// An invalid input, and a valid one with no representable successor, both return the all-zero
// date.
TEST (CalendarDate, NextDate)
{
    struct Case { CalendarDate date; CalendarDate next; };
    const Case cases[] = {
        { { 2024, 2, 28 }, { 2024, 2, 29 } },
        { { 2024, 2, 29 }, { 2024, 3, 1 } },
        { { 2023, 2, 28 }, { 2023, 3, 1 } },
        { { 2023, 12, 31 }, { 2024, 1, 1 } },
        { { 2024, 4, 30 }, { 2024, 5, 1 } },
        { { 1969, 12, 31 }, { 1970, 1, 1 } },
        // The day after the last storable one exists but is itself not valid.
        { { 9999, 12, 31 }, { 10000, 1, 1 } },
        { { 0, 0, 0 }, { 0, 0, 0 } },
        { { 2023, 2, 29 }, { 0, 0, 0 } },
        { { intMax, 12, 31 }, { 0, 0, 0 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (nextDate (c.date), c.next) << formatIsoDate (c.date);
}

// Both ends are included; the result is empty when the start is after the end or either end is
// invalid.
TEST (CalendarDate, DatesInRange)
{
    EXPECT_EQ (datesInRange ({ 2024, 1, 30 }, { 2024, 2, 2 }),
               (std::vector<CalendarDate> { { 2024, 1, 30 }, { 2024, 1, 31 }, { 2024, 2, 1 }, { 2024, 2, 2 } }));
    // The leap day makes 28 February to 1 March three dates long.
    EXPECT_EQ (datesInRange ({ 2024, 2, 28 }, { 2024, 3, 1 }).size(), 3u);
    EXPECT_EQ (datesInRange ({ 2024, 5, 5 }, { 2024, 5, 5 }), (std::vector<CalendarDate> { { 2024, 5, 5 } }));
    EXPECT_EQ (datesInRange ({ 9999, 12, 30 }, { 9999, 12, 31 }).size(), 2u);

    EXPECT_TRUE (datesInRange ({ 2024, 2, 2 }, { 2024, 1, 30 }).empty());
    EXPECT_TRUE (datesInRange ({ 0, 0, 0 }, { 2024, 1, 30 }).empty());
    EXPECT_TRUE (datesInRange ({ 2024, 1, 30 }, { 2024, 2, 30 }).empty());
    // The end 10000-01-02 is invalid, so the whole range is refused even though its start is
    // valid.
    EXPECT_TRUE (datesInRange ({ 9999, 12, 31 }, { 10000, 1, 2 }).empty());
}

// The result is the day count of the end minus the start, so equal dates give 0; a reversed pair
// or an invalid end gives -1. The full span is 2932896 - (-719162) = 3652058.
TEST (CalendarDate, DaysBetween)
{
    struct Case { CalendarDate from; CalendarDate to; std::int32_t days; };
    const Case cases[] = {
        { { 2024, 1, 1 }, { 2024, 12, 31 }, 365 },
        { { 2023, 1, 1 }, { 2023, 12, 31 }, 364 },
        { { 2024, 3, 3 }, { 2024, 3, 3 }, 0 },
        { { 1969, 12, 31 }, { 1970, 1, 2 }, 2 },
        { { 1, 1, 1 }, { 9999, 12, 31 }, 3652058 },
        { { 2024, 12, 31 }, { 2024, 1, 1 }, -1 },
        { { 0, 0, 0 }, { 2024, 1, 1 }, -1 },
        { { 2024, 1, 1 }, { 2024, 2, 30 }, -1 },
        { { 2024, 1, 1 }, { intMax, 1, 1 }, -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (daysBetween (c.from, c.to), c.days) << formatIsoDate (c.from) << " " << formatIsoDate (c.to);
}

// A string of the wrong length is refused even when its pieces read as a valid date, as the
// trailing blank, the one-digit month and the five-digit year show.
TEST (CalendarDate, IsoTextParsing)
{
    struct Case { const char* text; CalendarDate date; };
    const Case cases[] = {
        { "2024-02-29", { 2024, 2, 29 } },
        { "0001-01-01", { 1, 1, 1 } },
        { "9999-12-31", { 9999, 12, 31 } },
        { "1969-12-31", { 1969, 12, 31 } },
        // Each piece reads like atoi: white space and a sign before the
        // digits, and reading stops at the first other byte.
        { " 999-01-01", { 999, 1, 1 } },
        { "+999-01-01", { 999, 1, 1 } },
        { "2024-02-2x", { 2024, 2, 2 } },
        { "2023-02-29", { 0, 0, 0 } },
        { "2024-2-29", { 0, 0, 0 } },
        { "2024/02/29", { 0, 0, 0 } },
        { "0000-00-00", { 0, 0, 0 } },
        { "2024-13-01", { 0, 0, 0 } },
        { "-001-01-01", { 0, 0, 0 } },
        { "10000-01-01", { 0, 0, 0 } },
        { "2024-02-29 ", { 0, 0, 0 } },
        { "abcd-ef-gh", { 0, 0, 0 } },
        { "", { 0, 0, 0 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (parseIsoDate (c.text), c.date) << '"' << c.text << '"';
}

// Fields are zero-padded to four year digits and two month and day digits; wider values are
// written in full, so out-of-range fields still produce text.
TEST (CalendarDate, IsoTextFormatting)
{
    struct Case { CalendarDate date; const char* text; };
    const Case cases[] = {
        { { 2024, 2, 29 }, "2024-02-29" },
        { { 5, 3, 7 }, "0005-03-07" },
        { { 999, 12, 31 }, "0999-12-31" },
        { { 0, 0, 0 }, "0000-00-00" },
        { { 12345, 1, 1 }, "12345-01-01" },
        { { 2024, 100, 100 }, "2024-100-100" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatIsoDate (c.date), c.text);

    // Whatever is valid can be written and read back; nothing else reads back
    // as a date.
    EXPECT_EQ (parseIsoDate (formatIsoDate ({ 0, 0, 0 })), (CalendarDate {}));
    // 12345-01-01 formats but is too long to parse, so it reads back as the all-zero date.
    EXPECT_EQ (parseIsoDate (formatIsoDate ({ 12345, 1, 1 })), (CalendarDate {}));
    // Even the most negative fields must format without failing.
    EXPECT_FALSE (formatIsoDate ({ intMin, intMin, intMin }).empty());
}
} // namespace
} // namespace vellumar
