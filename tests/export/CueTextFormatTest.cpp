#include "export/CueTextFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
TEST (CueTextFormat, DurationRoundsHalfAwayFromZero)
{
    const std::pair<double, const char*> cases[] {
        { 0.0, "0:00" },
        { 0.5, "0:01" },
        { 2.5, "0:03" },
        { 59.4, "0:59" },
        { 59.6, "1:00" },
        { 754.0, "12:34" },
        { 3599.4, "59:59" },
        { 3599.5, "1:00:00" },
        { 3725.0, "1:02:05" },
        { 3725.4, "1:02:05" },
        { 36000.0 * 3, "30:00:00" },
        { -4.0, "0:00" },
        { std::numeric_limits<double>::quiet_NaN(), "0:00" },
        { std::numeric_limits<double>::infinity(), "0:00" },
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ (formatCueDuration (seconds), expected) << seconds;

    // Saturates instead of wrapping.
    EXPECT_EQ (formatCueDuration (1.0e12), "596523:14:07");
}

TEST (CueTextFormat, IdentityUsesReelOfAtLeastOneAndTrimmedNumber)
{
    Cue cue;
    cue.reelNumber = 0;
    cue.cueNumber = "1M2";
    EXPECT_EQ (formatCueIdentity (cue), "R1 C1M2");

    cue.reelNumber = 12;
    cue.cueNumber = " \t ";
    EXPECT_EQ (formatCueIdentity (cue), "R12 C-");

    cue.reelNumber = -3;
    cue.cueNumber = " 4M1a ";
    EXPECT_EQ (formatCueIdentity (cue), "R1 C4M1a");
}

TEST (CueTextFormat, StructureSummary)
{
    const auto segment = [] (int numerator, int denominator, double bpm, int bars)
    {
        MusicalStructureSegment s;
        s.meterNumerator = numerator;
        s.meterDenominator = denominator;
        s.bpm = bpm;
        s.bars = bars;
        return s;
    };

    MusicalStructure structure;
    structure.segments = { segment (6, 8, 120.0, 8), segment (4, 4, 120.0000004, 4) };
    auto summary = summariseMusicalStructure (structure);
    EXPECT_FALSE (summary.sameMeter);
    EXPECT_TRUE (summary.sameTempo);
    EXPECT_EQ (summary.meter, "6/8");
    EXPECT_EQ (summary.tempo, "120 BPM");
    EXPECT_EQ (summary.bars, 12);

    structure.segments = { segment (7, 8, 97.5, 2147483647), segment (7, 8, 97.500002, 2147483647) };
    summary = summariseMusicalStructure (structure);
    EXPECT_TRUE (summary.sameMeter);
    EXPECT_FALSE (summary.sameTempo);
    EXPECT_EQ (summary.tempo, "97.500 BPM");
    EXPECT_EQ (summary.bars, 4294967294LL); // no wrap

    structure.segments = { segment (4, 0, -1.0, 1) };
    summary = summariseMusicalStructure (structure);
    EXPECT_TRUE (summary.meter.isEmpty());
    EXPECT_TRUE (summary.tempo.isEmpty());
}

TEST (CueTextFormat, TrimmedStringKeepsInnerUtf8)
{
    EXPECT_EQ (trimmedString ("  Caf\xc3\xa9 Noir \r\n\t"), juce::String::fromUTF8 ("Caf\xc3\xa9 Noir"));
    EXPECT_TRUE (trimmedString ("  \n ").isEmpty());
}
} // namespace
} // namespace vellumar
