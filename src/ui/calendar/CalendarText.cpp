#include "ui/calendar/CalendarText.h"

#include "project/Today.h"
#include "project/WorkingDayRuns.h"
#include "ui/calendar/CalendarGeometry.h"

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

juce::String weekdayShortName (const CalendarDate& date)
{
    static const char* const mondayFirst[] = { "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat.", "Sun." };
    return mondayFirst[weekdayIndex (date)];
}

juce::String describeHiddenAssignments (int count)
{
    if (count <= 0)
        return {};

    return juce::String (count) + " invalid assignment(s) hidden";
}

juce::String describeVisibleRange (const std::vector<CalendarDate>& days, int viewX, int viewWidth, float pixelsPerDay)
{
    if (days.empty() || pixelsPerDay <= 0.0f)
        return "No schedule range";

    const auto shown = visibleDays (viewX, viewWidth, pixelsPerDay, (int) days.size());
    return juce::String (formatDayMonthYear (days[(size_t) shown.first])) + " - "
         + juce::String (formatDayMonthYear (days[(size_t) shown.last]));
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
