#include "calculator/NumberText.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ (formatSeconds (-0.0), "0.000 s");
    EXPECT_EQ (formatBpm (-0.0), "0.000 BPM");
    EXPECT_EQ (formatBpm (120.0), "120.000 BPM");
    EXPECT_EQ (formatBpm (121.51899), "121.519 BPM");
}

TEST (NumberText, BpmShiftAlwaysCarriesASign)
{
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
} // namespace
} // namespace vellumar
