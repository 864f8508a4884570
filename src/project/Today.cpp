#include "project/Today.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace vellumar
{
namespace
{
std::optional<CalendarDate>& fixedToday()
{
    static std::optional<CalendarDate> date;
    return date;
}
} // namespace

CalendarDate today()
{
    if (const auto& fixed = fixedToday())
        return *fixed;

    const auto now = juce::Time::getCurrentTime();
    return { now.getYear(), now.getMonth() + 1, now.getDayOfMonth() };
}

ScopedFixedToday::ScopedFixedToday (const CalendarDate& date)
    : hadPrevious (fixedToday().has_value()), previous (fixedToday().value_or (CalendarDate {}))
{
    fixedToday() = date;
}

ScopedFixedToday::~ScopedFixedToday()
{
    if (hadPrevious)
        fixedToday() = previous;
    else
        fixedToday().reset();
}
} // namespace vellumar
