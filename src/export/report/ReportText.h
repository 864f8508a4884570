#pragma once

#include "project/CalendarDate.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// "DD-MM-YYYY" (the year without padding) for a valid date, else empty.
juce::String formatReportDate (const CalendarDate& date);

// The completed share of the music as a percentage with up to six
// significant digits: "66.6667%", "100%", "0%".
juce::String formatCompletionPercent (double completedSeconds, double totalSeconds);
} // namespace vellumar
