#pragma once

#include "project/CalendarDate.h"

#include <string>

namespace vellumar
{
// The current local date. Exports print it and count working days from it;
// tests fix it with ScopedFixedToday so that their texts do not change daily.
CalendarDate today();

// "DD-MM-YYYY", the form reports and cue sheets show a date in.
std::string formatDayMonthYear (const CalendarDate& date);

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
