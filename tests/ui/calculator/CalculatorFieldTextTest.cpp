/*
 * Checks the two text readers behind the Calculator's numeric fields against tables of typed
 * input. readWholeNumberField turns text into a 32-bit count. readDecimalField returns an optional
 * double, and its answer depends on whether the field is still being typed in or is being
 * committed.
 */
#include "ui/calculator/CalculatorFieldText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace vellumar
{
namespace
{
constexpr auto intMax = std::numeric_limits<std::int32_t>::max();

// Far more digits than a double holds: its value is infinite.
const juce::String tooManyDigits = juce::String::repeatedString ("9", 400);

// The cases trace the rules: blanks give 0, leading zeros drop ("007" gives 7), and reading stops
// at the point ("12.5" gives 12). Anything past intMax clamps to intMax, including the 400-digit
// text whose value is infinite.
TEST (CalculatorFieldText, WholeNumbersTakeTheLeadingDigitsAndSaturate)
{
    struct Case
    {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        { "", 0 },           { "   ", 0 },          { "0", 0 },
        { " 42 ", 42 },      { "007", 7 },          { "12.5", 12 },
        { "2147483647", intMax }, { "2147483648", intMax }, { "99999999999999999999", intMax },
    };
    for (const auto& c : cases)
        EXPECT_EQ (readWholeNumberField (c.text), c.value) << "\"" << c.text << "\"";

    EXPECT_EQ (readWholeNumberField (tooManyDigits), intMax);
}

TEST (CalculatorFieldText, DecimalsWhileTypingAndOnCommit)
{
    struct Case
    {
        juce::String text;
        std::optional<double> typing, committed;
    };
    // A lone point reads as nothing while typing but as 0 on commit, whereas an infinite value,
    // with or without a fraction, is nullopt in both modes.
    const Case cases[] = {
        { "", 0.0, 0.0 },
        { " . ", std::nullopt, 0.0 },
        { "125", 125.0, 125.0 },
        { "12.3456", 12.3456, 12.3456 },
        { "0.5", 0.5, 0.5 },
        { tooManyDigits, std::nullopt, std::nullopt },
        { tooManyDigits + ".5", std::nullopt, std::nullopt },
    };
    for (const auto& c : cases)
    {
        // Only the first 20 characters go into a failure message, so the 400-digit cases stay
        // readable.
        EXPECT_EQ (readDecimalField (c.text, DecimalFieldRead::whileTyping), c.typing) << c.text.substring (0, 20);
        EXPECT_EQ (readDecimalField (c.text, DecimalFieldRead::onCommit), c.committed) << c.text.substring (0, 20);
    }
}
} // namespace
} // namespace vellumar
