/*
 * Checks that a cue's musical structure is turned into a one-track MIDI file of tempo, meter and
 * marker events, byte for byte and as read back by the midicsv tool. Segment lengths in ticks come
 * from segmentLengthTicks, and each segment's events sit at its start. The end of track waits for
 * the last segment's length. validateMusicalStructureForMidi refuses bad structures before
 * anything is written, and exportMidiTempoMap reports the same code and message. Further tests
 * cover markers taken from an embedded session, sessions that cannot be read inside a saved
 * project, the largest delta, and write failures that must keep an existing file.
 */
#include "export/MidiTempoMap.h"

#include "calculator/CalculatorSession.h"
#include "common/Utf8Text.h"
#include "export/MidiEventBytes.h"
#include "project/ProjectFileStore.h"
#include "project/ProjectFixtures.h"
#include "support/ResultCodes.h"
#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// durationSeconds defaults to 0, so a segment's length comes from totalBeats unless a test passes
// a duration.
MusicalStructureSegment makeSegment (const char* name, double bpm, int numerator, int denominator,
                                     double totalBeats, double durationSeconds = 0.0)
{
    MusicalStructureSegment segment;
    segment.segmentName = name;
    segment.bpm = bpm;
    segment.meterNumerator = numerator;
    segment.meterDenominator = denominator;
    segment.totalBeats = totalBeats;
    segment.durationSeconds = durationSeconds;
    return segment;
}

Cue makeCue (std::vector<MusicalStructureSegment> segments)
{
    Cue cue;
    cue.cueName = "1M1";
    MusicalStructure structure;
    structure.segments = std::move (segments);
    cue.musicalStructure = std::move (structure);
    return cue;
}

// 32 quarter notes at 120 BPM in 4/4 (15,360 ticks), then 8 seconds at 90 BPM
// in 6/8 taken from the duration (12 quarter notes, 5,760 ticks).
Cue makeTwoSegmentCue()
{
    return makeCue ({ makeSegment ("Intro", 120.0, 4, 4, 32.0), makeSegment ("Chase", 90.0, 6, 8, 0.0, 8.0) });
}

Bytes readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    const auto* data = static_cast<const std::uint8_t*> (block.getData());
    return Bytes (data, data + block.getSize());
}

