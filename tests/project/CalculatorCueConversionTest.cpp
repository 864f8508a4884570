/*
 * Checks how makeCueFromCalculatorSegments turns a group of calculator segments into one project
 * cue. The first segment supplies the id, name, number and reel, the timecodes span the group, and
 * each segment becomes musical-structure sections from its raw plan, a picked Perfect Fit option
 * or a Cue Optimiser strategy's regions. makeChainedGroup is the shared fixture, and the
 * invalid-group cases each break a fresh copy of it in one way. makeStructureSegment is also
 * tested on its own for how it clamps and derives a section's numbers. The cue is round-tripped
 * through the calculator session text and through the project JSON.
 */
#include "project/CalculatorCueConversion.h"

#include "calculator/CalculatorSession.h"
#include "project/ProjectJson.h"
#include "project/ProjectValidation.h"
#include "support/ResultCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace vellumar
{
namespace
{
// NaN and infinity are fed into durations, tempos and section values to reach the conversion's
// finiteness checks and the section clamps.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The effective timecodes and duration are set equal to the raw ones, so the expectations hold
// whichever of the two the conversion reads. At 25 fps a frame is 0.04 s, so 0.4 s shows as 10
// frames.
SegmentData makeSegment (std::int32_t id, const char* start, const char* end, double seconds)
{
    SegmentData segment (id);
    segment.fpsLabel = "25";
    segment.startTimecode = start;
    segment.endTimecode = end;
    segment.durationSeconds = seconds;
    segment.effectiveStartTimecode = start;
    segment.effectiveEndTimecode = end;
    segment.effectiveDurationSeconds = seconds;
    return segment;
}

// Two chained segments with a gap between them: a raw plan, then a picked
// Perfect Fit option whose length differs from the segment's.
std::vector<SegmentData> makeChainedGroup()
{
    // Intro carries a padded cue name and number and reel 3, which the converted cue must take,
    // trimmed.
    auto intro = makeSegment (4, "01:00:00:00", "01:00:10:00", 10.0);
    intro.name = "Intro";
    intro.cueName = "  Main Title ";
    intro.cueNumber = " 1M1";
    intro.hasReelNumber = true;
    intro.reelNumber = 3;
    intro.isChained = true;

    auto build = makeSegment (5, "01:00:12:00", "01:00:20:00", 8.0);
    build.name = "Build";
    // A second cue name that the conversion must pass over, since only the first segment names the
    // cue.
    build.cueName = "Ignored";
    build.isChained = true;
    build.mode = CalcMode::perfectFit;
    PerfectFitOption option;
    option.bars = 4;
    option.bpm = 120.0;
    // 8.4 s is longer than the segment's 8 s, so the tests can tell whether a section follows the
    // option's length or the segment's.
    option.durationSeconds = 8.4;
    option.sourceBpm = 118.0;
    option.isExportReady = true;
    build.selectedPerfectFitOption = option;

    return { intro, build };
}

// A thin wrapper, so that each test reads as convert (group).
CueConversionResult convert (const std::vector<SegmentData>& segments)
{
    return makeCueFromCalculatorSegments (segments);
}
} // namespace

TEST (CalculatorCueConversion, SingleSegment)
{
    auto segment = makeSegment (7, "00:00:00:00", "00:00:10:00", 10.0);
    segment.cueName = "  Main Title ";
    segment.cueNumber = " 1M1";

    const auto conversion = convert ({ segment });
    ASSERT_TRUE (conversion.result.isOk()) << conversion.result.message;
    const auto& cue = conversion.cue;
    EXPECT_EQ (cue.id.text(), "cue-segment-7");
    EXPECT_EQ (cue.cueName, "Main Title");
    EXPECT_EQ (cue.cueNumber, "1M1");
    // No reel was flagged on this segment, so the cue falls back to reel 1.
    EXPECT_EQ (cue.reelNumber, 1);
    EXPECT_EQ (cue.timecodeIn, "00:00:00:00");
    EXPECT_EQ (cue.timecodeOut, "00:00:10:00");
    EXPECT_DOUBLE_EQ (cue.durationSeconds, 10.0);
    EXPECT_EQ (cue.difficulty, CueDifficulty::standard);
    EXPECT_EQ (cue.status, CueStatus::inProgress);
    EXPECT_EQ (cue.notes, "");

    // The raw plan: 10 s at 120 BPM in 4/4 holds five whole bars.
    ASSERT_TRUE (cue.musicalStructure.has_value());
    const auto& structure = *cue.musicalStructure;
    EXPECT_EQ (structure.timecodeIn, "00:00:00:00");
    EXPECT_EQ (structure.timecodeOut, "00:00:10:00");
    EXPECT_DOUBLE_EQ (structure.durationSeconds, 10.0);
    ASSERT_EQ (structure.segments.size(), 1u);
    const auto& section = structure.segments[0];
    EXPECT_EQ (section.segmentIndex, 1);
    // makeSegment sets no name, yet the section is expected to carry "Segment 7", with the
    // segment's id number in it.
    EXPECT_EQ (section.segmentName, "Segment 7");
    EXPECT_EQ (section.timecodeIn, "00:00:00:00");
    EXPECT_EQ (section.timecodeOut, "00:00:10:00");
    EXPECT_DOUBLE_EQ (section.bpm, 120.0);
    EXPECT_EQ (section.meterNumerator, 4);
    EXPECT_EQ (section.meterDenominator, 4);
    // 10 s × 120 BPM / 60 = 20 beats, and five 4/4 bars take all 20, so the leftover is 0 beats.
    EXPECT_EQ (section.bars, 5);
    EXPECT_DOUBLE_EQ (section.totalBeats, 20.0);
    EXPECT_DOUBLE_EQ (section.beats, 0.0);

    ASSERT_TRUE (cue.calculatorSession.has_value());
    // The session text must equal what writeCalculatorSession makes of the same one-segment group.
    EXPECT_EQ (*cue.calculatorSession, writeCalculatorSession ({ segment }).toStdString());
}

TEST (CalculatorCueConversion, ChainedGroup)
{
    const auto group = makeChainedGroup();
    const auto conversion = convert (group);
    ASSERT_TRUE (conversion.result.isOk()) << conversion.result.message;
    const auto& cue = conversion.cue;

    // Only the first segment names the cue; the last one ends it.
    EXPECT_EQ (cue.id.text(), "cue-segment-4");
    EXPECT_EQ (cue.cueName, "Main Title");
    EXPECT_EQ (cue.cueNumber, "1M1");
    EXPECT_EQ (cue.reelNumber, 3);
    EXPECT_EQ (cue.timecodeIn, "01:00:00:00");
    EXPECT_EQ (cue.timecodeOut, "01:00:20:00");
    // The cue's length sums the segments' effective durations, 10 + 8 = 18 s. It leaves out the 2
    // s gap from 01:00:10:00 to 01:00:12:00, although its timecodes span 20 s.
    EXPECT_DOUBLE_EQ (cue.durationSeconds, 18.0);

    const auto& structure = *cue.musicalStructure;
    ASSERT_EQ (structure.segments.size(), 2u);
    const auto& intro = structure.segments[0];
    const auto& build = structure.segments[1];
    EXPECT_EQ (intro.segmentIndex, 1);
    EXPECT_EQ (intro.segmentName, "Intro");
    EXPECT_EQ (intro.timecodeOut, "01:00:10:00");

    // The option's part is timed from its own segment's start, not from the
    // end of the previous part, and takes the segment's name.
    EXPECT_EQ (build.segmentIndex, 2);
    EXPECT_EQ (build.segmentName, "Build");
    EXPECT_EQ (build.timecodeIn, "01:00:12:00");
    // 01:00:12:00 plus the option's 8.4 s is 8 s and 0.4 s, which at 25 fps is 10 frames, giving
    // 01:00:20:10.
    EXPECT_EQ (build.timecodeOut, "01:00:20:10");
    EXPECT_EQ (build.bars, 4);
    // 8.4 s × 120 / 60 = 16.8 beats. Four 4/4 bars use 16, which leaves the 0.8 beats checked
    // below with a tolerance for floating-point error.
    EXPECT_DOUBLE_EQ (build.totalBeats, 16.8);
    EXPECT_NEAR (build.beats, 0.8, 1e-12);

    // The structure ends with its last part and sums the parts' lengths.
    EXPECT_EQ (structure.timecodeIn, "01:00:00:00");
    EXPECT_EQ (structure.timecodeOut, "01:00:20:10");
    // 10 s from Intro plus the option's 8.4 s, not the segment's 8 s.
    EXPECT_DOUBLE_EQ (structure.durationSeconds, 18.4);

    // The session holds exactly the group, option included.
    std::vector<SegmentData> readBack;
    // Reading the session back must give the untrimmed original fields, so the session stores the
    // group itself and not the cleaned cue.
    ASSERT_TRUE (readCalculatorSession (juce::String::fromUTF8 (cue.calculatorSession->c_str()), readBack));
    ASSERT_EQ (readBack.size(), 2u);
    EXPECT_EQ (readBack[0].cueName, "  Main Title ");
    EXPECT_EQ (readBack[1].name, "Build");
    ASSERT_TRUE (readBack[1].selectedPerfectFitOption.has_value());
    EXPECT_DOUBLE_EQ (readBack[1].selectedPerfectFitOption->durationSeconds, 8.4);
    // Writing the read-back group again must reproduce the stored text exactly, and rebuilding
    // from it must match the cue's structure, so the session alone is enough to regenerate the
    // structure.
    EXPECT_EQ (writeCalculatorSession (readBack).toStdString(), *cue.calculatorSession);
    EXPECT_EQ (buildMusicalStructure (readBack), structure);
}

TEST (CalculatorCueConversion, ConvertedCueIsValidAndSurvivesTheProjectFile)
{
    const auto conversion = convert (makeChainedGroup());
    ASSERT_TRUE (conversion.result.isOk());

    ProjectData project;
    project.info.projectName = "Film";
    project.info.projectType = "Feature";
    project.info.director = "Director";
    project.info.composer = "Composer";
    project.info.reels = 6;
    // The project info is filled in fully, so that any validation message would have to come from
    // the converted cue.
    project.info.startDate = project.scheduleCalendar.startDate = { 2026, 1, 5 };
    project.info.deadline = project.scheduleCalendar.deadline = { 2026, 3, 27 };
    project.addCue (conversion.cue);
    EXPECT_EQ (validateProjectData (project), std::vector<std::string> {});

    ProjectData reloaded;
    std::vector<std::string> messages;
    // Saving to JSON text and parsing it back must give a cue equal to the converted one, its
    // structure and session string included.
    ASSERT_TRUE (parseProjectJson (projectToJsonText (project), reloaded, messages)) << (messages.empty() ? "" : messages[0]);
    ASSERT_EQ (reloaded.cues.size(), 1u);
    EXPECT_TRUE (reloaded.cues[0] == conversion.cue);
}

TEST (CalculatorCueConversion, StrategyRegions)
{
    auto segment = makeSegment (2, "00:01:00:00", "00:01:20:00", 20.0);
    segment.name = "Chase";
    segment.mode = CalcMode::cueOptimiser;
    CueOptimiserStrategy strategy;
    strategy.strategyName = "Two tempos";
    // After a number and a name, each region holds bars, tempo, meter numerator and denominator,
    // and seconds, as the expectations below read them.
    strategy.regions = { { 1, "A", 4, 120.0, 4, 4, 8.0 }, { 2, "", 6, 90.0, 6, 8, 12.0 } };
    segment.selectedCueOptimiserStrategy = strategy;

    auto empty = makeSegment (3, "00:01:20:00", "00:01:30:00", 10.0);
    empty.selectedCueOptimiserStrategy = CueOptimiserStrategy {};

    auto after = makeSegment (4, "00:01:30:00", "00:01:40:00", 10.0);
    after.name = "Tail";

    const auto conversion = convert ({ segment, empty, after });
    ASSERT_TRUE (conversion.result.isOk());
    const auto& sections = conversion.cue.musicalStructure->segments;
    ASSERT_EQ (sections.size(), 3u);

    EXPECT_EQ (sections[0].segmentName, "A");
    EXPECT_EQ (sections[0].timecodeIn, "00:01:00:00");
    EXPECT_EQ (sections[0].timecodeOut, "00:01:08:00");
    // The second region's name is empty, so its section takes the segment's name. The regions run
    // back to back from the segment's start, 8 s then 12 s, ending at 00:01:20:00.
    EXPECT_EQ (sections[1].segmentName, "Chase");
    EXPECT_EQ (sections[1].timecodeIn, "00:01:08:00");
    EXPECT_EQ (sections[1].timecodeOut, "00:01:20:00");
    EXPECT_EQ (sections[1].meterDenominator, 8);
    // 12 s × 90 / 60 = 18 beats. A 6/8 bar holds 6 × 4 / 8 = 3 quarter-note beats, so six bars use
    // exactly 18 and none are left over.
    EXPECT_DOUBLE_EQ (sections[1].totalBeats, 18.0);
    EXPECT_DOUBLE_EQ (sections[1].beats, 0.0);

    // A strategy without regions adds nothing and keeps the running index.
    EXPECT_EQ (sections[2].segmentIndex, 3);
    // Tail starts at its own segment's start. The empty segment's span, 00:01:20:00 to
    // 00:01:30:00, appears in no section.
    EXPECT_EQ (sections[2].segmentName, "Tail");
    EXPECT_EQ (sections[2].timecodeIn, "00:01:30:00");
    // The structure sums its sections, 8 + 12 + 10 = 30 s, while the cue sums all three segments,
    // 20 + 10 + 10 = 40 s, including the empty one.
    EXPECT_DOUBLE_EQ (conversion.cue.musicalStructure->durationSeconds, 30.0);
    EXPECT_DOUBLE_EQ (conversion.cue.durationSeconds, 40.0);
}

TEST (CalculatorCueConversion, GroupWithoutParts)
{
    // The timecodes are padded with spaces and a tab to show that they are trimmed on the way into
    // the structure.
    auto segment = makeSegment (1, " 00:00:05:00 ", " 00:00:09:00\t", 4.0);
    segment.selectedCueOptimiserStrategy = CueOptimiserStrategy {};

    const auto conversion = convert ({ segment });
    ASSERT_TRUE (conversion.result.isOk());
    const auto& structure = *conversion.cue.musicalStructure;
    EXPECT_TRUE (structure.segments.empty());
    EXPECT_EQ (structure.timecodeIn, "00:00:05:00");
    EXPECT_EQ (structure.timecodeOut, "00:00:09:00");
    // With no sections the structure's length stays 0 though the segment lasts 4 s, and the cue
    // reports no musical structure while keeping the timecodes.
    EXPECT_EQ (structure.durationSeconds, 0.0);
    EXPECT_FALSE (conversion.cue.hasMusicalStructure());
}

TEST (CalculatorCueConversion, NamesAndReels)
{
    struct Case { const char* cueName; const char* name; bool hasReel; std::int32_t reel; const char* expectedName; std::int32_t expectedReel; };
    // A blank cue name falls back to the trimmed segment name. A reel comes through only when it
    // is flagged and positive; an unflagged, zero or negative reel becomes 1.
    for (const auto& c : { Case { "", "Segment 3", false, 1, "Segment 3", 1 },
                           Case { " \t", " Segment 3\n", true, 0, "Segment 3", 1 },
                           Case { "Cue", "Segment 3", true, 3, "Cue", 3 },
                           Case { "Cue", "Segment 3", false, 3, "Cue", 1 },
                           Case { "Cue", "Segment 3", true, -2, "Cue", 1 } })
    {
        auto segment = makeSegment (1, "00:00:00:00", "00:00:01:00", 1.0);
        segment.cueName = c.cueName;
        segment.name = c.name;
        segment.hasReelNumber = c.hasReel;
        segment.reelNumber = c.reel;
        const auto conversion = convert ({ segment });
        ASSERT_TRUE (conversion.result.isOk()) << c.expectedName;
        EXPECT_EQ (conversion.cue.cueName, c.expectedName);
        EXPECT_EQ (conversion.cue.reelNumber, c.expectedReel);
    }

    // A negative id is written as it is after the prefix, which gives a double hyphen.
    EXPECT_EQ (makeCalculatorCueId (SegmentData (-12)).text(), "cue-segment--12");
    // Trimming strips carriage returns, newlines, spaces and tabs at both ends, and keeps inner
    // spaces and multibyte UTF-8 letters intact.
    EXPECT_EQ (toTrimmedStdString (juce::String::fromUTF8 ("\r\n  d\xc3\xa9j\xc3\xa0 vu \t")), "d\xc3\xa9j\xc3\xa0 vu");
}

TEST (CalculatorCueConversion, StructureSectionValues)
{
    struct Case { std::int32_t bars; double bpm; std::int32_t num; std::int32_t den; double seconds;
                  double totalBeats; double beats; std::int32_t storedBars; std::int32_t storedNum; std::int32_t storedDen; };
    // Leftover beats are the total beats less bars × numerator × 4 / denominator, floored at 0.
    // For 17 s at 120 BPM that is 34 − 32 = 2; for two 6/8 bars over 4 s it is 8 − 6 = 2. A
    // negative tempo or length, a NaN tempo or an infinite length gives 0 total beats.
    for (const auto& c : { Case { 8, 120.0, 4, 4, 16.0, 32.0, 0.0, 8, 4, 4 },
                           Case { 8, 120.0, 4, 4, 17.0, 34.0, 2.0, 8, 4, 4 },
                           Case { 2, 120.0, 6, 8, 4.0, 8.0, 2.0, 2, 6, 8 },
                           Case { 9, 120.0, 4, 4, 16.0, 32.0, 0.0, 9, 4, 4 },      // more bars than time: no negative beats
                           Case { -3, 60.0, 0, -4, 5.0, 5.0, 5.0, 0, 1, 1 },       // clamped bars and meter count below
                           Case { 4, -90.0, 4, 4, 10.0, 0.0, 0.0, 4, 4, 4 },
                           Case { 4, 90.0, 4, 4, -10.0, 0.0, 0.0, 4, 4, 4 },
                           Case { 4, nan, 4, 4, 10.0, 0.0, 0.0, 4, 4, 4 },
                           Case { 4, 90.0, 4, 4, infinity, 0.0, 0.0, 4, 4, 4 } })
    {
        // The part supplies bars, tempo, meter and seconds. The index, name and padded timecodes
        // are passed separately, and the name and timecodes come out trimmed.
        const TempoPlanPart part { "p", c.bars, c.bpm, c.num, c.den, c.seconds };
        const auto section = makeStructureSegment (part, 6, " Name ", "00:00:01:00 ", " 00:00:02:00");
        EXPECT_EQ (section.segmentIndex, 6);
        EXPECT_EQ (section.segmentName, "Name");
        EXPECT_EQ (section.timecodeIn, "00:00:01:00");
        EXPECT_EQ (section.timecodeOut, "00:00:02:00");
        EXPECT_EQ (section.bars, c.storedBars) << c.bars;
        EXPECT_EQ (section.meterNumerator, c.storedNum);
        EXPECT_EQ (section.meterDenominator, c.storedDen);
        EXPECT_DOUBLE_EQ (section.totalBeats, c.totalBeats) << c.bpm << " " << c.seconds;
        EXPECT_DOUBLE_EQ (section.beats, c.beats) << c.bpm << " " << c.seconds;
        // Whatever goes in, the stored tempo and length end up finite and non-negative.
        EXPECT_TRUE (std::isfinite (section.bpm) && section.bpm >= 0.0);
        EXPECT_TRUE (std::isfinite (section.durationSeconds) && section.durationSeconds >= 0.0);
    }
}

TEST (CalculatorCueConversion, InvalidGroupsFailWithADefaultCue)
{
    using Change = std::function<void (std::vector<SegmentData>&)>;
    // The duration message covers negative, NaN and infinite effective durations. Any other
    // non-finite value, or a sum or product that overflows to infinity, gets the finite-numbers
    // message.
    const std::string durationMessage = "Calculator segment duration must be a valid non-negative value.";
    const std::string finiteMessage = "Calculator segment values must be finite numbers.";
    struct Case { const char* what; Change change; std::string message; };

    // Each case breaks one fresh copy of the group. The case with both blank names and a negative
    // duration shows that names are checked first. −0.04 s is one frame at 25 fps. 1e308 + 1e308
    // passes the largest double, about 1.8e308, so the sum becomes infinite although each part is
    // finite.
    const std::vector<Case> cases {
        { "no segment", [] (auto& g) { g.clear(); }, "Select a calculator cue before sending it to Project." },
        { "blank names", [] (auto& g) { g[0].cueName = "  "; g[0].name = "\t"; },
          "Calculator segment must have a cue name before it can be added to a project." },
        { "names checked before durations", [] (auto& g) { g[0].cueName = ""; g[0].name = ""; g[1].effectiveDurationSeconds = -1.0; },
          "Calculator segment must have a cue name before it can be added to a project." },
        { "end before start", [] (auto& g) { g[1].effectiveDurationSeconds = -0.04; }, durationMessage },
        { "NaN duration", [] (auto& g) { g[1].effectiveDurationSeconds = nan; }, durationMessage },
        { "infinite duration", [] (auto& g) { g[0].effectiveDurationSeconds = infinity; }, durationMessage },
        { "NaN option tempo", [] (auto& g) { g[1].selectedPerfectFitOption->bpm = nan; }, finiteMessage },
        { "infinite option length", [] (auto& g) { g[1].selectedPerfectFitOption->durationSeconds = -infinity; }, finiteMessage },
        { "NaN region tempo", [] (auto& g)
          {
              // A NaN region tempo is caught even inside a strategy picked on the first segment.
              CueOptimiserStrategy strategy;
              strategy.regions = { { 1, "A", 4, nan, 4, 4, 8.0 } };
              g[0].selectedCueOptimiserStrategy = strategy;
          },
          finiteMessage },
        { "NaN segment tempo", [] (auto& g) { g[0].tempo = nan; }, finiteMessage },
        { "infinite tolerance", [] (auto& g) { g[0].cueOptimiserToleranceBpm = infinity; }, finiteMessage },
        { "lengths that overflow when summed", [] (auto& g) { g[0].effectiveDurationSeconds = 1.0e308; g[1].effectiveDurationSeconds = 1.0e308; },
          finiteMessage },
        { "tempo times length overflows", [] (auto& g) { g[1].selectedPerfectFitOption->bpm = 1.0e300; g[1].selectedPerfectFitOption->durationSeconds = 1.0e300; },
          finiteMessage },
    };

    for (const auto& c : cases)
    {
        auto group = makeChainedGroup();
        c.change (group);
        const auto conversion = convert (group);
        EXPECT_EQ (test::codeOf (conversion.result), ResultCode::invalidData) << c.what;
        EXPECT_EQ (conversion.result.message, c.message) << c.what;
        EXPECT_TRUE (conversion.result.details.empty()) << c.what;
        // A failed conversion returns a cue equal to a default Cue rather than a half-filled one,
        // and adds no details to the result.
        EXPECT_TRUE (conversion.cue == Cue {}) << c.what;
    }

    // A zero-length segment is valid.
    auto group = makeChainedGroup();
    // 0 passes the non-negative check, so only values below zero, NaN and infinity fail it.
    group[1].effectiveDurationSeconds = 0.0;
    EXPECT_TRUE (convert (group).result.isOk());
}
} // namespace vellumar
