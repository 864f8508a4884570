/*
 * Checks the plain project records (cues, musical structures, project info, frame rates, schedule
 * blocks and the project container) for their default values, their equality operators and their
 * small accessors. Equality is probed by copying a fully populated value, changing one field
 * through a lambda, and comparing the copy with the original. Text fields must match exactly,
 * while floating-point fields compare within a small tolerance that NaN never satisfies. Optional
 * members keep absent and empty apart. The helpers build a cue with two segments and a calculator
 * session so every optional branch takes part.
 */
#include "project/Cue.h"
#include "project/ProjectData.h"
#include "project/ProjectInfo.h"
#include "project/ProjectLoadResult.h"
#include "project/ScheduleAssignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace vellumar
{
namespace
{
MusicalStructureSegment makeSegment (int index, double bpm)
{
    MusicalStructureSegment segment;
    segment.segmentIndex = index;
    segment.segmentName = "Part " + std::to_string (index);
    segment.timecodeIn = "01:00:00:00";
    segment.timecodeOut = "01:00:10:00";
    segment.bpm = bpm;
    segment.meterNumerator = 3;
    segment.meterDenominator = 8;
    segment.bars = 7;
    segment.beats = 1.5;
    segment.totalBeats = 22.5;
    segment.durationSeconds = 10.0;
    return segment;
}

// Fills every cue field with a non-default value, including a two-segment structure at 120 and 96
// bpm and a non-empty calculator session. This lets each equality case below change exactly one
// thing.
Cue makeStructuredCue()
{
    Cue cue;
    cue.id = CueId ("cue-1");
    cue.cueNumber = "1M1";
    cue.cueName = "Opening";
    cue.reelNumber = 2;
    cue.timecodeIn = "01:00:00:00";
    cue.timecodeOut = "01:00:20:00";
    cue.durationSeconds = 20.0;
    cue.difficulty = CueDifficulty::complex;
    cue.status = CueStatus::completed;
    cue.notes = "Strings only";

    MusicalStructure structure;
    structure.timecodeIn = "01:00:00:00";
    structure.timecodeOut = "01:00:20:00";
    structure.durationSeconds = 20.0;
    structure.segments = { makeSegment (0, 120.0), makeSegment (1, 96.0) };
    cue.musicalStructure = structure;
    cue.calculatorSession = "{\"format\": \"session\"}";
    return cue;
}

// These are the defaults that other code can rely on: reel 1, all-zero timecodes, standard
// difficulty, in-progress status, a 24 fps rate without drop frame, a 4/4 meter, all-zero dates,
// and both cue optionals absent.
TEST (ProjectRecords, Defaults)
{
    const Cue cue;
    EXPECT_TRUE (cue.id.text().empty());
    EXPECT_TRUE (cue.cueNumber.empty());
    EXPECT_TRUE (cue.cueName.empty());
    EXPECT_EQ (cue.reelNumber, 1);
    EXPECT_EQ (cue.timecodeIn, "00:00:00:00");
    EXPECT_EQ (cue.timecodeOut, "00:00:00:00");
    EXPECT_EQ (cue.durationSeconds, 0.0);
    EXPECT_EQ (cue.difficulty, CueDifficulty::standard);
    EXPECT_EQ (cue.status, CueStatus::inProgress);
    EXPECT_TRUE (cue.notes.empty());
    EXPECT_FALSE (cue.musicalStructure.has_value());
    EXPECT_FALSE (cue.calculatorSession.has_value());

    const ProjectInfo info;
    EXPECT_TRUE (info.projectName.empty() && info.projectType.empty());
    EXPECT_TRUE (info.director.empty() && info.composer.empty());
    EXPECT_EQ (info.fps.label, "24");
    EXPECT_EQ (info.fps.framesPerSecond, 24.0);
    EXPECT_FALSE (info.fps.dropFrame);
    EXPECT_EQ (info.reels, 1);
    EXPECT_EQ (info.startDate, (CalendarDate { 0, 0, 0 }));
    EXPECT_EQ (info.deadline, (CalendarDate { 0, 0, 0 }));

    const MusicalStructureSegment segment;
    EXPECT_EQ (segment.segmentIndex, 0);
    EXPECT_EQ (segment.timecodeIn, "00:00:00:00");
    EXPECT_EQ (segment.timecodeOut, "00:00:00:00");
    EXPECT_EQ (segment.meterNumerator, 4);
    EXPECT_EQ (segment.meterDenominator, 4);
    EXPECT_EQ (segment.bars, 0);
    // The four double fields are checked together through their sum, which is zero when each
    // defaults to zero.
    EXPECT_EQ (segment.bpm + segment.beats + segment.totalBeats + segment.durationSeconds, 0.0);

    const MusicalStructure structure;
    EXPECT_EQ (structure.timecodeIn, "00:00:00:00");
    EXPECT_EQ (structure.timecodeOut, "00:00:00:00");
    EXPECT_TRUE (structure.segments.empty());

    const ProjectData project;
    // An empty project's info equals a default-constructed ProjectInfo, and its calendar dates
    // equal a value-initialised CalendarDate.
    EXPECT_EQ (project.info, ProjectInfo {});
    EXPECT_TRUE (project.cues.empty());
    EXPECT_EQ (project.scheduleCalendar.startDate, (CalendarDate {}));
    EXPECT_EQ (project.scheduleCalendar.deadline, (CalendarDate {}));
    EXPECT_TRUE (project.scheduleCalendar.nonWorkingDays.empty());
    EXPECT_TRUE (project.scheduleAssignments.empty());

    const ScheduleAssignment block;
    EXPECT_TRUE (block.cueId.text().empty());
    EXPECT_EQ (block.startDate, (CalendarDate {}));
    EXPECT_EQ (block.endDate, (CalendarDate {}));
}

TEST (ProjectRecords, CueEqualityComparesEveryField)
{
    const Cue base = makeStructuredCue();

    // Each case names the change, applies it to a copy of base, and states whether the copy should
    // still compare equal.
    struct Case { const char* what; std::function<void (Cue&)> change; bool stillEqual; };
    // The duration cases place the cue tolerance between the shifts tested: 5e-7 stays equal and
    // 2e-6 does not. The structure's duration keeps 9e-7 and loses 1.1e-6. Text fields differ on
    // letter case, a trailing space or an added newline. Swapping the two segments breaks
    // equality, so segment order matters.
    const Case cases[] = {
        { "a copy", [] (Cue&) {}, true },
        { "duration within tolerance", [] (Cue& c) { c.durationSeconds += 5.0e-7; }, true },
        { "duration beyond tolerance", [] (Cue& c) { c.durationSeconds += 2.0e-6; }, false },
        { "duration NaN", [] (Cue& c) { c.durationSeconds = std::nan (""); }, false },
        { "id case", [] (Cue& c) { c.id = CueId ("CUE-1"); }, false },
        { "id trailing space", [] (Cue& c) { c.id = CueId ("cue-1 "); }, false },
        { "number", [] (Cue& c) { c.cueNumber = "1m1"; }, false },
        { "name", [] (Cue& c) { c.cueName = "opening"; }, false },
        { "reel", [] (Cue& c) { c.reelNumber = 3; }, false },
        { "timecode in", [] (Cue& c) { c.timecodeIn = "01:00:00:01"; }, false },
        { "timecode out", [] (Cue& c) { c.timecodeOut = "01:00:20:01"; }, false },
        { "difficulty", [] (Cue& c) { c.difficulty = CueDifficulty::difficult; }, false },
        { "status", [] (Cue& c) { c.status = CueStatus::inProgress; }, false },
        { "notes", [] (Cue& c) { c.notes += "\n"; }, false },
        { "structure removed", [] (Cue& c) { c.musicalStructure.reset(); }, false },
        { "structure timecode", [] (Cue& c) { c.musicalStructure->timecodeOut = "x"; }, false },
        { "structure duration within tolerance", [] (Cue& c) { c.musicalStructure->durationSeconds += 9.0e-7; }, true },
        { "structure duration beyond tolerance", [] (Cue& c) { c.musicalStructure->durationSeconds += 1.1e-6; }, false },
        { "segment added", [] (Cue& c) { c.musicalStructure->segments.push_back (makeSegment (2, 1.0)); }, false },
        { "segments swapped", [] (Cue& c) { std::swap (c.musicalStructure->segments[0], c.musicalStructure->segments[1]); }, false },
        { "session removed", [] (Cue& c) { c.calculatorSession.reset(); }, false },
        { "session emptied", [] (Cue& c) { c.calculatorSession = ""; }, false },
        { "session changed", [] (Cue& c) { c.calculatorSession = "{}"; }, false },
    };

    // Comparing in both orders means a comparison that only looks at one side's fields or
    // optionals cannot pass.
    for (const auto& c : cases)
    {
        Cue changed = base;
        c.change (changed);
        EXPECT_EQ (changed == base, c.stillEqual) << c.what;
        EXPECT_EQ (base == changed, c.stillEqual) << c.what;
    }

    // An absent session only equals an absent one, an empty one an empty one.
    Cue withoutSession;
    // A default cue has no session at all, so it is compared here against one holding an empty
    // string.
    Cue withEmptySession;
    withEmptySession.calculatorSession = "";
    EXPECT_FALSE (withoutSession == withEmptySession);
    EXPECT_FALSE (withEmptySession == withoutSession);
    // Once both hold an empty session they are equal again. It was the optional's presence, not
    // its text, that kept them apart above.
    withoutSession.calculatorSession = "";
    EXPECT_EQ (withoutSession, withEmptySession);
}

TEST (ProjectRecords, SegmentEqualityComparesEveryField)
{
    // The base is segment index 1 at 120 bpm, so the index case below changes it to 2.
    const MusicalStructureSegment base = makeSegment (1, 120.0);

    struct Case { const char* what; std::function<void (MusicalStructureSegment&)> change; bool stillEqual; };
    // A bpm shift of 9.9e-7 stays equal and 1e-5 does not. Beats and total beats are moved by the
    // same 1e-5 to show that such a shift is noticed. An infinite duration differs from the base's
    // 10 seconds.
    const Case cases[] = {
        { "bpm within tolerance", [] (MusicalStructureSegment& s) { s.bpm += 9.9e-7; }, true },
        { "bpm beyond tolerance", [] (MusicalStructureSegment& s) { s.bpm += 1.0e-5; }, false },
        { "beats", [] (MusicalStructureSegment& s) { s.beats += 1.0e-5; }, false },
        { "total beats", [] (MusicalStructureSegment& s) { s.totalBeats -= 1.0e-5; }, false },
        { "duration", [] (MusicalStructureSegment& s) { s.durationSeconds = std::numeric_limits<double>::infinity(); }, false },
        { "index", [] (MusicalStructureSegment& s) { s.segmentIndex = 2; }, false },
        { "name", [] (MusicalStructureSegment& s) { s.segmentName = "part 1"; }, false },
        { "timecode in", [] (MusicalStructureSegment& s) { s.timecodeIn = "01:00:00:01"; }, false },
        { "timecode out", [] (MusicalStructureSegment& s) { s.timecodeOut = "01:00:10:01"; }, false },
        { "numerator", [] (MusicalStructureSegment& s) { s.meterNumerator = 4; }, false },
        { "denominator", [] (MusicalStructureSegment& s) { s.meterDenominator = 4; }, false },
        { "bars", [] (MusicalStructureSegment& s) { s.bars = 8; }, false },
    };

    for (const auto& c : cases)
    {
        MusicalStructureSegment changed = base;
        c.change (changed);
        EXPECT_EQ (changed == base, c.stillEqual) << c.what;
    }
}

TEST (ProjectRecords, InfoAndFrameRateEquality)
{
    ProjectInfo base;
    base.projectName = "Feature";
    // The base uses a 29.97 drop-frame rate. The case setting 29.97002997 moves it by about 3e-5,
    // well past the tolerance, while 5e-7 stays within it.
    base.fps = { "29.97 DF", 29.97, true };
    base.startDate = { 2024, 3, 1 };
    base.deadline = { 2024, 6, 30 };

    struct Case { const char* what; std::function<void (ProjectInfo&)> change; bool stillEqual; };
    const Case cases[] = {
        { "rate within tolerance", [] (ProjectInfo& i) { i.fps.framesPerSecond += 5.0e-7; }, true },
        { "rate beyond tolerance", [] (ProjectInfo& i) { i.fps.framesPerSecond = 29.97002997; }, false },
        { "label", [] (ProjectInfo& i) { i.fps.label = "29.97"; }, false },
        { "drop frame", [] (ProjectInfo& i) { i.fps.dropFrame = false; }, false },
        { "name", [] (ProjectInfo& i) { i.projectName = "Feature "; }, false },
        { "type", [] (ProjectInfo& i) { i.projectType = "Series"; }, false },
        { "director", [] (ProjectInfo& i) { i.director = "A"; }, false },
        { "composer", [] (ProjectInfo& i) { i.composer = "B"; }, false },
        { "reels", [] (ProjectInfo& i) { i.reels = 2; }, false },
        { "start day", [] (ProjectInfo& i) { i.startDate.day = 2; }, false },
        { "deadline month", [] (ProjectInfo& i) { i.deadline.month = 7; }, false },
    };

    for (const auto& c : cases)
    {
        ProjectInfo changed = base;
        c.change (changed);
        EXPECT_EQ (changed == base, c.stillEqual) << c.what;
    }

    // The frame rate alone: adding 9e-7 still compares equal, while 25.000001 (1e-6 more) does
    // not, so the bound lies between the two. The label compares exactly, trailing space included,
    // and so does the drop-frame flag.
    const FpsSetting rate { "25", 25.0, false };
    EXPECT_EQ (rate, (FpsSetting { "25", 25.0 + 9.0e-7, false }));
    EXPECT_FALSE (rate == (FpsSetting { "25", 25.000001, false }));
    EXPECT_FALSE (rate == (FpsSetting { "25 ", 25.0, false }));
    EXPECT_FALSE (rate == (FpsSetting { "25", 25.0, true }));
    // A NaN rate makes the value unequal even to itself, as ordinary floating-point comparison
    // does.
    const FpsSetting notANumber { "25", std::nan (""), false };
    EXPECT_FALSE (notANumber == notANumber);
}

TEST (ProjectRecords, ScheduleAssignmentListsCompareInOrder)
{
    const ScheduleAssignment a { CueId ("a"), { 2024, 3, 1 }, { 2024, 3, 2 } };
    const ScheduleAssignment b { CueId ("b"), { 2024, 3, 4 }, { 2024, 3, 4 } };

    // The lists are compared element by element in order. Two empty lists are equal, while a
    // reordered or shorter list is not. A cue id differing only in case, or a shifted start or
    // end, makes the blocks differ.
    EXPECT_TRUE (scheduleAssignmentsEqual ({}, {}));
    EXPECT_TRUE (scheduleAssignmentsEqual ({ a, b }, { a, b }));
    EXPECT_FALSE (scheduleAssignmentsEqual ({ a, b }, { b, a }));
    EXPECT_FALSE (scheduleAssignmentsEqual ({ a, b }, { a }));
    EXPECT_FALSE (scheduleAssignmentsEqual ({ a }, { { CueId ("A"), a.startDate, a.endDate } }));
    EXPECT_FALSE (scheduleAssignmentsEqual ({ a }, { { a.cueId, a.startDate, { 2024, 3, 3 } } }));
    EXPECT_FALSE (scheduleAssignmentsEqual ({ a }, { { a.cueId, { 2023, 3, 1 }, a.endDate } }));
}

TEST (ProjectRecords, AccessorsAndSettersReplaceOrAppend)
{
    ProjectData project;
    // addCue appends to the list, and setCues below replaces the whole list, leaving only the cue
    // given.
    project.addCue (makeStructuredCue());
    Cue second;
    second.id = CueId ("cue-2");
    project.addCue (second);
    ASSERT_EQ (project.getCues().size(), 2u);
    EXPECT_EQ (project.getCues()[1].id.text(), "cue-2");

    project.setCues ({ second });
    ASSERT_EQ (project.getCues().size(), 1u);
    EXPECT_EQ (project.getCues()[0].id.text(), "cue-2");

    // Both blocks for cue-2 are kept in insertion order, so back() returns the second one added.
    project.addScheduleAssignment ({ CueId ("cue-2"), { 2024, 1, 1 }, { 2024, 1, 2 } });
    project.addScheduleAssignment ({ CueId ("cue-2"), { 2024, 1, 5 }, { 2024, 1, 6 } });
    EXPECT_EQ (project.getScheduleAssignments().back().startDate, (CalendarDate { 2024, 1, 5 }));
    project.setScheduleAssignments ({});
    EXPECT_TRUE (project.getScheduleAssignments().empty());

    ProjectInfo info;
    info.projectName = "Short";
    project.setInfo (info);
    // The non-const getInfo returns a reference, so setting reels through it changes the stored
    // info, as the check on project.info shows.
    project.getInfo().reels = 4;
    // std::as_const selects the const overload of getInfo, so both overloads are exercised.
    EXPECT_EQ (std::as_const (project).getInfo().projectName, "Short");
    EXPECT_EQ (project.info.reels, 4);

    ScheduleCalendar calendar;
    calendar.startDate = { 2024, 1, 1 };
    project.setScheduleCalendar (calendar);
    EXPECT_EQ (project.getScheduleCalendar().startDate, (CalendarDate { 2024, 1, 1 }));
}

TEST (ProjectRecords, CueQuestions)
{
    Cue cue;
    // The presence questions need content, not just a value. An empty session string, or a
    // structure with no segments, still answers false.
    EXPECT_FALSE (cue.hasCalculatorSession());
    EXPECT_FALSE (cue.hasMusicalStructure());
    EXPECT_FALSE (cue.isCompleted());

    cue.calculatorSession = "";
    cue.musicalStructure = MusicalStructure {};
    EXPECT_FALSE (cue.hasCalculatorSession());
    EXPECT_FALSE (cue.hasMusicalStructure());

    cue.calculatorSession = "{}";
    // One default segment is enough to count as a structure, and any non-empty session text counts
    // as a session.
    cue.musicalStructure->segments.push_back ({});
    EXPECT_TRUE (cue.hasCalculatorSession());
    EXPECT_TRUE (cue.hasMusicalStructure());

    cue.status = CueStatus::completed;
    EXPECT_TRUE (cue.isCompleted());
    // isCompleted answers true for the completed enumerator; a status cast from 2, which is
    // neither named value here, answers false.
    cue.status = static_cast<CueStatus> (2);
    EXPECT_FALSE (cue.isCompleted());
}

TEST (ProjectRecords, LoadResultDefaultsToSuccessWithTheDefaultProject)
{
    // A default load result carries an ok result and a default project, so it reads as success
    // unless a loader sets an error.
    const ProjectLoadResult loaded;
    EXPECT_TRUE (loaded.result.isOk());
    EXPECT_TRUE (loaded.project.cues.empty());
    EXPECT_EQ (loaded.project.info, ProjectInfo {});
}
} // namespace
} // namespace vellumar
