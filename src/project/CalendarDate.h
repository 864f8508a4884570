#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellumar
{
// A plain calendar day without time or time zone. {0, 0, 0} stands for "no
// date" and is never valid.
struct CalendarDate
{
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;

    // Lexicographic by year, month, day, whether the date is valid or not.
    friend auto operator<=> (const CalendarDate&, const CalendarDate&) = default;
};

// Dates are written in files as four-digit years, so no later year can be
// stored and read back; validity is bounded to what the file form can hold.
inline constexpr std::int32_t minimumCalendarYear = 1;
inline constexpr std::int32_t maximumCalendarYear = 9999;

bool isLeapYear (std::int32_t year) noexcept;

// 0 when the month is outside 1 to 12.
std::int32_t daysInMonth (std::int32_t year, std::int32_t month) noexcept;

// Year 1 to 9999, month 1 to 12, day 1 to the month's length.
bool isValidDate (const CalendarDate& date) noexcept;

// Reads exactly "YYYY-MM-DD"; {0, 0, 0} for anything that is not a valid date
// in that form.
CalendarDate parseIsoDate (const std::string& text);

// "YYYY-MM-DD" with the year padded to at least four digits, month and day to
// at least two. Validity is not tested: {0, 0, 0} gives "0000-00-00".
std::string formatIsoDate (const CalendarDate& date);

// Days from 1970-01-01 in the proleptic Gregorian calendar, negative before it.
// Exact for every valid date; for impossible inputs the count is computed
// without overflow and clamped to the range of the result type.
std::int32_t daysSinceEpoch (std::int32_t year, std::int32_t month, std::int32_t day) noexcept;
std::int32_t daysSinceEpoch (const CalendarDate& date) noexcept;

// The inverse of daysSinceEpoch, defined for every day count.
CalendarDate dateFromDays (std::int32_t daysSince1970) noexcept;

// The following day; {0, 0, 0} for an invalid date.
CalendarDate nextDate (const CalendarDate& date) noexcept;

// Every day from first to last inclusive, ascending; empty when either date is
// invalid or last is before first.
std::vector<CalendarDate> datesInRange (const CalendarDate& first, const CalendarDate& last);

// daysSinceEpoch (to) - daysSinceEpoch (from); -1 when either date is invalid
// or `to` is before `from`.
std::int32_t daysBetween (const CalendarDate& from, const CalendarDate& to) noexcept;
} // namespace vellumar
