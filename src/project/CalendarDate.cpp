/*
 * Handles calendar dates as plain year, month and day triples: checks them, reads and writes them
 * as "YYYY-MM-DD", and converts them to and from a count of days since 1970-01-01. Stepping and
 * ranges go through that count: nextDate converts to days, adds one and converts back, and
 * datesInRange walks with nextDate. Conversions use 64-bit intermediates, and daysSinceEpoch
 * clamps its result into 32 bits.
 */
#include "project/CalendarDate.h"

#include "common/Rounding.h"

#include <cstdio>

namespace vellumar
{
namespace
{
bool isCWhiteSpace (char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a short piece the way atoi does: leading white space, one optional
// sign, then digits up to the first other byte; no digits read as 0. The
// pieces are at most four bytes long, so the value cannot overflow.
std::int32_t readDecimalPiece (const std::string& text, std::size_t begin, std::size_t length) noexcept
{
    const std::size_t end = begin + length;
    std::size_t i = begin;

    while (i < end && isCWhiteSpace (text[i]))
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }

    std::int32_t value = 0;
    // Stops at the first byte that is not a digit, so "7x" reads as 7.
    while (i < end && text[i] >= '0' && text[i] <= '9')
    {
        value = value * 10 + (text[i] - '0');
        ++i;
    }

    return negative ? -value : value;
}

// Day count from 1970-01-01 in 64-bit arithmetic: for any 32-bit inputs every
// intermediate value stays far inside the 64-bit range.
std::int64_t daysSinceEpoch64 (std::int64_t y, std::int64_t m, std::int64_t d) noexcept
{
    // The year is taken to begin on 1 March, so January and February count toward the previous
    // year and a leap day falls at the end of that year.
    if (m == 1 || m == 2)
        y -= 1;

    // Rounds the era toward minus infinity for negative years; one 400-year Gregorian era holds
    // 146097 days.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March: March 1 is 0, January 1 is 306, February 1 is 337.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 puts 1970-01-01 at 0: that date gives era 4 and doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}
} // namespace

bool isLeapYear (std::int32_t year) noexcept
{
    // 2000 and 2024 are leap years; 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t daysInMonth (std::int32_t year, std::int32_t month) noexcept
{
    switch (month)
    {
        case 2:
            return isLeapYear (year) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        default:
            // Month 0 or 13 gives 0, so isValidDate rejects every day in it.
            return 0;
    }
}

bool isValidDate (const CalendarDate& date) noexcept
{
    return date.year >= minimumCalendarYear
        && date.year <= maximumCalendarYear
        && date.month >= 1 && date.month <= 12
        && date.day >= 1 && date.day <= daysInMonth (date.year, date.month);
}

CalendarDate parseIsoDate (const std::string& text)
{
    // Only the length and the two dashes are checked here; the digits are left to readDecimalPiece
    // and isValidDate, so "2023-02-29" fails on its day.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};

    const CalendarDate date { readDecimalPiece (text, 0, 4),
                              readDecimalPiece (text, 5, 2),
                              readDecimalPiece (text, 8, 2) };
    return isValidDate (date) ? date : CalendarDate {};
}

std::string formatIsoDate (const CalendarDate& date)
{
    // 48 bytes hold the widest output: three signed 32-bit values of at most 11 characters each,
    // two dashes and the terminator make 36.
    char buffer[48];
    const int length = std::snprintf (buffer, sizeof (buffer), "%04d-%02d-%02d",
                                      static_cast<int> (date.year),
                                      static_cast<int> (date.month),
                                      static_cast<int> (date.day));
    return std::string (buffer, static_cast<std::size_t> (length));
}

std::int32_t daysSinceEpoch (std::int32_t year, std::int32_t month, std::int32_t day) noexcept
{
    return saturateToInt32 (daysSinceEpoch64 (year, month, day));
}

std::int32_t daysSinceEpoch (const CalendarDate& date) noexcept
{
    return daysSinceEpoch (date.year, date.month, date.day);
}

CalendarDate dateFromDays (std::int32_t daysSince1970) noexcept
{
    // Day 0 traces as z 719468, era 4, doe 135080, yoe 369, doy 306, mp 10, giving day 1, month 1,
    // year 1970.
    const std::int64_t z = static_cast<std::int64_t> (daysSince1970) + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    // |year| stays below six million for any 32-bit day count.
    return { static_cast<std::int32_t> (year), static_cast<std::int32_t> (month), static_cast<std::int32_t> (day) };
}

CalendarDate nextDate (const CalendarDate& date) noexcept
{
    if (! isValidDate (date))
        return {};

    // The day after 9999-12-31 comes back as 10000-01-01, which is not valid, so a further
    // nextDate gives {0, 0, 0}.
    return dateFromDays (daysSinceEpoch (date) + 1);
}

std::vector<CalendarDate> datesInRange (const CalendarDate& first, const CalendarDate& last)
{
    std::vector<CalendarDate> dates;

    const std::int32_t span = daysBetween (first, last);
    if (span < 0)
        return dates;

    // span + 1 entries: 2024-02-28 to 2024-03-01 is a span of 2 and gives three dates.
    dates.reserve (static_cast<std::size_t> (span) + 1);
    // Ends once current passes last; invalid inputs never reach the loop because daysBetween
    // returns -1 for them.
    for (CalendarDate current = first; current <= last; current = nextDate (current))
        dates.push_back (current);

    return dates;
}

std::int32_t daysBetween (const CalendarDate& from, const CalendarDate& to) noexcept
{
    // Equal dates give 0, not -1.
    if (! isValidDate (from) || ! isValidDate (to) || to < from)
        return -1;

    return daysSinceEpoch (to) - daysSinceEpoch (from);
}
} // namespace vellumar
