/*
 * Tests the deterministic stress-test project and the helpers it is built from: its random engine,
 * synthetic musical structures, timecode text, working-day calendar runs, and the checker that
 * judges a finished project. Most tests read one shared build from stressProject(), so none of
 * them may change it. Tests that alter a project take their own build first. Expected values are
 * exact numbers from the deterministic build, so any change to the engine, the draw order or the
 * generation rules shows up here as a mismatch. The checker cases break rules one at a time and
 * expect the message of the first broken rule, which fixes the order of its checks.
 */
#include "project/StressTestProject.h"

#include "ProjectFixtures.h"
#include "common/JsonReader.h"
#include "project/ProjectFileStore.h"
#include "project/ProjectJson.h"
#include "project/ProjectValidation.h"
#include "project/StressRandom.h"
#include "project/StressTestCheck.h"
#include "project/WorkingDayRuns.h"
#include "support/ResultCodes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace vellumar
{
namespace
{
using test::projectsEqual;

// Builds the project once, on the first call, and hands every test the same const object. The
// costly build therefore runs once per test run, and no test can change what the others read.
const ProjectData& stressProject()
{
    static const ProjectData project = buildStressTestProject();
    return project;
}

const Cue& cueAt (const ProjectData& project, const std::string& id)
{
    for (const auto& cue : project.cues)
        if (cue.id.text() == id)
            return cue;

    throw std::runtime_error ("no cue " + id);
}

// Collects one cue's schedule blocks in the order they appear in the project; an unknown id gives
// an empty list. The pointers point into project.scheduleAssignments, so they are valid only while
// that vector is not resized or replaced.
std::vector<const ScheduleAssignment*> blocksOf (const ProjectData& project, const std::string& id)
{
    std::vector<const ScheduleAssignment*> blocks;

    for (const auto& assignment : project.scheduleAssignments)
        if (assignment.cueId.text() == id)
            blocks.push_back (&assignment);

    return blocks;
}

// Goes through setNonWorkingDays rather than filling the field directly, so these tests see the
// calendar exactly as the setter leaves it.
ScheduleCalendar calendarWithOffDays (std::vector<CalendarDate> days)
{
    ScheduleCalendar calendar;
    calendar.setNonWorkingDays (std::move (days));
    return calendar;
}
} // namespace

TEST (StressRandom, EngineOutputsAndDerivedDraws)
{
    // Each engine here is newly made, so the fixed numbers are the first outputs of a fresh
    // engine.
    StressRandom outputs;
    EXPECT_EQ (outputs.nextOutput(), 2321880550u);
    EXPECT_EQ (outputs.nextOutput(), 2878662633u);
    EXPECT_EQ (outputs.nextOutput(), 477174625u);
    EXPECT_EQ (outputs.nextOutput(), 1614155417u);

    // The second output supplies the high bits: swapping the pair would give
    // another value.
    const auto expected = static_cast<double> ((std::uint64_t { 2878662633u } << 21) | (std::uint64_t { 2321880550u } >> 11))
                        / 9007199254740992.0;
    // A canonical draw uses two outputs. The second output shifted left 21 bits, together with the
    // top 21 bits of the first, makes 53 bits; dividing by 2^53 gives a value in [0, 1). The
    // comparison is exact, not approximate.
    StressRandom draws;
    EXPECT_EQ (draws.nextCanonical(), expected);
    // The second draw uses the third and fourth outputs; multiplying by 31 and adding 4 maps [0,
    // 1) onto [4, 35).
    EXPECT_DOUBLE_EQ (draws.nextCanonical() * 31.0 + 4.0, 15.650570186424098);

    StressRandom scaled;
    // uniformReal(5, 20) from a fresh engine gives the same value the first cue's duration is
    // checked against below.
    EXPECT_DOUBLE_EQ (scaled.uniformReal (5.0, 20.0), 15.053613107444036);
}

TEST (StressTestProject, TwoBuildsAreEqualAndPassTheCheck)
{
    // Two separate builds, not the cached one, so their equality shows that the build gives the
    // same data every time it runs.
    const auto first = buildStressTestProject();
    const auto second = buildStressTestProject();
    EXPECT_TRUE (projectsEqual (first, second));

    const auto check = checkStressTestProject (first);
    // The message is streamed so that a failure prints which rule broke; on success it must be
    // empty.
    EXPECT_EQ (test::codeOf (check), ResultCode::ok) << check.message;
    EXPECT_TRUE (check.message.empty());
}

TEST (StressTestProject, PassesTheProjectChecksAndSavesAndReloadsEqual)
{
    const auto& project = stressProject();
    // Both the in-memory data and the parsed JSON document are validated, so a project that passes
    // only one of the two validators fails here.
    EXPECT_EQ (validateProjectData (project), std::vector<std::string> {});

    juce::var document;
    ASSERT_TRUE (parseJsonGuarded (projectToJsonText (project), document));
    EXPECT_EQ (validateProjectDocument (document), std::vector<std::string> {});

    const test::TemporaryFolder folder { "stress-test" };
    const auto file = folder.getChildFile ("The Great Stress Test.vellumar");

    const auto saved = saveProjectFile (project, file);
    ASSERT_TRUE (saved.isOk()) << saved.message;

    const auto loaded = loadProjectFile (file);
    ASSERT_TRUE (loaded.result.isOk()) << loaded.result.message;

    // The reloaded project must equal the built one field for field and still pass the stress
    // check, so the JSON round trip loses or changes nothing.
    EXPECT_TRUE (projectsEqual (loaded.project, project));
    const auto check = checkStressTestProject (loaded.project);
    EXPECT_TRUE (check.isOk()) << check.message;
}

TEST (StressTestProject, InformationAndCalendar)
{
    const auto& project = stressProject();
    const auto& info = project.info;
    EXPECT_EQ (info.projectName, "The Great Stress Test");
    EXPECT_EQ (info.projectType, "Feature Film");
    EXPECT_EQ (info.director, "QA Director");
    EXPECT_EQ (info.composer, "QA Composer");
    EXPECT_EQ (info.fps, (FpsSetting { "24", 24.0, false }));
    EXPECT_EQ (info.reels, 6);
    EXPECT_EQ (info.startDate, (CalendarDate { 2026, 7, 1 }));
    EXPECT_EQ (info.deadline, (CalendarDate { 2027, 1, 2 }));

    const auto& calendar = project.scheduleCalendar;
    EXPECT_EQ (calendar.startDate, info.startDate);
    EXPECT_EQ (calendar.deadline, info.deadline);
    // The 59 days off are the 53 Saturdays and Sundays from the start to the deadline plus the six
    // weekday holidays below. The list must also be sorted.
    ASSERT_EQ (calendar.nonWorkingDays.size(), 59u);
    EXPECT_TRUE (std::is_sorted (calendar.nonWorkingDays.begin(), calendar.nonWorkingDays.end()));

    std::vector<CalendarDate> weekdaysOff;
    for (const auto& day : calendar.nonWorkingDays)
        if (! isWeekend (day))
            weekdaysOff.push_back (day);

    const std::vector<CalendarDate> holidays { { 2026, 7, 24 }, { 2026, 8, 17 }, { 2026, 9, 21 },
                                               { 2026, 10, 12 }, { 2026, 11, 26 }, { 2026, 12, 24 } };
    EXPECT_EQ (weekdaysOff, holidays);
    // The first day off is the Saturday after the Wednesday start, and the last is the deadline
    // itself, also a Saturday.
    EXPECT_EQ (calendar.nonWorkingDays.front(), (CalendarDate { 2026, 7, 4 }));
    EXPECT_EQ (calendar.nonWorkingDays.back(), (CalendarDate { 2027, 1, 2 }));
}

TEST (StressTestProject, FirstCues)
{
    const auto& cues = stressProject().cues;
    ASSERT_EQ (cues.size(), 100u);

    const auto& first = cues[0];
    EXPECT_EQ (first.id.text(), "stress-cue-001");
    EXPECT_EQ (first.cueNumber, "R1 C1");
    EXPECT_EQ (first.cueName, "Main Title 1");
    EXPECT_EQ (first.reelNumber, 1);
    // At 24 fps, 15.0536 s is 361.29 frames, which rounds to 361: 15 seconds and 1 frame. That
    // gives the out point 01:00:15:01 after the one-hour start.
    EXPECT_DOUBLE_EQ (first.durationSeconds, 15.053613107444036);
    EXPECT_EQ (first.timecodeIn, "01:00:00:00");
    EXPECT_EQ (first.timecodeOut, "01:00:15:01");
    EXPECT_EQ (first.status, CueStatus::completed);
    EXPECT_EQ (first.difficulty, CueDifficulty::standard);
    EXPECT_EQ (first.notes, "");
    EXPECT_FALSE (first.calculatorSession.has_value());
    // The first cue has no schedule blocks because it is one of the ten unscheduled cues, every
    // tenth cue from index 0.
    EXPECT_TRUE (blocksOf (stressProject(), "stress-cue-001").empty());

    ASSERT_TRUE (first.musicalStructure.has_value());
    const auto& structure = *first.musicalStructure;
    EXPECT_EQ (structure.timecodeIn, "01:00:00:00");
    EXPECT_EQ (structure.timecodeOut, "01:00:15:01");
    EXPECT_DOUBLE_EQ (structure.durationSeconds, first.durationSeconds);
    ASSERT_EQ (structure.segments.size(), 1u);
    const auto& section = structure.segments[0];
    EXPECT_EQ (section.segmentIndex, 1);
    EXPECT_EQ (section.segmentName, "Synthetic Segment");
    EXPECT_EQ (section.timecodeIn, "01:00:00:00");
    EXPECT_EQ (section.timecodeOut, "01:00:15:01");
    EXPECT_EQ (section.meterNumerator, 5);
    EXPECT_EQ (section.meterDenominator, 8);
    EXPECT_DOUBLE_EQ (section.bpm, 84.0);
    // 84 beats a minute over 15.0536 s gives 21.075 beats. A 5/8 bar holds 2.5 of those beats, so
    // 8 whole bars use 20 beats and 1.075 are left over.
    EXPECT_DOUBLE_EQ (section.totalBeats, 21.075058350421653);
    EXPECT_EQ (section.bars, 8);
    EXPECT_DOUBLE_EQ (section.beats, 1.0750583504216529);
    EXPECT_DOUBLE_EQ (section.durationSeconds, first.durationSeconds);

    const auto& second = cues[1];
    EXPECT_EQ (second.cueName, "First Light 2");
    EXPECT_EQ (second.cueNumber, "R1 C2");
    EXPECT_EQ (second.timecodeIn, "01:00:30:17");
    EXPECT_DOUBLE_EQ (second.durationSeconds, 6.073757045727899);
    EXPECT_EQ (second.notes, "Director requested a lighter opening.");
    EXPECT_EQ (second.difficulty, CueDifficulty::difficult);
    ASSERT_TRUE (second.musicalStructure.has_value());
    const auto& secondSection = second.musicalStructure->segments.at (0);
    EXPECT_EQ (secondSection.meterNumerator, 4);
    EXPECT_EQ (secondSection.meterDenominator, 4);
    EXPECT_DOUBLE_EQ (secondSection.bpm, 91.0);
    // The same rule in 4/4: 91 × 6.0738 / 60 ≈ 9.212 beats, which is two bars of four with 1.212
    // left over.
    EXPECT_EQ (secondSection.bars, 2);
    EXPECT_DOUBLE_EQ (secondSection.beats, 1.211864852687313);

    EXPECT_EQ (cues[2].timecodeIn, "01:00:51:16");
    // Cue 18 opens reel 2 and its number restarts at C1, while its name keeps the overall index.
    EXPECT_EQ (cues[17].cueName, "Main Title 18");
    EXPECT_EQ (cues[17].cueNumber, "R2 C1");
    EXPECT_EQ (cues[4].notes, "Contains accents: cafe, facade, d\xc3\xa9j\xc3\xa0 vu.");
}

TEST (StressTestProject, LastCue)
{
    const auto& last = stressProject().cues.back();
    EXPECT_EQ (last.id.text(), "stress-cue-100");
    EXPECT_EQ (last.reelNumber, 6);
    EXPECT_EQ (last.cueNumber, "R6 C15");
    EXPECT_EQ (last.cueName, "The Confession 100");
    EXPECT_EQ (last.status, CueStatus::completed);
    EXPECT_EQ (last.difficulty, CueDifficulty::standard);
    EXPECT_FALSE (last.musicalStructure.has_value());
    // The last cue has no musical structure but is scheduled with exactly one block.
    EXPECT_EQ (blocksOf (stressProject(), "stress-cue-100").size(), 1u);
}

TEST (StressTestProject, CountsAndSchedule)
{
    const auto& project = stressProject();

    int completed = 0;
    int structured = 0;
    for (const auto& cue : project.cues)
    {
        completed += cue.isCompleted() ? 1 : 0;
        structured += cue.hasMusicalStructure() ? 1 : 0;
    }
    // 70 of the 100 cues carry a structure, matching the 70 percent structure ratio named in the
    // checker's message.
    EXPECT_EQ (completed, 23);
    EXPECT_EQ (structured, 70);

    const auto& blocks = project.scheduleAssignments;
    // 101 blocks over 90 cues: one first block per cue plus 11 second blocks, which the count of
    // cues with two blocks confirms.
    ASSERT_EQ (blocks.size(), 101u);
    EXPECT_EQ (blocks.front().cueId.text(), "stress-cue-002");
    EXPECT_EQ (blocks.front().startDate, (CalendarDate { 2026, 7, 1 }));
    EXPECT_EQ (blocks.front().endDate, (CalendarDate { 2026, 7, 1 }));

    std::map<std::string, int> blocksPerCue;
    // latestEnd starts as a default date, which must compare lower than any real end date for
    // std::max to pick the right one.
    CalendarDate latestEnd;
    for (const auto& block : blocks)
    {
        ++blocksPerCue[block.cueId.text()];
        latestEnd = std::max (latestEnd, block.endDate);
        EXPECT_FALSE (blockTouchesNonWorkingDay (project, block)) << block.cueId.text();
    }
    // The last block ends on 21 December. The range test at the end moves the information deadline
    // to 20 December to make this block fail.
    EXPECT_EQ (latestEnd, (CalendarDate { 2026, 12, 21 }));
    EXPECT_EQ (blocksPerCue.size(), 90u);
    EXPECT_EQ (std::count_if (blocksPerCue.begin(), blocksPerCue.end(), [] (const auto& e) { return e.second == 2; }), 11);

    // Indices 0, 10, …, 90 are the ten cues that must have no block at all.
    for (int v = 0; v < 100; v += 10)
        EXPECT_EQ (blocksPerCue.count (project.cues[static_cast<size_t> (v)].id.text()), 0u) << v;

    // Each second block comes after the first block of its cue, and first
    // blocks never go back in time.
    std::set<std::string> seen;
    CalendarDate previousFirst;
    for (const auto& block : blocks)
    {
        if (seen.insert (block.cueId.text()).second)
        {
            // The comparison is strict, so no two cues' first blocks may start on the same day.
            // The default previousFirst must also compare lower than the first start date.
            EXPECT_LT (previousFirst, block.startDate);
            previousFirst = block.startDate;
        }
        else
        {
            // A second block must start after its cue's first block has ended, so the two blocks
            // never overlap.
            EXPECT_LT (blocksOf (project, block.cueId.text()).front()->endDate, block.startDate);
        }
    }
}

TEST (StressTestProject, CueRules)
{
    struct MeterCase { std::int32_t v; std::int32_t numerator; std::int32_t denominator; };
    // The second argument v picks the meter: 0 and 35 give 5/8, 14 gives 7/8, and 1 gives 4/4.
    for (const auto& c : { MeterCase { 0, 5, 8 }, MeterCase { 14, 7, 8 }, MeterCase { 35, 5, 8 }, MeterCase { 1, 4, 4 } })
    {
        Cue cue;
        cue.durationSeconds = 30.0;
        const auto section = buildSyntheticStructure (cue, c.v).segments.at (0);
        EXPECT_EQ (section.meterNumerator, c.numerator) << c.v;
        EXPECT_EQ (section.meterDenominator, c.denominator) << c.v;
    }

    // A cue shorter than one bar still gets one bar, and no negative beats.
    Cue shortCue;
    shortCue.durationSeconds = 0.5;
    // Half a second in 4/4 is less than one bar. Bars are therefore held at 1 and the leftover
    // beats at 0, rather than a negative remainder.
    const auto shortSection = buildSyntheticStructure (shortCue, 1).segments.at (0);
    EXPECT_EQ (shortSection.bars, 1);
    EXPECT_EQ (shortSection.beats, 0.0);

    // Indices 0 to 22 are completed and 23 is not, which matches the 23 completed cues counted
    // above.
    EXPECT_TRUE (isStressCueCompleted (0));
    EXPECT_TRUE (isStressCueCompleted (22));
    EXPECT_FALSE (isStressCueCompleted (23));
    EXPECT_EQ (stressCueDifficulty (5), CueDifficulty::complex);
    EXPECT_EQ (stressCueNotes (3), "Multi-line QA note:\nConfirm stem length.\nReview brass balance.");
    // This note holds quotes, angle brackets, an ampersand and a slash, so saving must escape them
    // and loading must restore them.
    EXPECT_EQ (stressCueNotes (13), "Watch punctuation & symbols: <sync>, \"big hit\", A/B.");
}

TEST (StressTestProject, Timecodes)
{
    struct Case { double seconds; const char* text; };
    // Times round to the nearest frame at 24 fps from a one-hour start. 0.0208 s is 0.499 frames
    // and stays at 00, while 0.0209 s is 0.502 frames and becomes 01. 0.1875 s is exactly 4.5
    // frames and rounds up to 05. 3599.99 s rounds up to a whole second and carries into the hour.
    // 90000 s shows hours past 24 without wrapping.
    for (const auto& c : { Case { 0.0, "01:00:00:00" }, Case { 3599.99, "02:00:00:00" },
                           Case { 0.0208, "01:00:00:00" }, Case { 0.0209, "01:00:00:01" },
                           Case { 0.1875, "01:00:00:05" }, Case { 3725.5, "02:02:05:12" },
                           Case { 90000.0, "26:00:00:00" } })
        EXPECT_EQ (stressTimecode (c.seconds), c.text) << c.seconds;
}

TEST (WorkingDayRuns, Weekdays)
{
    // weekdayIndex counts Monday as 0 and Sunday as 6: 29 December 1969 is a Monday and 1 January
    // 1970 a Thursday.
    EXPECT_EQ (weekdayIndex ({ 1970, 1, 1 }), 3);
    EXPECT_EQ (weekdayIndex ({ 1969, 12, 29 }), 0);
    EXPECT_EQ (weekdayIndex ({ 2026, 7, 5 }), 6);
    EXPECT_TRUE (isWeekend ({ 2026, 7, 4 }));
    EXPECT_FALSE (isWeekend ({ 2026, 7, 6 }));
    // addDays crosses year ends forwards and leap days backwards.
    EXPECT_EQ (addDays ({ 2026, 12, 31 }, 2), (CalendarDate { 2027, 1, 2 }));
    EXPECT_EQ (addDays ({ 2024, 3, 1 }, -1), (CalendarDate { 2024, 2, 29 }));
}

TEST (WorkingDayRuns, RunsAndBlockStarts)
{
    // Friday 3 July 2026 is a working day; the weekend and Monday are off.
    const auto calendar = calendarWithOffDays ({ { 2026, 7, 4 }, { 2026, 7, 5 }, { 2026, 7, 6 } });

    EXPECT_EQ (nextWorkingDay (calendar, { 2026, 7, 3 }), (CalendarDate { 2026, 7, 3 }));
    EXPECT_EQ (nextWorkingDay (calendar, { 2026, 7, 4 }), (CalendarDate { 2026, 7, 7 }));
    EXPECT_EQ (nextWorkingDayAfter (calendar, { 2026, 7, 3 }), (CalendarDate { 2026, 7, 7 }));

    // isWorkingRun(start, count) asks whether count days from start are all working days. 1 to 3
    // July are; adding 4 July is not. A run of zero days holds even when it starts on a day off.
    EXPECT_TRUE (isWorkingRun (calendar, { 2026, 7, 1 }, 3));
    EXPECT_FALSE (isWorkingRun (calendar, { 2026, 7, 1 }, 4));
    EXPECT_TRUE (isWorkingRun (calendar, { 2026, 7, 4 }, 0));

    // findWorkingBlockStart returns the first working day from the given date that begins a run of
    // the given length. From 3 July, a two-day run would hit 4 July, so it moves to 7 July. With
    // length 0 it still skips 5 and 6 July to reach a working day.
    EXPECT_EQ (findWorkingBlockStart (calendar, { 2026, 7, 2 }, 2), (CalendarDate { 2026, 7, 2 }));
    EXPECT_EQ (findWorkingBlockStart (calendar, { 2026, 7, 3 }, 2), (CalendarDate { 2026, 7, 7 }));
    EXPECT_EQ (findWorkingBlockStart (calendar, { 2026, 7, 5 }, 0), (CalendarDate { 2026, 7, 7 }));

    // An impossible date in the list is no day of any run, although it counts
    // to the same day number as 2 March.
    const auto damaged = calendarWithOffDays ({ { 2026, 2, 30 } });
    // The run from 1 to 5 March includes 2 March, so the impossible 30 February is not matched
    // against it.
    EXPECT_TRUE (isWorkingRun (damaged, { 2026, 3, 1 }, 5));

    // A run of a hundred million days costs no more than one of a few.
    EXPECT_FALSE (isWorkingRun (calendar, { 2000, 1, 1 }, 100000000));
}

TEST (WorkingDayRuns, BlockTouchesNonWorkingDay)
{
    ProjectData project;
    project.scheduleCalendar = calendarWithOffDays ({ { 2026, 7, 4 }, { 2026, 7, 5 } });

    struct Case { CalendarDate start; CalendarDate end; bool touches; };
    // A reversed block (end before start) and one with a default start date touch nothing. A block
    // from year 1 to 9999 spans both days off.
    for (const auto& c : { Case { { 2026, 7, 1 }, { 2026, 7, 3 }, false },
                           Case { { 2026, 7, 3 }, { 2026, 7, 4 }, true },
                           Case { { 2026, 7, 5 }, { 2026, 7, 5 }, true },
                           Case { { 2026, 7, 6 }, { 2026, 7, 1 }, false },
                           Case { { 1, 1, 1 }, { 9999, 12, 31 }, true },
                           Case { {}, { 2026, 7, 5 }, false } })
        EXPECT_EQ (blockTouchesNonWorkingDay (project, { CueId ("a"), c.start, c.end }), c.touches)
            << formatIsoDate (c.start) << " " << formatIsoDate (c.end);
}

TEST (StressTestCheck, FailuresNameTheFirstBrokenRule)
{
    using Change = std::function<void (ProjectData&)>;
    struct Case { const char* what; Change change; std::string message; };

    // Returns the cue's first block in schedule order, by reference, so a case can change it in
    // place; a missing id throws.
    auto firstBlockOf = [] (ProjectData& p, const char* id) -> ScheduleAssignment&
    {
        for (auto& block : p.scheduleAssignments)
            if (block.cueId.text() == id)
                return block;
        throw std::runtime_error (id);
    };

    // Each case breaks one rule, except the first, which breaks two and expects the name message;
    // this shows the name is checked before the cue count. The trailing space alone is enough to
    // make the name differ.
    const std::vector<Case> cases {
        { "renamed, and a cue short", [] (ProjectData& p) { p.info.projectName = "The Great Stress Test "; p.cues.pop_back(); },
          "Stress-test project name is incorrect." },
        { "a cue removed", [] (ProjectData& p) { p.cues.erase (p.cues.begin() + 5); },
          "Stress-test project does not contain 100 cues." },
        { "an unscheduled cue scheduled", [] (ProjectData& p) { p.scheduleAssignments.push_back ({ CueId ("stress-cue-001"), { 2026, 7, 1 }, { 2026, 7, 1 } }); },
          "Stress-test project should contain exactly 90 scheduled cues and 10 unscheduled cues." },
        { "second blocks removed", [] (ProjectData& p)
          {
              std::set<std::string> seen;
              std::vector<ScheduleAssignment> firsts;
              for (auto& block : p.scheduleAssignments)
                  if (seen.insert (block.cueId.text()).second)
                      firsts.push_back (block);
              p.scheduleAssignments = firsts;
          },
          "Stress-test project should contain split schedule blocks on roughly 10-15 percent of scheduled cues." },
        { "structures removed", [] (ProjectData& p) { p.cues[1].musicalStructure.reset(); p.cues[2].musicalStructure->segments.clear(); p.cues[3].musicalStructure.reset(); },
          "Stress-test project musical-structure ratio is outside the expected 70 percent range." },
        { "completed cues reopened", [] (ProjectData& p) { for (int i = 0; i < 9; ++i) p.cues[static_cast<size_t> (i * 7)].status = CueStatus::inProgress; },
          "Stress-test project does not contain enough completed cues." },
        { "no complex cue", [] (ProjectData& p) { for (auto& cue : p.cues) if (cue.difficulty == CueDifficulty::complex) cue.difficulty = static_cast<CueDifficulty> (7); },
          "Stress-test project does not exercise all cue difficulty values." },
        { "a block ending before it starts", [&] (ProjectData& p) { firstBlockOf (p, "stress-cue-002").endDate = { 2026, 6, 30 }; },
          "Stress-test project contains an invalid schedule assignment." },
        { "a block after the deadline", [&] (ProjectData& p) { auto& b = firstBlockOf (p, "stress-cue-003"); b.startDate = b.endDate = { 2027, 1, 4 }; },
          "Stress-test project contains an out-of-range schedule assignment for cue stress-cue-003: 2027-01-04 -> 2027-01-04." },
        { "a block before the start", [&] (ProjectData& p) { firstBlockOf (p, "stress-cue-004").startDate = { 2026, 6, 30 }; },
          "Stress-test project contains an out-of-range schedule assignment for cue stress-cue-004: 2026-06-30 -> 2026-07-03." },
        { "a block on Christmas Eve", [&] (ProjectData& p) { auto& b = firstBlockOf (p, "stress-cue-005"); b.startDate = b.endDate = { 2026, 12, 24 }; },
          "Stress-test project scheduled a cue on a non-working day." },
        { "no cue time", [] (ProjectData& p) { for (auto& cue : p.cues) cue.durationSeconds = 0.0; },
          "Stress-test project summary calculation failed." },
    };

    for (const auto& c : cases)
    {
        // Each case gets a fresh build, so no change carries into the next case and the shared
        // cached project stays untouched.
        auto project = buildStressTestProject();
        c.change (project);
        const auto result = checkStressTestProject (project);
        EXPECT_EQ (test::codeOf (result), ResultCode::invalidData) << c.what;
        EXPECT_EQ (result.message, c.message) << c.what;
        // Failures carry their whole text in message, with no details.
        EXPECT_TRUE (result.details.empty()) << c.what;
    }
}

TEST (StressTestCheck, RangeUsesTheInformationDates)
{
    // The calendar's own range is not what the blocks are held to.
    auto project = buildStressTestProject();
    // Moving only the calendar's deadline back to the start date still passes, so the range check
    // takes its dates from project.info, not from the calendar.
    project.scheduleCalendar.setDeadline ({ 2026, 7, 1 });
    EXPECT_TRUE (checkStressTestProject (project).isOk());

    project.info.deadline = { 2026, 12, 20 };
    // With 20 December as the information deadline, the block ending 21 December is out of range.
    // Only the message prefix is compared: rfind from position 0 returning 0 means the message
    // starts with it.
    EXPECT_EQ (checkStressTestProject (project).message.rfind ("Stress-test project contains an out-of-range schedule assignment for cue ", 0), 0u);
}
} // namespace vellumar