// This matches what midicsv reports below: format 0, one track, 480 ticks per quarter note,
// followed by the track chunk tag. Only the four length bytes differ between files.
Bytes headerFor (std::uint32_t trackLength)
{
    Bytes header { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k' };

    // Shifts of 24, 16, 8 and 0 write the length most significant byte first, so 0x14 gives 00 00
    // 00 14.
    for (int shift = 24; shift >= 0; shift -= 8)
        header.push_back (static_cast<std::uint8_t> (trackLength >> shift));

    return header;
}

Bytes concat (std::initializer_list<Bytes> parts)
{
    Bytes all;

    for (const auto& part : parts)
        all.insert (all.end(), part.begin(), part.end());

    return all;
}

using test::runTool;

class MidiTempoMapTest : public ::testing::Test
{
protected:
    // Every successful export must leave both message and details empty. The bytes are then read
    // back from the one target the export wrote.
    Bytes exportBytes (const Cue& cue, DragToDawPreferences preferences)
    {
        const auto target = folder.getChildFile ("map.mid");
        const auto result = exportMidiTempoMap (cue, target, preferences);
        EXPECT_TRUE (result.isOk()) << result.message;
        EXPECT_TRUE (result.message.empty());
        EXPECT_TRUE (result.details.empty());
        return readBytes (target);
    }

    test::TemporaryFolder folder { "midi" };
};

TEST_F (MidiTempoMapTest, OneSegmentWithTempoAndMeterByteForByte)
{
    // Preferences are ordered tempo, meter, markers, as the flag loop below shows. The track
    // length of 20 bytes is a 7-byte and an 8-byte event at delta zero, then 5 bytes of end of
    // track after the segment's 15,360 ticks.
    const auto bytes = exportBytes (makeCue ({ makeSegment ("", 120.0, 4, 4, 32.0) }), { true, true, false });

    EXPECT_EQ (bytes, concat ({ headerFor (0x14),
                                { 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20 },
                                { 0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08 },
                                { 0xF8, 0x00, 0xFF, 0x2F, 0x00 } }));
}

TEST_F (MidiTempoMapTest, TwoSegmentsForEveryCombinationOfEvents)
{
    // Index 0 belongs to Intro and index 1 to Chase, that is 120 against 90 BPM and 4/4 against
    // 6/8.
    const Bytes tempo[] = { { 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20 }, { 0xFF, 0x51, 0x03, 0x0A, 0x2C, 0x2B } };
    const Bytes meter[] = { { 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08 }, { 0xFF, 0x58, 0x04, 0x06, 0x03, 0x18, 0x08 } };
    const Bytes marker[] = { { 0xFF, 0x06, 0x05, 'I', 'n', 't', 'r', 'o' }, { 0xFF, 0x06, 0x05, 'C', 'h', 'a', 's', 'e' } };
    // The first event of a segment waits for the previous segment's length;
    // the end of the track for the last one's.
    const Bytes firstDelta[] = { { 0x00 }, { 0xF8, 0x00 } };
    // The end of track waits for Chase's 5,760 ticks.
    const Bytes endOfTrack { 0xAD, 0x00, 0xFF, 0x2F, 0x00 };

    // Bits 1, 2 and 4 switch on tempo, meter and markers. Starting at 1 leaves out the all-off
    // case, which is checked on its own below.
    for (int flags = 1; flags < 8; ++flags)
    {
        const DragToDawPreferences preferences { (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0 };
        Bytes track;

        for (int s = 0; s < 2; ++s)
        {
            // Only the first event written for a segment carries that segment's start delta. When
            // tempo is off, the meter or marker takes it.
            bool first = true;
            const auto add = [&] (const Bytes& event)
            {
                track = concat ({ track, first ? firstDelta[s] : Bytes { 0x00 }, event });
                first = false;
            };

            if (preferences.exportTempoMap) add (tempo[s]);
            if (preferences.exportMeterMap) add (meter[s]);
            if (preferences.exportMarkers)  add (marker[s]);
        }

        track = concat ({ track, endOfTrack });
        EXPECT_EQ (exportBytes (makeTwoSegmentCue(), preferences),
                   concat ({ headerFor (static_cast<std::uint32_t> (track.size())), track }))
            << "flags " << flags;
    }

    // Tempo off, meter and markers on, written out in full.
    EXPECT_EQ (exportBytes (makeTwoSegmentCue(), { false, true, true }),
               concat ({ headerFor (40),
                         { 0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08 },
                         { 0x00, 0xFF, 0x06, 0x05, 'I', 'n', 't', 'r', 'o' },
                         { 0xF8, 0x00, 0xFF, 0x58, 0x04, 0x06, 0x03, 0x18, 0x08 },
                         { 0x00, 0xFF, 0x06, 0x05, 'C', 'h', 'a', 's', 'e' },
                         { 0xAD, 0x00, 0xFF, 0x2F, 0x00 } }));

    // Nothing asked for: the end of the track alone, after both segments (21,120 ticks).
    EXPECT_EQ (exportBytes (makeTwoSegmentCue(), { false, false, false }),
               concat ({ headerFor (6), { 0x81, 0xA5, 0x00, 0xFF, 0x2F, 0x00 } }));
}

TEST_F (MidiTempoMapTest, AnotherReaderSeesTheSameEvents)
{
    auto cue = makeTwoSegmentCue();
    // Coda adds 6 beats at 60 BPM. It starts at 15,360 + 5,760 = 21,120 ticks and ends 2,880 ticks
    // later, at 24,000.
    cue.musicalStructure->segments.push_back (makeSegment ("Coda", 60.0, 3, 4, 6.0));
    const auto target = folder.getChildFile ("map.mid");
    ASSERT_TRUE (exportMidiTempoMap (cue, target, { true, true, true }).isOk());

    VELLUMAR_LINUX_TOOLS_ONLY ("midicsv");
    const auto run = runTool ({ "midicsv", target.getFullPathName() });

    ASSERT_EQ (run.exitCode, 0) << run.output;
    // Tempo is given in microseconds per quarter note: 60,000,000 / 120 = 500,000, and 60,000,000
    // / 90 is rounded to 666,667.
    EXPECT_EQ (run.output,
               "0, 0, Header, 0, 1, 480\n"
               "1, 0, Start_track\n"
               "1, 0, Tempo, 500000\n"
               "1, 0, Time_signature, 4, 2, 24, 8\n"
               "1, 0, Marker_t, \"Intro\"\n"
               "1, 15360, Tempo, 666667\n"
               "1, 15360, Time_signature, 6, 3, 24, 8\n"
               "1, 15360, Marker_t, \"Chase\"\n"
               "1, 21120, Tempo, 1000000\n"
               "1, 21120, Time_signature, 3, 2, 24, 8\n"
               "1, 21120, Marker_t, \"Coda\"\n"
               "1, 24000, End_track\n"
               "0, 0, End_of_file\n");
}

TEST_F (MidiTempoMapTest, MarkersComeFromTheEmbeddedSession)
{
    // One unchained session segment with a two-region strategy letters the trimmed cue name A and
    // B, placed at the two structure segments' starts.
    auto cue = makeTwoSegmentCue();
    cue.cueName = " 3M2 ";
    SegmentData segment;
    CueOptimiserStrategy strategy;
    strategy.strategyName = "Two tempi";
    strategy.regions.resize (2);
    segment.selectedCueOptimiserStrategy = strategy;
    cue.calculatorSession = writeCalculatorSession ({ segment }).toStdString();
    const auto target = folder.getChildFile ("map.mid");
    ASSERT_TRUE (exportMidiTempoMap (cue, target, { false, false, true }).isOk());

    VELLUMAR_LINUX_TOOLS_ONLY ("midicsv");
    const auto run = runTool ({ "midicsv", target.getFullPathName() });

    EXPECT_NE (run.output.find ("1, 0, Marker_t, \"3M2 - A\"\n1, 15360, Marker_t, \"3M2 - B\"\n"), std::string::npos)
        << run.output;
}

// A valid project whose cue holds a crafted session text opens as it is.
// Exporting the cue's tempo map reads the session, which is refused, and the
// markers take the structure's names, as for a cue without a session.
TEST_F (MidiTempoMapTest, ACraftedSessionInAProjectFallsBackToTheStructureNames)
{
    // The reference bytes are exported from the same cue without a session, once with markers and
    // once without.
    auto project = test::makeFullProject();
    auto withoutSession = project.cues[0];
    withoutSession.calculatorSession.reset();
    const DragToDawPreferences markersOnAndOff[] = { { true, true, true }, { true, true, false } };
    std::vector<Bytes> expected;
    for (const auto& preferences : markersOnAndOff)
        expected.push_back (exportBytes (withoutSession, preferences));

    // Each of these texts must come back unchanged from a project save and load, yet be refused by
    // readCalculatorSession.
    const juce::String sessions[] = {
        juce::String::repeatedString ("[-],", 100000),
        "[-'," + juce::String::repeatedString ("[", 100000),
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": [{\"bars\": -z"
            + juce::String::repeatedString ("9", 18) + "}]}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": [{\"name\": "
            + juce::String::repeatedString ("[", 600) + juce::String::repeatedString ("]", 600) + "}]}",
    };
    const auto file = folder.getChildFile ("crafted.vellumar");
    for (const auto& session : sessions)
    {
        project.cues[0].calculatorSession = session.toStdString();
        ASSERT_TRUE (saveProjectFile (project, file).isOk());
        const auto loaded = loadProjectFile (file);
        ASSERT_TRUE (loaded.result.isOk()) << loaded.result.message;
        const auto& cue = loaded.project.cues[0];
        EXPECT_EQ (cue.calculatorSession, project.cues[0].calculatorSession);

        // The vector starts with one entry, so a refused read is shown to leave the caller's
        // vector at its earlier size.
        std::vector<SegmentData> segments (1);
        EXPECT_FALSE (readCalculatorSession (toJuceString (*cue.calculatorSession), segments));
        EXPECT_EQ (segments.size(), 1u);

        for (size_t i = 0; i < std::size (markersOnAndOff); ++i)
            EXPECT_EQ (exportBytes (cue, markersOnAndOff[i]), expected[i]) << session.substring (0, 20);
    }
}

TEST (MidiTempoMapLength, TicksComeFromBeatsOrElseFromTheDuration)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double totalBeats, durationSeconds, bpm, ticks;
    } cases[] = {
        { 32.0, 99.0, 120.0, 15360.0 },
        { 0.0, 8.0, 90.0, 5760.0 },
        { std::nan (""), 8.0, 90.0, 5760.0 },
        { inf, 8.0, 90.0, 5760.0 },
        { -4.0, 1.0, 60.0, 480.0 },
        { 0.0, 0.0, 120.0, 0.0 },
        { 0.0, -3.0, 120.0, 0.0 },
        { 1.0 / 960.0 + 1e-9, 0.0, 120.0, 1.0 }, // just over half a tick
        { 0.0, inf, 120.0, inf },                // left for validation to refuse
    };

    // Positive finite beats win and give beats × 480. Otherwise ticks are durationSeconds × bpm /
    // 60 × 480, so 8 s at 90 BPM is 12 beats, or 5,760 ticks. A negative duration gives 0. One
    // 960th of a beat plus 1e-9 is just over half a tick and rounds to 1.
    for (const auto& c : cases)
    {
        auto segment = makeSegment ("", c.bpm, 4, 4, c.totalBeats, c.durationSeconds);
        EXPECT_EQ (segmentLengthTicks (segment), c.ticks) << c.totalBeats << " beats, " << c.durationSeconds << " s";
    }
}

TEST_F (MidiTempoMapTest, ASegmentOfNoLengthSharesTheNextSegmentsTime)
{
    // A has no length, so both tempo events sit at delta zero. The end of track comes after B's
    // one beat at 60 BPM, which is 480 ticks.
    const auto cue = makeCue ({ makeSegment ("A", 120.0, 4, 4, 0.0, 0.0), makeSegment ("B", 60.0, 4, 4, 1.0) });

    EXPECT_EQ (exportBytes (cue, { true, false, false }),
               concat ({ headerFor (19),
                         { 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20 },
                         { 0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40 },
                         { 0x83, 0x60, 0xFF, 0x2F, 0x00 } }));
}

TEST_F (MidiTempoMapTest, InvalidStructuresAreRefusedWithoutWritingAnything)
{
    const double inf = std::numeric_limits<double>::infinity();
    // maxMidiDeltaTicks is the largest length a single delta may hold, and every length case below
    // is measured against it.
    const double maxTicks = static_cast<double> (maxMidiDeltaTicks);
    const char* const tooLong = "The musical structure is too long for a MIDI file.";

    Cue withoutStructure;
    // The first failing segment decides the message, whatever kind of fault a later segment has. A
    // denominator of 6 is refused even though it is positive.
    const struct
    {
        const char* label;
        Cue cue;
        const char* message;
    } cases[] = {
        { "no structure", withoutStructure, "This cue does not contain Calculator-generated musical structure." },
        { "no segments", makeCue ({}), "This cue does not contain Calculator-generated musical structure." },
        { "bpm 0", makeCue ({ makeSegment ("", 0.0, 4, 4, 4.0) }), "A musical segment contains an invalid BPM value." },
        { "bpm negative", makeCue ({ makeSegment ("", -120.0, 4, 4, 4.0) }), "A musical segment contains an invalid BPM value." },
        { "bpm NaN", makeCue ({ makeSegment ("", std::nan (""), 4, 4, 4.0) }), "A musical segment contains an invalid BPM value." },
        { "bpm infinite", makeCue ({ makeSegment ("", inf, 4, 4, 4.0) }), "A musical segment contains an invalid BPM value." },
        { "numerator 0", makeCue ({ makeSegment ("", 120.0, 0, 4, 4.0) }), "A musical segment contains an invalid meter numerator." },
        { "denominator 0", makeCue ({ makeSegment ("", 120.0, 4, 0, 4.0) }), "A musical segment contains an invalid meter denominator." },
        { "denominator 6", makeCue ({ makeSegment ("", 120.0, 4, 6, 4.0) }), "A musical segment contains an invalid meter denominator." },
        { "denominator -4", makeCue ({ makeSegment ("", 120.0, 4, -4, 4.0) }), "A musical segment contains an invalid meter denominator." },
        { "first bad segment wins", makeCue ({ makeSegment ("", 120.0, 0, 4, 4.0), makeSegment ("", 0.0, 4, 4, 4.0) }),
          "A musical segment contains an invalid meter numerator." },
        { "huge beats", makeCue ({ makeSegment ("", 120.0, 4, 4, 1.0e300) }), tooLong },
        { "infinite duration", makeCue ({ makeSegment ("", 120.0, 4, 4, 0.0, inf) }), tooLong },
        { "tempo times duration overflows", makeCue ({ makeSegment ("", 1.0e300, 4, 4, 0.0, 1.0e300) }), tooLong },
        { "one tick past the limit", makeCue ({ makeSegment ("", 120.0, 4, 4, (maxTicks + 1.0) / 480.0) }), tooLong },
        // Each fits on its own, but with no events asked for the end of the
        // track would need their sum in one delta.
        { "sum past the limit", makeCue ({ makeSegment ("", 120.0, 4, 4, maxTicks / 480.0 / 2.0 + 1.0),
                                           makeSegment ("", 120.0, 4, 4, maxTicks / 480.0 / 2.0 + 1.0) }), tooLong },
    };

    const auto target = folder.getChildFile ("map.mid");

    // Validation and export must agree on code and message, and a refused export must not create
    // the target.
    for (const auto& c : cases)
    {
        const auto validation = validateMusicalStructureForMidi (c.cue);
        EXPECT_EQ (test::codeOf (validation), ResultCode::invalidData) << c.label;
        EXPECT_EQ (validation.message, c.message) << c.label;
        EXPECT_TRUE (validation.details.empty()) << c.label;

        const auto result = exportMidiTempoMap (c.cue, target, { true, true, true });
        EXPECT_EQ (test::codeOf (result), ResultCode::invalidData) << c.label;
        EXPECT_EQ (result.message, c.message) << c.label;
        EXPECT_FALSE (target.exists()) << c.label;
    }
}

TEST_F (MidiTempoMapTest, TheLongestRepresentableStructureIsWrittenWithFourByteDeltas)
{
    const double maxTicks = static_cast<double> (maxMidiDeltaTicks);
    // The two lengths add up to exactly maxMidiDeltaTicks, which validation accepts. With no
    // events, the end of track carries that whole sum as one four-byte delta.
    const auto cue = makeCue ({ makeSegment ("", 120.0, 4, 4, (maxTicks - 480.0) / 480.0),
                                makeSegment ("", 120.0, 4, 4, 1.0) });
    ASSERT_TRUE (validateMusicalStructureForMidi (cue).isOk());

    EXPECT_EQ (exportBytes (cue, { false, false, false }),
               concat ({ headerFor (7), { 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00 } }));
}

TEST_F (MidiTempoMapTest, ReplacesAnExistingFileCompletely)
{
    const auto target = folder.getChildFile ("map.mid");
    // The long old content shows that the export replaces the file rather than writing over its
    // start.
    ASSERT_TRUE (target.replaceWithText (juce::String::repeatedString ("old map ", 1000), false, false, "\n"));

    ASSERT_TRUE (exportMidiTempoMap (makeTwoSegmentCue(), target, { true, true, false }).isOk());

    // 22 header bytes plus 36 track bytes, made of tempo and meter for two segments and the end of
    // track. A single entry in the folder shows no side file is left.
    EXPECT_EQ (readBytes (target).size(), 22u + 36u);
    EXPECT_EQ (folder.getFile().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

// Failures while writing are in the writers' fault table.
TEST_F (MidiTempoMapTest, RefusedDestinationsAreReportedAndKept)
{
    const auto cue = makeTwoSegmentCue();

    // A default juce::File has no path, so the export fails before it tries any file.
    const auto noPath = exportMidiTempoMap (cue, juce::File(), { true, true, false });
    EXPECT_EQ (test::codeOf (noPath), ResultCode::writeFailed);
    EXPECT_EQ (noPath.message, "No destination file was selected.");
    EXPECT_TRUE (noPath.details.empty());

    const auto folderTarget = folder.getChildFile ("map.mid");
    // A folder sits where the file should go, and it must still be a folder after the failure.
    ASSERT_TRUE (folderTarget.createDirectory().wasOk());
    const auto intoFolder = exportMidiTempoMap (cue, folderTarget, { true, true, false });
    EXPECT_EQ (test::codeOf (intoFolder), ResultCode::writeFailed);
    EXPECT_EQ (intoFolder.message, "The MIDI file could not be created.");
    EXPECT_TRUE (folderTarget.isDirectory());

    const auto readOnly = folder.getChildFile ("kept.mid");
    ASSERT_TRUE (readOnly.replaceWithText ("MThd the previous map", false, false, "\n"));
    // The read-only file must keep its earlier text when replacing it fails.
    ASSERT_TRUE (readOnly.setReadOnly (true));
    const auto kept = exportMidiTempoMap (cue, readOnly, { true, true, false });
    EXPECT_EQ (test::codeOf (kept), ResultCode::writeFailed);
    EXPECT_EQ (kept.message, "The existing MIDI file could not be replaced.");
    EXPECT_EQ (readOnly.loadFileAsString(), "MThd the previous map");
    readOnly.setReadOnly (false);
}
} // namespace
} // namespace vellumar
