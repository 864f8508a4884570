#pragma once

#include "project/CalendarDate.h"

#include <juce_core/juce_core.h>

#include <string>

namespace vellumar
{
// The current local date. The summary and the exports count the working days
// left from it; tests fix it with ScopedFixedToday so that their figures do
// not change daily.
CalendarDate today();

// The local date at that instant. A document that prints the time it was made
// takes its date from the same instant, so that the two never disagree.
CalendarDate localDateOf (const juce::Time& instant);

// Makes today() return `date` while it exists.
class ScopedFixedToday
{
public:
    explicit ScopedFixedToday (const CalendarDate& date);
    ~ScopedFixedToday();

    ScopedFixedToday (const ScopedFixedToday&) = delete;
    ScopedFixedToday& operator= (const ScopedFixedToday&) = delete;

private:
    bool hadPrevious;
    CalendarDate previous;
};
} // namespace vellumar
