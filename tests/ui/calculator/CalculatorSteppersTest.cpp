/*
 * Checks the two field steppers of the calculator, steppedTempo and steppedBars. Each takes the
 * text in the field, the stored value and a step, and returns the new value. Every table row goes
 * through the stepper and is compared exactly.
 */
#include "ui/calculator/CalculatorSteppers.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
constexpr auto intMax = std::numeric_limits<std::int32_t>::max();

TEST (CalculatorSteppers, TempoStepsFromTheFieldAndStopsAtOne)
{
    struct Case
    {
        juce::String field;
        double stored, delta, result;
    };
    const Case cases[] = {
        { "", 120.0, 1.0, 121.0 },
        { " 130.5 ", 120.0, -1.0, 129.5 }, // the text being typed counts
        { "1.5", 120.0, -1.0, 1.0 },
        { "1.000", 120.0, -1.0, 1.0 },
        { "", 1.5, -1.0, 1.0 },
        { "2.5", 120.0, -1.0, 1.5 },
        { ".", 120.0, 1.0, 1.0 },
        { juce::String::repeatedString ("9", 400), 120.0, 1.0, 121.0 }, // not finite: from the stored tempo
    };
    // A field can be 400 characters long, so the failure message prints only its first 12
    // characters, with the step.
    for (const auto& c : cases)
        EXPECT_EQ (steppedTempo (c.field, c.stored, c.delta), c.result) << c.field.substring (0, 12) << " " << c.delta;
}

TEST (CalculatorSteppers, BarsStepWithinZeroAndTheLargestIntegerWithoutWrapping)
{
    struct Case
    {
        const char* field;
        std::int32_t stored, delta, result;
    };
    // "99999999999" does not fit a 32-bit int. A step up from it gives intMax, and a step down
    // gives intMax - 1. A step up from an empty field over a stored intMax also stays at intMax.
    const Case cases[] = {
        { "", 8, 1, 9 },          { "12", 0, -1, 11 },         { "0", 8, -1, 0 },
        { "", 0, -1, 0 },         { "2147483647", 5, 1, intMax }, { "99999999999", 5, 1, intMax },
        { "", intMax, 1, intMax }, { "99999999999", 5, -1, intMax - 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (steppedBars (c.field, c.stored, c.delta), c.result) << "\"" << c.field << "\" " << c.delta;
}
} // namespace
} // namespace vellumar
