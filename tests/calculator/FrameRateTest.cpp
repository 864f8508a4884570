/*
 * Checks the frame-rate table: frameRateTable must return one shared table of eleven rows in a
 * fixed order, each with its label, rate, drop-frame flag and nominal whole rate. findFrameRate
 * must map each exact label back to its own row and any other text to the row at index 1.
 * nominalFrameRate must never go below 1.
 */
#include "calculator/FrameRate.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (FrameRate, TableHoldsTheElevenRatesInBoxOrder)
{
    struct Row
    {
        const char* label;
        double fps;
        bool dropFrame;
        int nominal;
    };

    const Row expected[] {
        { "23.976", 23.976, false, 24 }, { "24", 24.0, false, 24 }, { "25", 25.0, false, 25 },
        { "29.97", 29.97, false, 30 },   { "29.97 DF", 29.97, true, 30 }, { "30", 30.0, false, 30 },
        { "48", 48.0, false, 48 },       { "50", 50.0, false, 50 },       { "59.94", 59.94, false, 60 },
        { "59.94 DF", 59.94, true, 60 }, { "60", 60.0, false, 60 },
    };

    const auto& table = frameRateTable();
    ASSERT_EQ (table.size(), std::size (expected));
    // Comparing addresses checks that repeated calls hand back the same table object.
    EXPECT_EQ (&table, &frameRateTable());

    for (size_t i = 0; i < table.size(); ++i)
    {
        SCOPED_TRACE (expected[i].label);
        EXPECT_EQ (table[i].label, juce::String (expected[i].label));
        EXPECT_DOUBLE_EQ (table[i].fps, expected[i].fps);
        EXPECT_EQ (table[i].dropFrame, expected[i].dropFrame);
        EXPECT_EQ (nominalFrameRate (table[i]), expected[i].nominal);
        EXPECT_EQ (&findFrameRate (expected[i].label), &table[i]);
    }
}

TEST (FrameRate, UnknownLabelsFallBackToTheTwentyFourRow)
{
    const auto& fallback = frameRateTable()[1];

    // Matching is exact, so these all miss: a different case, a leading or trailing space, a
    // missing separator, and the empty label.
    for (const auto* label : { "29.97df", " 24", "24 ", "", "29.97 df", "30DF" })
    {
        SCOPED_TRACE (label);
        EXPECT_EQ (&findFrameRate (label), &fallback);
    }
}

TEST (FrameRate, NominalRateIsAtLeastOne)
{
    EXPECT_EQ (nominalFrameRate ({ "slow", 1.4, false }), 1);
    EXPECT_EQ (nominalFrameRate ({ "none", 0.0, false }), 1);
    // Zero and 1.4 both expect 1. 2.5 expects 2, so a rate exactly halfway is not rounded up.
    EXPECT_EQ (nominalFrameRate ({ "tie", 2.5, false }), 2);
}
} // namespace
} // namespace vellumar
