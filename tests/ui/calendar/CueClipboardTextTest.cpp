/*
 * Checks the text a cue puts on the clipboard: timecode lines, one block per structure segment,
 * sections grouped by segment name or by a stored calculator session, interpretation names, part
 * labels and the reading of segment numbers. Helpers build one cue and plain 4/4 sections whose
 * expected text is written out once in plainBlock, mainTitleHeader and structureHeader. Tests join
 * these with heading and part and compare the whole output, so any change in spacing, dashes or
 * blank lines shows up as a failure.
 */
#include "ui/calendar/CueClipboardText.h"

#include "calculator/CalculatorSession.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// Fills every field the formatter reads; totalBeats is passed on its own instead of being worked
// out from seconds and bpm, so a test can give a count that differs from seconds * bpm / 60.
MusicalStructureSegment section (const char* name, const char* in, const char* out, double seconds, double bpm,
                                 int numerator, int denominator, double totalBeats)
{
    MusicalStructureSegment s;
    s.segmentName = name;
    s.timecodeIn = in;
    s.timecodeOut = out;
    s.durationSeconds = seconds;
    s.bpm = bpm;
    s.meterNumerator = numerator;
    s.meterDenominator = denominator;
    s.totalBeats = totalBeats;
    return s;
}

// Eight seconds of 4/4 at 120 BPM: four whole bars.
MusicalStructureSegment plainSection (const char* name)
{
    // 8 s at 120 BPM is 16 quarter notes, and 16 / 4 is exactly 4 bars, so Length has no remainder
    // and no frame tail.
    return section (name, "00:00:00:00", "00:00:08:00", 8.0, 120.0, 4, 4, 16.0);
}

// The block of a plainSection, written out.
const char* const plainBlock = "Timecode In: 00:00:00:00\n"
                               "Timecode Out: 00:00:08:00\n"
                               "Duration: 8.000 s\n"
                               "\n"
                               "Musical\n"
                               "--------\n"
                               "Length: 4 Bars\n"
                               "Tempo: 120.000 BPM\n"
                               "Meter: 4/4\n"
                               "\n"
                               "Technical\n"
                               "---------\n"
                               "Total Quarter Notes: 16.00\n";

// Reel 2, " 1M3 ", "Main Title", 01:00:00:00 to 01:01:35:12, 95.5 s.
Cue mainTitle()
{
    Cue cue;
    cue.id = CueId ("cue-1");
    cue.reelNumber = 2;
    cue.cueNumber = " 1M3 ";
    cue.cueName = "Main Title";
    cue.timecodeIn = "01:00:00:00";
    cue.timecodeOut = "01:01:35:12";
    cue.durationSeconds = 95.5;
    return cue;
}

// The cue number " 1M3 " shows trimmed as C1M3 after R2, and durations print with three decimals.
const char* const mainTitleHeader = "Cue: R2 C1M3 - Main Title\n"
                                    "Timecode In: 01:00:00:00\n"
                                    "Timecode Out: 01:01:35:12\n"
                                    "Duration: 95.500 s\n";

// Gives the structure the same timecodes as the cue; an empty vector yields a structure with no
// segments, which the formatter treats like no structure at all.
Cue withStructure (std::vector<MusicalStructureSegment> segments)
{
    auto cue = mainTitle();
    MusicalStructure structure;
    structure.timecodeIn = "01:00:00:00";
    structure.timecodeOut = "01:01:35:12";
    structure.durationSeconds = 95.5;
    structure.segments = std::move (segments);
    cue.musicalStructure = structure;
    return cue;
}

// The cue header, one blank line, then the structure's own timecode lines.
const juce::String structureHeader = juce::String (mainTitleHeader) + "\n"
                                     "Musical Structure:\n"
                                     "Timecode In: 01:00:00:00\n"
                                     "Timecode Out: 01:01:35:12\n"
                                     "Duration: 95.500 s\n";

// Each section heading has a blank line before and after it, e.g. "\n--- Segment 1 ---\n\n".
juce::String heading (const char* text)
{
    return juce::String ("\n--- ") + text + " ---\n\n";
}

// A part label is underlined with six dashes and followed by a full segment block; optimised
// sections list one of these per structure segment.
juce::String part (const char* label)
{
    return juce::String (label) + "\n------\n" + plainBlock;
}

