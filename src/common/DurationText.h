#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// Durations as clock texts. Both round the seconds half away from zero and
// show a negative or undefined duration as 0.

// "m:ss" below an hour, "h:mm:ss" from one hour on; the seconds are taken as a
// 32-bit count, so an infinite duration reads as 0 and a huge one saturates.
// Cue lists, cue sheets and the project screen's summary.
juce::String formatCueDuration (double seconds);

// "m:ss" from a minute on, with the minutes not wrapping into hours ("62:05"),
// else "12 s". The project report's summary.
juce::String formatSummaryDuration (double seconds);
} // namespace vellumar
