#pragma once

#include "project/CalendarDate.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// "DD-MM-YYYY" (the year without padding) for a valid date, else empty.
juce::String formatReportDate (const CalendarDate& date);

// Whole seconds (halves away from zero, negative as 0): "m:ss" from a minute
// on, with the minutes not wrapping into hours ("62:05"), else "12 s".
juce::String formatSummaryDuration (double seconds);

// The completed share of the music as a percentage with up to six
// significant digits: "66.6667%", "100%", "0%".
juce::String formatCompletionPercent (double completedSeconds, double totalSeconds);
} // namespace vellumar