TEST (CueClipboardText, TimecodesAsStoredWithThreeDecimals)
{
    // Cleared timecodes print nothing after the colon, and a zero duration still prints three
    // decimals.
    auto empty = mainTitle();
    empty.timecodeIn.clear();
    empty.timecodeOut.clear();
    empty.durationSeconds = 0.0;

    auto tie = mainTitle();
    tie.durationSeconds = 2.0625; // an exact binary tie: the framework keeps the even digit

    EXPECT_EQ (formatCueTimecodesText (mainTitle()), "Timecode In: 01:00:00:00\nTimecode Out: 01:01:35:12\nDuration: 95.500 s");
    EXPECT_EQ (formatCueTimecodesText (empty), "Timecode In: \nTimecode Out: \nDuration: 0.000 s");
    EXPECT_EQ (formatCueTimecodesText (tie), "Timecode In: 01:00:00:00\nTimecode Out: 01:01:35:12\nDuration: 2.062 s");
}

TEST (CueClipboardText, WithoutStructureTheCueLinesEndInNoMusicalStructure)
{
    const auto expected = juce::String (mainTitleHeader) + "\nNo musical structure.";

    EXPECT_EQ (formatMusicalStructureText (mainTitle(), 24.0), expected);
    EXPECT_EQ (formatMusicalStructureText (withStructure ({}), 24.0), expected); // a structure without segments

    // A whitespace-only cue number becomes "-", reel 0 prints as R1, and an empty name leaves
    // nothing after "- ".
    auto blank = mainTitle();
    blank.cueNumber = "  ";
    blank.reelNumber = 0;
    blank.cueName.clear();
    EXPECT_TRUE (formatMusicalStructureText (blank, 24.0).startsWith ("Cue: R1 C- - \n"));
}

TEST (CueClipboardText, SegmentBlockWritesLengthWithTheProjectsFramesAndFixedDecimals)
{
    // 95.5 s at 120 BPM: 191 quarter notes. 8.1 s: 16.2, five 6/8 bars, two
    // eighths and a 32nd, and 0.0375 s over (0.9 frames at 24, 1.8 at 48).
    const auto long_ = section ("Segment 1", "01:00:00:00", "01:01:35:12", 95.5, 120.0, 4, 4, 190.0);
    const auto odd = section ("x", "", "", 8.1, 120.0, 6, 8, 16.2);

    juce::String text;
    // Length comes from seconds and tempo, not from totalBeats: 95.5 s * 2 = 191 quarter notes =
    // 47 bars of 4 + 3, while the Technical line prints the given 190.
    formatStructureSegmentText (text, long_, 24.0);
    EXPECT_EQ (text, "Timecode In: 01:00:00:00\n"
                     "Timecode Out: 01:01:35:12\n"
                     "Duration: 95.500 s\n"
                     "\n"
                     "Musical\n"
                     "--------\n"
                     "Length: 47 Bars + 3 Quarter Notes\n"
                     "Tempo: 120.000 BPM\n"
                     "Meter: 4/4\n"
                     "\n"
                     "Technical\n"
                     "---------\n"
                     "Total Quarter Notes: 190.00\n");

    juce::String at24, at48;
    // The remainder after whole 6/8 bars is split into eighths, then a 32nd, and what is left over
    // is turned into frames at the rate passed in, rounded to a whole count and written as "frame"
    // or "frames".
    formatStructureSegmentText (at24, odd, 24.0);
    formatStructureSegmentText (at48, odd, 48.0);
    EXPECT_TRUE (at24.contains ("Duration: 8.100 s\n")) << at24;
    EXPECT_TRUE (at24.contains ("Length: 5 Bars + 2 Eighth Notes + 1 Thirty-second Note + approx. 1 frame\n")) << at24;
    EXPECT_TRUE (at48.contains ("+ approx. 2 frames\n")) << at48;
    EXPECT_TRUE (at24.contains ("Meter: 6/8\n")) << at24;
    EXPECT_TRUE (at24.endsWith ("Total Quarter Notes: 16.20\n")) << at24;
}

TEST (CueClipboardText, SectionsByNameFillTheGapsAndListRunsAsParts)
{
    // Segment 1, an unnamed run of three, Segment 3.
    const auto cue = withStructure ({ plainSection ("Segment 1"), plainSection (""), plainSection ("Intro swell"),
                                      plainSection (""), plainSection ("segment 3") });

    // "Segment 1" and the lowercase "segment 3" are read as numbers 1 and 3, so the three segments
    // between them, including the named "Intro swell", form one run that fills section 2 as parts
    // A to C; none of their names match a known pattern, so the interpretation is the generic "Cue
    // Optimiser".
    const auto expected = structureHeader
                        + heading ("Segment 1") + plainBlock
                        + heading ("Segment 2 - Optimised Parts")
                        + "Selected Interpretation: Cue Optimiser - Cue Optimiser\n\n"
                        + part ("Part A") + "\n" + part ("Part B") + "\n" + part ("Part C")
                        + heading ("Segment 3") + plainBlock;

    EXPECT_EQ (formatMusicalStructureText (cue, 24.0), expected);

    // A session that cannot be read changes nothing.
    auto unreadable = cue;
    // A session string that does not parse makes the formatter fall back to grouping by name.
    unreadable.calculatorSession = "{ not a session";
    EXPECT_EQ (formatMusicalStructureText (unreadable, 24.0), expected);
}

