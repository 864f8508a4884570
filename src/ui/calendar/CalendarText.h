#pragma once

#include "project/CalendarDate.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace vellumar
{
// "Sun." to "Sat." for the date's weekday (1970-01-01 is "Thu.").
juce::String weekdayShortName (const CalendarDate& date);

// "3 invalid assignment(s) hidden"; empty for none.
juce::String describeHiddenAssignments (int count);

// The days the timeline's view shows, as "DD-MM-YYYY - DD-MM-YYYY", or "No
// schedule range" without days.
juce::String describeVisibleRange (const std::vector<CalendarDate>& days, int viewX, int viewWidth, float pixelsPerDay);

// A date typed as day-month-year: the trimmed text split at every "-" into
// exactly three pieces, each read as a whole number (leading white space, an
// optional sign, then digits; 0 without digits, and 0 for a number too large
// for an int). Not checked further: 3-2-2025 is 3 February 2025, 2025-02-03
// gives day 2025, and any other count of pieces gives {0, 0, 0}.
CalendarDate parseDayMonthYear (const juce::String& text);
} // namespace vellumar
