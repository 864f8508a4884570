/*
 * Pins the exact text produced for numbers. Seconds and BPM use three fixed decimals, a BPM shift
 * always carries a sign, and a rounded BPM has no decimals. The star rating is five characters,
 * fixedText keeps every whole digit, and readLeadingInteger parses like atoi but clamps to the
 * 32-bit range. Each check compares whole strings, so spacing, units and the handling of negative
 * zero are part of the expected output.
 */
#include "calculator/CalculatorFormulas.h"
#include "calculator/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vellumar
{
namespace
{
TEST (NumberText, FixedThreeDecimals)
{
    EXPECT_EQ (formatSeconds (10.0), "10.000 s");
    EXPECT_EQ (formatSeconds (-1.5), "-1.500 s");
    EXPECT_EQ (formatSeconds (1234567.25), "1234567.250 s");
    EXPECT_EQ (formatSeconds (61.23456), "61.235 s");
    // Negative zero prints without a minus sign in both seconds and BPM.
    EXPECT_EQ (formatSeconds (-0.0), "0.000 s");
    EXPECT_EQ (formatBpm (-0.0), "0.000 BPM");
    EXPECT_EQ (formatBpm (120.0), "120.000 BPM");
    EXPECT_EQ (formatBpm (121.51899), "121.519 BPM");
}

TEST (NumberText, BpmShiftAlwaysCarriesASign)
{
    // Both 0.0 and -0.0 must come out with a plus sign, so negative zero is treated as zero, not
    // as a negative value.
    const std::pair<double, const char*> cases[] {
        { 1.5, "+1.500 BPM" }, { -0.25, "-0.250 BPM" }, { 0.0, "+0.000 BPM" }, { -0.0, "+0.000 BPM" }, { 24.0, "+24.000 BPM" },
    };

    for (const auto& [value, expected] : cases)
    {
        SCOPED_TRACE (value);
        EXPECT_EQ (formatBpmShift (value), juce::String (expected));
    }
}

TEST (NumberText, RoundedBpmRoundsHalvesAwayFromZero)
{
    // Halves go away from zero on both sides (2.5 to 3, -2.5 to -3), and -0.4 shows as 0 with no
    // minus sign.
    const std::pair<double, const char*> cases[] {
        { 2.5, "3 BPM" }, { 3.5, "4 BPM" }, { -2.5, "-3 BPM" }, { 2.4999, "2 BPM" }, { 15.0, "15 BPM" }, { -0.4, "0 BPM" },
        { 0.0, "0 BPM" },
    };

    for (const auto& [value, expected] : cases)
    {
        SCOPED_TRACE (value);
        EXPECT_EQ (formatRoundedBpm (value), juce::String (expected));
    }
}

TEST (NumberText, StarRatingIsFiveCharactersWithTheCountLimitedToOneToFive)
{
    // The expected texts are UTF-8 byte sequences read with fromUTF8. 0 and -5 expect the same
    // text, as do 5 and 9, so counts outside one to five are clamped before the characters are
    // built.
    const std::pair<int, const char*> cases[] {
        { 3, "\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x86\xe2\x98\x86" },
        { 0, "\xe2\x98\x85\xe2\x98\x86\xe2\x98\x86\xe2\x98\x86\xe2\x98\x86" },
        { -5, "\xe2\x98\x85\xe2\x98\x86\xe2\x98\x86\xe2\x98\x86\xe2\x98\x86" },
        { 5, "\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85" },
        { 9, "\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85" },
    };

    for (const auto& [count, expected] : cases)
    {
        SCOPED_TRACE (count);
        EXPECT_EQ (formatStarRating (count), juce::String::fromUTF8 (expected));
    }
}

// fixedText rounds to the given number of decimals, but the whole part is never cut or switched to
// exponent form, however long it is.
TEST (NumberText, FixedDecimalsKeepEveryDigitOfTheWholePart)
{
    EXPECT_EQ (fixedText (120.0, 3), "120.000");
    EXPECT_EQ (fixedText (12.3456, 3), "12.346");
    EXPECT_EQ (fixedText (0.0625, 3), "0.062") << "an exact binary tie goes to even";
    EXPECT_EQ (fixedText (-0.0, 3), "0.000");
    EXPECT_EQ (fixedText (-3.0, 3), "-3.000");

    // A value too long for a 48-character buffer keeps all its digits, so a
    // field or result never shows a different number than the one stored.
    EXPECT_EQ (fixedText (std::ldexp (1.0, 200), 3),
               "1606938044258990275541962092341162602522202993782792835301376.000");
}

TEST (NumberText, LeadingIntegerReadsLikeAtoiButSaturates)
{
    // As with atoi, leading whitespace and one sign are skipped, and reading stops at the first
    // non-digit. A second sign or a space after the sign gives 0. The minimum is written as
    // -2147483647 - 1 so the expression stays an int, because 2147483648 does not fit a 32-bit int
    // as a literal.
    const std::pair<const char*, std::int32_t> cases[] {
        { "12", 12 },
        { " \t+7x", 7 },
        { "-3abc", -3 },
        { "abc", 0 },
        { "", 0 },
        { "+-4", 0 },
        { "- 4", 0 },
        { "2147483647", 2147483647 },
        { "-2147483648", -2147483647 - 1 },
        // Past the range atoi is undefined; a wrapping read would give 1215752191 and 0.
        { "99999999999", 2147483647 },
        { "4294967296", 2147483647 },
        { "-99999999999999999999999", -2147483647 - 1 },
    };

    // The input is printed in quotes on failure, so empty and whitespace-only inputs stay visible.
    for (const auto& [text, value] : cases)
        EXPECT_EQ (readLeadingInteger (text), value) << '"' << text << '"';
}
} // namespace
} // namespace vellumar
