/*
 * Steps the tempo and bars fields by a delta, from the typed text or, for empty text, from the
 * stored value, and then clamps the result.
 */
#include "ui/calculator/CalculatorSteppers.h"

#include "common/Rounding.h"
#include "ui/calculator/CalculatorFieldText.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
double steppedTempo (const juce::String& fieldText, double storedTempo, double delta)
{
    const auto text = fieldText.trim();
    auto base = text.isEmpty() ? storedTempo : text.getDoubleValue();

    if (! std::isfinite (base))
        base = storedTempo;

    const auto stepped = base + delta;
    // For the field "0.5" and a delta of -1, the sum is -0.5 and 1 is returned.
    return stepped > 1.0 ? stepped : 1.0;
}

std::int32_t steppedBars (const juce::String& fieldText, std::int32_t storedBars, std::int32_t delta)
{
    const auto text = fieldText.trim();
    // Widened to 64 bits so that base + delta is formed without 32-bit overflow.
    const std::int64_t base = text.isEmpty() ? storedBars : readWholeNumberField (text);
    return std::max (saturateToInt32 (base + delta), std::int32_t { 0 });
}
} // namespace vellumar
