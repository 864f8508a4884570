#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// The meter as every calculation reads it: values below 2 count as 1, and a
// bar holds 4 / denominator x numerator quarter notes whatever the note value.
struct EffectiveMeter
{
    std::int32_t numerator = 4;
    std::int32_t denominator = 4;
    double quarterNotesPerBar = 4.0;
};

EffectiveMeter effectiveMeter (std::int32_t meterNumerator, std::int32_t meterDenominator) noexcept;

// The tempo at which `bars` bars fill `seconds`; 0 when either is 0 or less.
double tempoForBars (double bars, double quarterNotesPerBar, double seconds) noexcept;

// The length of `bars` bars at `bpm`; 0 when the tempo is 0.
double durationOfBars (double bars, double quarterNotesPerBar, double bpm) noexcept;

// "1 Bar", "5 Bars"
juce::String formatBarCount (std::int64_t bars);

// A number fixed with the given decimals, halves of the binary value to even,
// "." as the point whatever the locale, and every digit of the whole part
// however large; a negative zero prints without its sign.
juce::String fixedText (double value, int decimals);

// A whole-valued double in plain decimal, without passing through a
// wrapping integer conversion.
juce::String wholeNumberText (double value);
} // namespace vellumar
