#include "project/DisplayDate.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (DisplayDate, FormatPadsTheYearToFourDigitsAndLeavesInvalidDatesEmpty)
{
    EXPECT_EQ (formatDisplayDate ({ 2025, 3, 5 }), "05-03-2025");
    EXPECT_EQ (formatDisplayDate ({ 999, 12, 31 }), "31-12-0999");
    EXPECT_EQ (formatDisplayDate ({}), "");
    EXPECT_EQ (formatDisplayDate ({ 2025, 2, 30 }), "");

    // What the screen writes it reads back.
    for (const CalendarDate date : { CalendarDate { 1, 1, 1 }, CalendarDate { 2024, 2, 29 }, CalendarDate { 9999, 12, 31 } })
        EXPECT_EQ (parseDisplayDate (formatDisplayDate (date)), date);
}

TEST (DisplayDate, ParseTakesExactlyDayMonthYearOfAValidDate)
{
    struct Case
    {
        const char* text;
        CalendarDate date;
    };
    const Case cases[] = {
        { "05-03-2025", { 2025, 3, 5 } },
        { "  05-03-2025\t", { 2025, 3, 5 } },
        { "29-02-2024", { 2024, 2, 29 } },
        { "01-01-0999", { 999, 1, 1 } },
        { "+5-03-2025", { 2025, 3, 5 } },  // each part is read as atoi reads it
        { "05- 3-2025", { 2025, 3, 5 } },
        { "5-3-2025", {} },
        { "2025-03-05", {} },
        { "05/03/2025", {} },
        { "31-02-2025", {} },  // no such day
        { "29-02-2025", {} },
        { "00-03-2025", {} },
        { "05-13-2025", {} },
        { "05-03-0000", {} },
        { "-5-03-2025", {} },
        { "05-03-20x5", { 20, 3, 5 } }, // the year stops at the first non-digit
        { "05-03-20-5", {} },           // but a dash in it is a fourth piece
        { "05-03-25", {} },
        { "", {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (parseDisplayDate (c.text), c.date) << '"' << c.text << '"';
}

TEST (DisplayDate, LenientReadingTakesThreePiecesEachWithABound)
{
    const struct
    {
        const char* text;
        CalendarDate date;
    } cases[] = {
        { "03-02-2025", { 2025, 2, 3 } },
        { "3-2-2025", { 2025, 2, 3 } },
        { "  3-2-2025\t", { 2025, 2, 3 } },
        { " 3- +2- 2025x", { 2025, 2, 3 } },       // white space, a sign, trailing letters
        { "2025-02-03", { 3, 2, 2025 } },          // read as given; the block check refuses it
        { "aa-bb-cc", { 0, 0, 0 } },
        { "--", { 0, 0, 0 } },                     // three empty pieces
        { "03-02", { 0, 0, 0 } },
        { "03-02-2025-1", { 0, 0, 0 } },
        { "-3-2-2025", { 0, 0, 0 } },              // a leading dash makes four pieces
        { "", { 0, 0, 0 } },
        { "3-2-2147483647", { 2147483647, 2, 3 } },
        { "3-2-2147483648", { 2147483647, 2, 3 } }, // beyond an int: its end, never a date
        { "99999999999999999999-2-2025", { 2025, 2, 2147483647 } },
    };

    for (const auto& c : cases)
    {
        const auto date = parseDayMonthYear (c.text);
        EXPECT_TRUE (date.year == c.date.year && date.month == c.date.month && date.day == c.date.day)
            << c.text << " gave " << date.year << "/" << date.month << "/" << date.day;
    }
}
} // namespace
} // namespace vellumar
