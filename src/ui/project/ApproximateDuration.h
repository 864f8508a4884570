#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// What the New Cue dialog's "Approx. Duration" field reads as.
struct ApproximateDuration
{
    double seconds = 0.0;
    bool ok = false;
};

// Seconds ("90", "90s", "1.5") or minutes:seconds and hours:minutes:seconds
// ("1:30", "1:02:03"), with white space around the text and an "s" of any case
// at its end allowed. A part after a colon may pass 59: "1:75" is 135 s.
// Fails for an empty text, any other character, a total of 0, and a total
// beyond the integer range of seconds (about 68 years), which no part or sum
// may wrap around to pass.
ApproximateDuration parseApproximateDuration (const juce::String& text);
} // namespace vellumar
