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
} // namespace vellumar