TEST (CueClipboardText, SectionNumbersFollowTheLastNumberedSegment)
{
    // A lone unnamed segment after Segment 4 is section 5; one before
    // Segment 1 cannot fill a gap and is section 1; a run at the end uses
    // the next number; Segment 0 counts as unnamed.
    const auto text = formatMusicalStructureText (withStructure ({ plainSection ("Coda"), plainSection ("Segment 1"),
                                                                   plainSection ("Segment 4"), plainSection ("Bridge"),
                                                                   plainSection ("Segment 0"), plainSection ("Tail end") }),
                                                  24.0);

    // Only the heading lines are kept, so this test checks the numbering without the block
    // contents.
    juce::StringArray headings;
    for (const auto& line : juce::StringArray::fromLines (text))
        if (line.startsWith ("--- "))
            headings.add (line);

    EXPECT_EQ (headings.joinIntoString ("|"), "--- Segment 1 ---|--- Segment 1 ---|--- Segment 4 ---|"
                                              "--- Segment 5 - Optimised Parts ---");
    // The run after Segment 4 ends in "Tail end", and describeOptimisedParts labels it Clean Tail
    // Bar.
    EXPECT_TRUE (text.contains ("Selected Interpretation: Cue Optimiser - Clean Tail Bar\n")) << text;
}

TEST (CueClipboardText, SessionSegmentsGroupTheStructure)
{
    // An optimised segment of two regions takes two structure segments, a raw
    // one takes one, and the fourth structure segment is left over.
    SegmentData optimised (1);
    // Two regions make this session segment take two structure segments as parts.
    CueOptimiserStrategy strategy;
    strategy.strategyName = "Tempo Ramp";
    strategy.regions.resize (2);
    optimised.selectedCueOptimiserStrategy = strategy;
    const SegmentData raw (2);

    auto cue = withStructure ({ plainSection ("A"), plainSection ("B"), plainSection ("C"), plainSection ("D") });
    cue.calculatorSession = writeCalculatorSession ({ optimised, raw }).toStdString();

    // With a session, "Selected Interpretation:" is followed by a line break and the name, while
    // grouping by name keeps it on one line; section numbers come from the session segments, and
    // the unused fourth structure segment is not printed.
    EXPECT_EQ (formatMusicalStructureText (cue, 24.0),
               structureHeader
                   + heading ("Segment 1 - Optimised Parts") + "Selected Interpretation:\nCue Optimiser - Tempo Ramp\n\n"
                   + part ("Part A") + "\n" + part ("Part B")
                   + heading ("Segment 2") + "Selected Interpretation:\nRaw Calculator\n\n" + plainBlock);

    // More session segments than structure segments: the sections stop.
    auto short_ = cue;
    short_.musicalStructure->segments.resize (1);
    // With a single structure segment, the optimised section shows one plain block under a plain
    // heading, and the raw session segment gets no section.
    EXPECT_EQ (formatMusicalStructureText (short_, 24.0),
               structureHeader
                   + heading ("Segment 1") + "Selected Interpretation:\nCue Optimiser - Tempo Ramp\n\n" + plainBlock);
}

TEST (CueClipboardText, SessionSegmentWithAPerfectFitOption)
{
    SegmentData picked (1);
    PerfectFitOption option;
    option.optionName = "Option B";
    picked.selectedPerfectFitOption = option;

    auto cue = withStructure ({ plainSection ("Segment 7") });
    cue.calculatorSession = writeCalculatorSession ({ picked }).toStdString();

    // The heading uses the session segment's number 1, not the number read from the name "Segment
    // 7".
    EXPECT_EQ (formatMusicalStructureText (cue, 24.0),
               structureHeader + heading ("Segment 1") + "Selected Interpretation:\nPerfect Fit - Option B\n\n" + plainBlock);
}

