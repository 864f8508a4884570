#include "calculator/CalculatorFormulas.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vellumar
{
EffectiveMeter effectiveMeter (std::int32_t meterNumerator, std::int32_t meterDenominator) noexcept
{
    EffectiveMeter meter;
    meter.numerator = meterNumerator < 2 ? 1 : meterNumerator;
    meter.denominator = meterDenominator < 2 ? 1 : meterDenominator;
    meter.quarterNotesPerBar = 4.0 / meter.denominator * meter.numerator;
    return meter;
}

double tempoForBars (double bars, double quarterNotesPerBar, double seconds) noexcept
{
    if (bars <= 0.0 || seconds <= 0.0)
        return 0.0;

    return bars * quarterNotesPerBar * 60.0 / seconds;
}

double durationOfBars (double bars, double quarterNotesPerBar, double bpm) noexcept
{
    if (bpm == 0.0)
        return 0.0;

    return bars * quarterNotesPerBar * 60.0 / bpm;
}

juce::String formatBarCount (std::int64_t bars)
{
    return juce::String (bars) + (bars == 1 ? " Bar" : " Bars");
}

juce::String fixedText (double value, int decimals)
{
    // Adding 0.0 turns -0.0 into 0.0. The framework's own conversion writes
    // into 48 characters and cuts off the rest, which turns a value past 1e44
    // into a different, smaller number; here every digit is kept.
    std::array<char, 400> buffer {};
    const auto result = std::to_chars (buffer.data(), buffer.data() + buffer.size(), value + 0.0,
                                       std::chars_format::fixed, decimals);

    if (result.ec != std::errc())
        return juce::String (value + 0.0, decimals);

    return juce::String (buffer.data(), (size_t) (result.ptr - buffer.data()));
}

juce::String wholeNumberText (double value)
{
    if (std::abs (value) < 9.0e18)
        return juce::String (static_cast<juce::int64> (value));

    return juce::String (value);
}
} // namespace vellumar
