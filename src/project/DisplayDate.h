#pragma once

#include "project/CalendarDate.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// Dates as the user sees and types them: day-month-year, "DD-MM-YYYY".

// Day and month two digits, the year four (zero-padded), joined by "-"; the
// empty text for an invalid date. Every screen, list, sheet and report shows a
// date this way.
juce::String formatDisplayDate (const CalendarDate& date);

// Exactly "DD-MM-YYYY" (white space around it allowed) naming a valid date;
// anything else, including a day the month does not have, gives {0, 0, 0}.
CalendarDate parseDisplayDate (const juce::String& text);

// A date typed as day-month-year, leniently: the trimmed text split at every
// "-" into exactly three pieces, each read by readLeadingInteger. Not checked
// further: 3-2-2025 is 3 February 2025, 2025-02-03 gives day 2025, and any
// other count of pieces gives {0, 0, 0}.
CalendarDate parseDayMonthYear (const juce::String& text);
} // namespace vellumar