TEST (CueClipboardText, InterpretationNamesAndPlanParts)
{
    SegmentData raw;
    SegmentData fit;
    PerfectFitOption option;
    option.optionName = "Straight 4/4";
    fit.selectedPerfectFitOption = option;

    // Copied from fit, so this value carries both a perfect fit option and a strategy.
    SegmentData named = fit;
    CueOptimiserStrategy strategy;
    strategy.strategyName = "Strategy";
    strategy.recommendationName = "Recommended";
    strategy.regions.resize (3);
    named.selectedCueOptimiserStrategy = strategy; // the strategy wins over the option

    SegmentData unnamed;
    strategy.recommendationName.clear();
    strategy.regions.clear();
    unnamed.selectedCueOptimiserStrategy = strategy;

    EXPECT_EQ (formatInterpretationName (raw), "Raw Calculator");
    EXPECT_EQ (formatInterpretationName (fit), "Perfect Fit - Straight 4/4");
    // A non-empty recommendation name is used before the strategy name.
    EXPECT_EQ (formatInterpretationName (named), "Cue Optimiser - Recommended");
    EXPECT_EQ (formatInterpretationName (unnamed), "Cue Optimiser - Strategy");

    // The part count is the number of regions of a selected strategy, and at least 1 in every
    // other case.
    EXPECT_EQ (planPartCount (raw), 1);
    EXPECT_EQ (planPartCount (fit), 1);
    EXPECT_EQ (planPartCount (named), 3);
    EXPECT_EQ (planPartCount (unnamed), 1); // no regions still counts one part
}

TEST (CueClipboardText, OptimisedPartsAreDescribedByTheirNames)
{
    // Each case lists the segment names, the index where the run starts, its count, and the label
    // expected for that run.
    const struct
    {
        std::vector<const char*> names;
        size_t first, count;
        const char* expected;
    } cases[] = {
        { { "A - Original Tempo", "B - Engineered Tempo" }, 0, 2, "Transition Point" },
        { { "Original Tempo to Engineered Tempo" }, 0, 1, "Transition Point" },
        { { "Body", "Tail" }, 0, 2, "Clean Tail Bar" },
        { { "Original Tempo", "Clean Tail" }, 0, 2, "Clean Tail Bar" },
        { { "original tempo", "engineered tempo" }, 0, 2, "Cue Optimiser" }, // case counts
        { { "Original Tempo", "x", "Engineered Tempo" }, 0, 2, "Cue Optimiser" }, // only the run
        { { "Original Tempo", "x", "Engineered Tempo" }, 2, 5, "Cue Optimiser" }, // cut at the end
        { {}, 0, 0, "Cue Optimiser" },
    };

    for (const auto& c : cases)
    {
        std::vector<MusicalStructureSegment> segments;
        for (const auto* name : c.names)
            segments.push_back (plainSection (name));

        // The failure message streams the case's name count and start index so the failing row can
        // be found.
        EXPECT_EQ (describeOptimisedParts (segments, c.first, c.count), c.expected) << c.names.size() << " " << c.first;
    }
}

TEST (CueClipboardText, PartLabelsRunFromAToZThenCountFrom27)
{
    EXPECT_EQ (formatPartLabel (0), "Part A");
    EXPECT_EQ (formatPartLabel (1), "Part B");
    EXPECT_EQ (formatPartLabel (25), "Part Z");
    // Past the 26 letters, labels switch to the 1-based index in decimal, so index 26 is Part 27.
    EXPECT_EQ (formatPartLabel (26), "Part 27");
    EXPECT_EQ (formatPartLabel (27), "Part 28");
}

TEST (CueClipboardText, SegmentNumbersAreReadWithABound)
{
    // Per the cases below, the word "segment" matches in any case, surrounding and inner spaces
    // are allowed, leading zeros are read, digits stop at the first non-digit, and a tab, sign,
    // missing digits or a value above 2147483647 gives -1.
    const struct
    {
        const char* name;
        int number;
    } cases[] = {
        { "Segment 3", 3 },
        { "  SEGMENT   12b ", 12 },
        { "segment 007", 7 },
        { "Segment 0", 0 },
        { "Segment 2147483647", 2147483647 },
        { "Segment 2147483648", -1 },
        { "Segment 99999999999999999999999", -1 },
        { "Segment", -1 },
        { "Segment x3", -1 },
        { "Segment -3", -1 },
        { "Segments 3", -1 },
        { "Segment\t3", -1 },
        { "Part 3", -1 },
        { "", -1 },
    };

    // Each name goes through plainSection, so only the segment name differs between cases.
    for (const auto& c : cases)
        EXPECT_EQ (segmentNumberFromName (plainSection (c.name)), c.number) << c.name;
}
} // namespace
} // namespace vellumar
