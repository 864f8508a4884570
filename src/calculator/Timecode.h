#pragma once

#include "calculator/FrameRate.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// Timecode split into its fields. No field is held to its usual range: a
// field may hold 75 seconds or 40 frames until it is normalised.
struct TimecodeFields
{
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::int32_t frames = 0;

    bool operator== (const TimecodeFields&) const = default;
};

// hh:mm:ss:ff (hh:mm:ss;ff at drop-frame rows) of a time; negative times give zeros.
juce::String secondsToTimecode (double seconds, const FrameRateOption& row);

// The time of a timecode text, read at the row's rate (SMPTE counting at drop-frame rows).
double timecodeToSeconds (const juce::String& text, const FrameRateOption& row);

juce::String formatTimecodeFields (const TimecodeFields& fields, bool dropFrame);
TimecodeFields parseTimecodeFields (const juce::String& text);

// Keeps digits, ":" and ";"; eight bare digits become hh:mm:ss:ff.
juce::String sanitiseTimecodeText (const juce::String& text);

// Re-splits the fields at the row's nominal rate (negative fields count as 0).
// At drop-frame rows a label that the counting skips becomes the first label
// of its minute: 00:01:00;00 at 29.97 DF gives 00:01:00;02.
TimecodeFields normaliseTimecodeFields (const TimecodeFields& fields, const FrameRateOption& row);
juce::String normaliseTimecodeText (const juce::String& text, const FrameRateOption& row);

// One field at least two digits wide; negatives print as 00.
juce::String formatTimecodeField (std::int32_t value);

// The number formed by the digits of a piece of text, 0 without digits,
// saturating at the largest 32-bit value.
std::int32_t timecodeFieldValue (const juce::String& piece);

// Reads digits without separators from the right: ff, ss, mm, then all remaining digits as hours.
TimecodeFields parseTimecodeDigits (const juce::String& digits);
} // namespace vellumar
