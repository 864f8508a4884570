#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// "10.000 s"
juce::String formatSeconds (double seconds);

// "120.000 BPM"
juce::String formatBpm (double bpm);

// "+1.500 BPM", "-0.250 BPM", "+0.000 BPM"
juce::String formatBpmShift (double difference);

// Whole BPM, halves away from zero: "3 BPM" for 2.5.
juce::String formatRoundedBpm (double bpm);

// Black stars for the rating (limited to 1 to 5), white stars up to five.
juce::String formatStarRating (std::int32_t stars);

// The leading integer of a text as C's atoi reads it: white space, one sign,
// then the digits up to the first other character; none read 0. A number past
// the 32-bit range reads as the nearest end of it, where atoi's result would
// be undefined. Every reel field reads its text through this.
std::int32_t readLeadingInteger (const juce::String& text) noexcept;
} // namespace vellumar
