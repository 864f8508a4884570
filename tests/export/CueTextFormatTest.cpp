/*
 * Tests the shared text helpers: the cue identity label, the musical structure summary and
 * whitespace trimming.
 */
#include "export/CueTextFormat.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (CueTextFormat, IdentityUsesReelOfAtLeastOneAndTrimmedNumber)
{
    Cue cue;
    cue.reelNumber = 0;
    cue.cueNumber = "1M2";
    // A reel below 1 prints as 1, and the cue number is trimmed, with a blank number printing as
    // "-".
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
    // The first segment's meter is reported even when the meters differ, and tempi 4e-7 apart
    // still count as the same.
    structure.segments = { segment (6, 8, 120.0, 8), segment (4, 4, 120.0000004, 4) };
    auto summary = summariseMusicalStructure (structure);
    EXPECT_FALSE (summary.sameMeter);
    EXPECT_TRUE (summary.sameTempo);
    EXPECT_EQ (summary.meter, "6/8");
    EXPECT_EQ (summary.tempo, "120 BPM");
    EXPECT_EQ (summary.bars, 12);

    // Two int maxima must sum without wrapping: 2 × 2147483647 = 4294967294. Tempi 2e-6 apart
    // differ, and the tempo is printed with three decimals.
    structure.segments = { segment (7, 8, 97.5, 2147483647), segment (7, 8, 97.500002, 2147483647) };
    summary = summariseMusicalStructure (structure);
    EXPECT_TRUE (summary.sameMeter);
    EXPECT_FALSE (summary.sameTempo);
    EXPECT_EQ (summary.tempo, "97.500 BPM");
    EXPECT_EQ (summary.bars, 4294967294LL); // no wrap

    // A zero denominator and a negative tempo leave both meter and tempo empty.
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
