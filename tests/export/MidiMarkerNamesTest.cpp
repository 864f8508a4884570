/*
 * Checks how MIDI marker texts are picked for a cue, whether from each structure segment's name,
 * from the cue name, or from the parts and chained segments of an embedded calculator session. The
 * helpers build structure segments at 120 BPM and session segments that may be chained or carry an
 * optimiser strategy. attachSession stores a session as text, so buildMidiMarkerNames has to parse
 * it back. The lower-level helpers are pinned directly.
 */
#include "export/MidiMarkerNames.h"

#include "calculator/CalculatorSession.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vellumar
{
namespace
{
// Each name becomes one structure segment, in order, and the result holds one text per structure
// segment.
Cue makeCue (const std::string& cueName, std::initializer_list<const char*> segmentNames)
{
    Cue cue;
    cue.cueName = cueName;
    MusicalStructure structure;

    for (const auto* name : segmentNames)
    {
        MusicalStructureSegment segment;
        segment.segmentName = name;
        segment.bpm = 120.0;
        structure.segments.push_back (segment);
    }

    cue.musicalStructure = structure;
    return cue;
}

SegmentData makeSessionSegment (const char* name, const char* cueName, bool chained = false)
{
    SegmentData segment;
    segment.name = name;
    segment.cueName = cueName;
    segment.isChained = chained;
    return segment;
}

// Only the number of regions matters below: three regions give letters A to C, while zero or one
// give no letters.
CueOptimiserStrategy makeStrategy (int regions)
{
    CueOptimiserStrategy strategy;
    strategy.strategyName = "Split";

    for (int i = 0; i < regions; ++i)
    {
        CueOptimiserRegion region;
        region.regionIndex = i;
        region.regionName = "Region " + juce::String (i + 1);
        region.bars = 4;
        region.bpm = 120.0;
        strategy.regions.push_back (region);
    }

    return strategy;
}

void attachSession (Cue& cue, const std::vector<SegmentData>& segments)
{
    cue.calculatorSession = writeCalculatorSession (segments).toStdString();
}

TEST (MidiMarkerNames, GenericSegmentNames)
{
    // The word must be Segment in any case, followed by whitespace and then digits only, with
    // outer spaces ignored. A missing number, trailing letters, a sign, a plural, another word or
    // empty text are refused.
    const std::pair<const char*, bool> cases[] = {
        { "Segment 12", true }, { "segment 3", true }, { "  SEGMENT   7  ", true },
        { "Segment", false }, { "Segment ", false }, { "Segment 1a", false }, { "Segment -1", false },
        { "Intro", false }, { "Segments 2", false }, { "", false },
    };

    for (const auto& [text, generic] : cases)
        EXPECT_EQ (isGenericSegmentName (text), generic) << text;
}

TEST (MidiMarkerNames, PartLettersRunToZThenNumbers)
{
    // Indexes 0 to 25 map to A to Z. From 26 on, the index plus one is written, so 26 gives 27.
    EXPECT_EQ (partMarkerName ("1M1", 0), "1M1 - A");
    EXPECT_EQ (partMarkerName ("1M1", 25), "1M1 - Z");
    EXPECT_EQ (partMarkerName ("1M1", 26), "1M1 - 27");
}

TEST (MidiMarkerNames, WithoutASessionEachSegmentFallsBackToItsNameThenTheCue)
{
    // Names are trimmed, a blank segment takes the trimmed cue name, and with both blank the fixed
    // text Cue Marker is used.
    EXPECT_EQ (buildMidiMarkerNames (makeCue ("  1M1 Arrival ", { " Intro ", "  ", "Chase" })),
               juce::StringArray ({ "Intro", "1M1 Arrival", "Chase" }));
    EXPECT_EQ (buildMidiMarkerNames (makeCue (" ", { "" })), juce::StringArray ("Cue Marker"));
    EXPECT_EQ (buildMidiMarkerNames (makeCue ("Zo\xC3\xAB", { "" })),
               juce::StringArray (juce::String::fromUTF8 ("Zo\xC3\xAB")));

    // A session text that does not parse counts as no session.
    auto unreadable = makeCue ("1M1", { "Intro" });
    unreadable.calculatorSession = "{ not a session";
    EXPECT_EQ (buildMidiMarkerNames (unreadable), juce::StringArray ("Intro"));
}

TEST (MidiMarkerNames, AStrategyOfThreePartsLettersTheCueName)
{
    auto cue = makeCue (" 2M3 ", { "a", "b", "c", "d" });
    auto segment = makeSessionSegment ("Segment 1", "Segment 1");
    segment.selectedCueOptimiserStrategy = makeStrategy (3);
    attachSession (cue, { segment });

    // The fourth structure segment has no session part and keeps its own name.
    EXPECT_EQ (buildMidiMarkerNames (cue), juce::StringArray ({ "2M3 - A", "2M3 - B", "2M3 - C", "d" }));
}

TEST (MidiMarkerNames, AStrategyOfOneRegionOrNoneGivesOneUnletteredText)
{
    // With no lettering and an empty project cue name, each session segment's cue name is used.
    for (const int regions : { 0, 1 })
    {
        auto cue = makeCue ("", { "x", "y" });
        auto segment = makeSessionSegment ("Main", "Reel 2 Main");
        segment.selectedCueOptimiserStrategy = makeStrategy (regions);
        attachSession (cue, { segment, makeSessionSegment ("Tail", "Reel 2 Tail") });

        EXPECT_EQ (buildMidiMarkerNames (cue), juce::StringArray ({ "Reel 2 Main", "Reel 2 Tail" })) << regions;
    }
}

TEST (MidiMarkerNames, ChainedSegmentsKeepOnlyDistinctiveNames)
{
    // A chained name that is generic, or that equals the session cue name or project cue name with
    // case ignored, becomes the cue name plus its position from one. Here only Rooftops is kept.
    auto cue = makeCue ("4M1", { "s1", "s2", "s3", "s4" });
    attachSession (cue, { makeSessionSegment ("Segment 1", "Chase", true),
                          makeSessionSegment ("Rooftops", "Chase", true),
                          makeSessionSegment ("chase", "Chase", true),
                          makeSessionSegment ("4m1", "Chase", true),
                          makeSessionSegment ("Ignored", "Chase", true) });

    // More session texts than structure segments: the extra one is dropped.
    EXPECT_EQ (buildMidiMarkerNames (cue),
               juce::StringArray ({ "4M1 - Segment 1", "Rooftops", "4M1 - Segment 3", "4M1 - Segment 4" }));
}

TEST (MidiMarkerNames, ChainedBaseNamesFallBackInOrder)
{
    Cue unnamed;
    const auto generic = makeSessionSegment ("Segment 2", "Chase");
    // Chained with no project cue name, a generic name gets the segment's cue name as a prefix.
    // Without that cue name, the generic name stands alone. With no name at all, index plus one is
    // used, so 4 gives Segment 5.
    EXPECT_EQ (midiMarkerBaseName (unnamed, generic, 1, true), "Chase - Segment 2");
    EXPECT_EQ (midiMarkerBaseName (unnamed, makeSessionSegment ("Segment 2", ""), 1, true), "Segment 2");
    EXPECT_EQ (midiMarkerBaseName (unnamed, makeSessionSegment ("", ""), 4, true), "Segment 5");

    // Not chained: the project cue's name first, then the segment's cue name and name.
    EXPECT_EQ (midiMarkerBaseName (unnamed, generic, 1, false), "Chase");
    // Both texts are trimmed and the blank cue name is skipped. With both empty, only the word
    // Segment remains.
    EXPECT_EQ (midiMarkerBaseName (unnamed, makeSessionSegment (" Lift ", " "), 0, false), "Lift");
    EXPECT_EQ (midiMarkerBaseName (unnamed, makeSessionSegment ("", ""), 0, false), "Segment");
}

// One chained segment alone does not make the session chained.
TEST (MidiMarkerNames, ASingleChainedSegmentIsNotAChain)
{
    // The lone chained segment is treated as unchained, so the project cue name 5M2 beats both
    // Chase and Rooftops.
    auto cue = makeCue ("5M2", { "x" });
    attachSession (cue, { makeSessionSegment ("Rooftops", "Chase", true) });
    EXPECT_EQ (buildMidiMarkerNames (cue), juce::StringArray ("5M2"));
}
} // namespace
} // namespace vellumar
