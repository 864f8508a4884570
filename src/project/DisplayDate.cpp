#include "project/DisplayDate.h"

#include <cstdint>
#include <limits>

namespace vellumar
{
namespace
{
// A date piece read as C's atoi reads a number, but with a bound: a value
// beyond an int gives 0, which no date accepts.
std::int32_t readDatePiece (const juce::String& piece)
{
    auto p = piece.getCharPointer();

    while (p.isWhitespace())
        ++p;

    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }

    std::int64_t value = 0;
    for (; p.isDigit(); ++p)
    {
        value = value * 10 + (*p - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return 0;
    }

    return (std::int32_t) (negative ? -value : value);
}
} // namespace

juce::String formatDisplayDate (const CalendarDate& date)
{
    if (! isValidDate (date))
        return {};

    return juce::String (date.day).paddedLeft ('0', 2) + "-" + juce::String (date.month).paddedLeft ('0', 2) + "-"
         + juce::String (date.year).paddedLeft ('0', 4);
}

CalendarDate parseDisplayDate (const juce::String& text)
{
    const auto trimmed = text.trim();

    if (trimmed.length() != 10 || trimmed[2] != '-' || trimmed[5] != '-')
        return {};

    const auto date = parseDayMonthYear (trimmed);
    return isValidDate (date) ? date : CalendarDate {};
}

CalendarDate parseDayMonthYear (const juce::String& text)
{
    juce::StringArray pieces;
    const auto trimmed = text.trim();

    for (int start = 0;;)
    {
        const auto dash = trimmed.indexOfChar (start, '-');
        pieces.add (trimmed.substring (start, dash < 0 ? trimmed.length() : dash));
        if (dash < 0)
            break;
        start = dash + 1;
    }

    if (pieces.size() != 3)
        return {};

    return { readDatePiece (pieces[2]), readDatePiece (pieces[1]), readDatePiece (pieces[0]) };
}
} // namespace vellumar
