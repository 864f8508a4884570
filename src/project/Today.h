#pragma once

#include "project/CalendarDate.h"

#include <string>

namespace vellumar
{
// The current local date. Exports print it and count working days from it;
// tests fix it with ScopedFixedToday so that their texts do not change daily.
CalendarDate today();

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
