/*
 * Supplies the current date, with a process-wide override that tests can set. The override lives
 * in a function-local static optional; ScopedFixedToday saves whatever was there, sets its own
 * date and puts the saved state back when destroyed, so nested scopes unwind in reverse order.
 */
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

    return localDateOf (juce::Time::getCurrentTime());
}

CalendarDate localDateOf (const juce::Time& instant)
{
    // The framework's month is counted from 0, hence the + 1.
    return { instant.getYear(), instant.getMonth() + 1, instant.getDayOfMonth() };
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
