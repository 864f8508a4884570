/*
 * Drives ProjectModel's schedule operations through tables of OperationCase rows and through
 * hand-written undo and redo scenarios. Each row names an operation, the expected result message
 * and details, the expected undo description and the edit it should make to the project, and is
 * run through checkOperationCase; a row may also prepare the project first. The rows show that
 * project info and the schedule calendar keep their start date and deadline in step, that a
 * changed cue's blocks are appended after the other cues' blocks, and that operations leaving the
 * data equal record nothing. The scenarios check that undo and redo restore exact snapshots,
 * including states validation would now refuse, and that a failed undo or redo is reported and
 * leaves the data untouched.
 */
#include "ProjectModelFixture.h"

#include "project/ScheduleValidation.h"
#include "support/ResultCodes.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using namespace test;

// General message for refusals whose reasons are listed in the details.
const std::string failed = "Schedule operation failed.";

// Default info with only its deadline moved to the given March day.
ProjectInfo infoWithDeadline (int day)
{
    auto info = makeInfo();
    info.deadline = march (day);
    return info;
}

// Builds a March calendar with the non-working days stored exactly as given, not sorted or
// collapsed by the setter.
ScheduleCalendar calendarOf (int firstDay, int lastDay, std::vector<CalendarDate> nonWorkingDays)
{
    ScheduleCalendar calendar;
    calendar.startDate = march (firstDay);
    calendar.deadline = march (lastDay);
    calendar.nonWorkingDays = std::move (nonWorkingDays);
    return calendar;
}

// Fields in order: name, operation, expected message (empty for success), expected details,
// expected undo description (null where nothing should be recorded), the edit that turns the
// starting project into the expected one, a flag, and an optional step applied before the
// operation. The third row first moves the calendar deadline to the 25th, so reapplying the
// default info, whose deadline is the 31st, becomes a real change.
const OperationCase infoAndCalendarCases[] = {
    { "info: a new deadline moves the calendar's too", [] (ProjectModel& m) { return m.updateProjectInfo (infoWithDeadline (20)); },
      "", {}, "Update Project Info", [] (ProjectData& p) { p.info.deadline = march (20); p.scheduleCalendar.deadline = march (20); } },
    { "info: the stored information records nothing", [] (ProjectModel& m) { return m.updateProjectInfo (makeInfo()); },
      "", {}, nullptr, {}, true },
    { "info: equal information with other calendar dates is a change", [] (ProjectModel& m) { return m.updateProjectInfo (makeInfo()); },
      "", {}, "Update Project Info", [] (ProjectData& p) { p.scheduleCalendar.deadline = march (31); },
      false, [] (ProjectData& p) { p.scheduleCalendar.deadline = march (25); } },
    { "info: refused input", [] (ProjectModel& m) { auto i = makeInfo(); i.projectName = "\t"; return m.updateProjectInfo (i); },
      "Project name is required." },

    { "calendar: another non-working day", [] (ProjectModel& m) { return m.updateScheduleCalendar (calendarOf (1, 31, { march (7), march (8), march (9) })); },
      "", {}, "Update Working Days", [] (ProjectData& p) { p.scheduleCalendar.nonWorkingDays.push_back (march (9)); } },
    { "calendar: a new range moves the information's dates", [] (ProjectModel& m) { return m.updateScheduleCalendar (calendarOf (2, 30, {})); },
      "", {}, "Update Working Days", [] (ProjectData& p)
      {
          // The new calendar replaces the old one and its start and deadline are copied into the
          // info.
          p.scheduleCalendar = calendarOf (2, 30, {});
          p.info.startDate = march (2);
          p.info.deadline = march (30);
      } },
    { "calendar: the same days in another order are a change, stored as given",
      [] (ProjectModel& m) { return m.updateScheduleCalendar (calendarOf (1, 31, { march (8), march (7), march (8) })); },
      "", {}, "Update Working Days", [] (ProjectData& p) { p.scheduleCalendar.nonWorkingDays = { march (8), march (7), march (8) }; } },
    { "calendar: the stored calendar records nothing", [] (ProjectModel& m) { return m.updateScheduleCalendar (calendarOf (1, 31, { march (7), march (8) })); },
      "", {}, nullptr, {}, true },
    { "calendar: a deadline before the start", [] (ProjectModel& m) { return m.updateScheduleCalendar (calendarOf (10, 9, {})); },
      "Project schedule calendar has an invalid date range." },
    { "calendar: no dates", [] (ProjectModel& m) { return m.updateScheduleCalendar (ScheduleCalendar()); },
      "Project schedule calendar has an invalid date range." },
};

// Block rows start from the fixture's schedule, which the expected lists show as A on 2–4 and
// 10–12 March, B on 5–6 and C on 15–16, with 7 and 8 March off. A changed cue's blocks land after
// the other cues' blocks, in the order given. Equal old and new lists record nothing even when the
// old list does not match the project, and an unnamed replacement gets the operation's own
// description. Reasons for a refusal go in the details under the general failure message.
const OperationCase blockCases[] = {
    { "assign: both blocks of a cue become one at the end", [] (ProjectModel& m) { return m.assignCueSchedule (CueId ("A"), march (20), march (22)); },
      "", {}, "Assign Cue Schedule", [] (ProjectData& p) { p.scheduleAssignments = { block ("B", 5, 6), block ("C", 15, 16), block ("A", 20, 22) }; } },
    { "assign: the cue's only block already has these dates", [] (ProjectModel& m) { return m.assignCueSchedule (CueId ("B"), march (5), march (6)); },
      "" },
    { "assign: an unknown cue", [] (ProjectModel& m) { return m.assignCueSchedule (CueId ("Z"), march (2), march (3)); },
      failed, { "Schedule assignment references a missing cue." } },
    { "assign: over a non-working day", [] (ProjectModel& m) { return m.assignCueSchedule (CueId ("B"), march (6), march (7)); },
      failed, { "Schedule assignment includes non-working day 2026-03-07." } },
    { "assign: outside the range", [] (ProjectModel& m) { return m.assignCueSchedule (CueId ("B"), march (30), { 2026, 4, 2 }); },
      failed, { "Schedule assignment is outside the project date range." } },

    { "remove: every block of the cue", [] (ProjectModel& m) { return m.removeCueSchedule (CueId ("A")); },
      "", {}, "Remove Cue Schedule", [] (ProjectData& p) { p.scheduleAssignments = { block ("B", 5, 6), block ("C", 15, 16) }; } },
    { "remove: a cue without blocks", [] (ProjectModel& m) { return m.removeCueSchedule (CueId ("Z")); }, "" },
    { "remove: an empty id", [] (ProjectModel& m) { return m.removeCueSchedule (CueId()); }, "" },

    { "replace: unnamed, the cue's blocks move to the end",
      [] (ProjectModel& m) { return m.replaceCueSchedule (CueId ("A"), m.getCueBlocks (CueId ("A")), { block ("A", 20, 22), block ("A", 2, 3) }, {}); },
      "", {}, "Update Cue Schedule",
      [] (ProjectData& p) { p.scheduleAssignments = { block ("B", 5, 6), block ("C", 15, 16), block ("A", 20, 22), block ("A", 2, 3) }; } },
    { "replace: named by the caller",
      [] (ProjectModel& m) { return m.replaceCueSchedule (CueId ("A"), m.getCueBlocks (CueId ("A")), { block ("A", 2, 12) }, "Merge Schedule Blocks"); },
      "", {}, "Merge Schedule Blocks", [] (ProjectData& p) { p.scheduleAssignments = { block ("B", 5, 6), block ("C", 15, 16), block ("A", 2, 12) }; },
      false, [] (ProjectData& p) { p.scheduleCalendar.nonWorkingDays.clear(); } },
    { "replace: equal lists record nothing, whatever the project holds",
      [] (ProjectModel& m) { return m.replaceCueSchedule (CueId ("A"), { block ("A", 20, 21) }, { block ("A", 20, 21) }, "Move Schedule Block"); },
      "", {}, nullptr, {}, true },
    { "replace: a block of another cue", [] (ProjectModel& m) { return m.replaceCueSchedule (CueId ("A"), {}, { block ("B", 20, 21) }, {}); },
      "Schedule blocks must belong to the selected cue." },
    { "replace: overlapping blocks", [] (ProjectModel& m) { return m.replaceCueSchedule (CueId ("A"), {}, { block ("A", 20, 22), block ("A", 22, 23) }, {}); },
      "Schedule blocks for the same cue cannot overlap." },
    { "replace: an empty cue id", [] (ProjectModel& m) { return m.replaceCueSchedule (CueId(), {}, {}, {}); },
      "Cue ID is required before a schedule can be updated." },
    { "replace: a block on a non-working day", [] (ProjectModel& m) { return m.replaceCueSchedule (CueId ("A"), {}, { block ("A", 8, 9) }, {}); },
      failed, { "Schedule assignment includes non-working day 2026-03-08." } },

    { "append: the cue's current blocks are the old list",
      [] (ProjectModel& m) { return m.appendScheduleBlock (CueId ("A"), { block ("A", 2, 4), block ("A", 10, 12), block ("A", 20, 20) }, "Add Schedule Block"); },
      "", {}, "Add Schedule Block",
      [] (ProjectData& p) { p.scheduleAssignments = { block ("B", 5, 6), block ("C", 15, 16), block ("A", 2, 4), block ("A", 10, 12), block ("A", 20, 20) }; } },
    { "append: the current blocks again record nothing",
      [] (ProjectModel& m) { return m.appendScheduleBlock (CueId ("A"), { block ("A", 2, 4), block ("A", 10, 12) }, {}); },
      "", {}, nullptr, {}, true },

    { "project: the whole list in a new order",
      [] (ProjectModel& m) { return m.replaceProjectSchedule (m.data.scheduleAssignments, { block ("C", 15, 16), block ("A", 2, 4), block ("B", 5, 13) }, {}); },
      "", {}, "Update Project Schedule", [] (ProjectData& p) { p.scheduleAssignments = { block ("C", 15, 16), block ("A", 2, 4), block ("B", 5, 13) }; },
      false, [] (ProjectData& p) { p.scheduleCalendar.nonWorkingDays.clear(); } },
    { "project: named by the caller",
      [] (ProjectModel& m) { return m.replaceProjectSchedule (m.data.scheduleAssignments, { block ("B", 5, 6) }, "Move Schedule Block"); },
      "", {}, "Move Schedule Block", [] (ProjectData& p) { p.scheduleAssignments = { block ("B", 5, 6) }; } },
    { "project: equal lists record nothing",
      [] (ProjectModel& m) { return m.replaceProjectSchedule (m.data.scheduleAssignments, m.data.scheduleAssignments, {}); },
      "", {}, nullptr, {}, true },
    { "project: two blocks of one cue overlapping", [] (ProjectModel& m) { return m.replaceProjectSchedule ({}, { block ("A", 2, 4), block ("A", 4, 5) }, {}); },
      "Schedule blocks for the same cue cannot overlap." },
    { "project: a block of an unknown cue", [] (ProjectModel& m) { return m.replaceProjectSchedule ({}, { block ("A", 2, 4), block ("Z", 2, 4) }, {}); },
      failed, { "Schedule assignment references a missing cue." } },
};

// Empty parameterised fixture so both OperationCase tables can be instantiated.
class ScheduleOperation : public ::testing::TestWithParam<OperationCase>
{
};

TEST_P (ScheduleOperation, ResultHistoryFlagsUndoAndRedo)
{
    checkOperationCase (GetParam());
}

// Both tables run the same test, told apart by the suite prefixes.
INSTANTIATE_TEST_SUITE_P (InfoAndCalendar, ScheduleOperation, ::testing::ValuesIn (infoAndCalendarCases));
INSTANTIATE_TEST_SUITE_P (Blocks, ScheduleOperation, ::testing::ValuesIn (blockCases));

//==============================================================================
// A block may be left outside a shortened range (the user may carry on past
// that warning). Removing the cue's schedule and undoing must bring the block
// back where it was and keep the history.
TEST_F (ModelTest, UndoBringsBackABlockLeftOutsideAShortenedRange)
{
    // Snapshots are taken after each step so undo and redo can be compared against exact states.
    const auto original = model.data;

    // Shortening the range to the 11th leaves A's 10–12 block partly outside; the next assertion
    // shows validation now refuses it, yet the stored block is kept.
    ASSERT_TRUE (model.updateScheduleCalendar (calendarOf (1, 11, { march (7), march (8) })).isOk());
    const auto shortened = model.data;
    ASSERT_FALSE (validateScheduleAssignment (model, block ("A", 10, 12)).empty());

    ASSERT_TRUE (model.removeCueSchedule (CueId ("A")).isOk());
    const auto removed = model.data;

    // Cleared so the test can see that undo sets the modified flag again.
    model.modified = false;
    EXPECT_TRUE (model.undo());
    EXPECT_TRUE (model.getLastActionResult().isOk());
    EXPECT_TRUE (model.isModified());
    expectSameProject (model.data, shortened);
    // After the removal is undone, only the calendar change remains to undo.
    EXPECT_EQ (undoableSteps (model), 1);

    EXPECT_TRUE (model.undo());
    expectSameProject (model.data, original);

    EXPECT_TRUE (model.redo());
    expectSameProject (model.data, shortened);
    EXPECT_TRUE (model.redo());
    expectSameProject (model.data, removed);
}

// The same for a block that a calendar change put on a new non-working day,
// and for a whole-list replacement.
TEST_F (ModelTest, UndoOfAProjectScheduleChangeRestoresBlocksOnNewNonWorkingDays)
{
    // Making 3 March a day off puts A's 2–4 block on a non-working day without moving it.
    ASSERT_TRUE (model.updateScheduleCalendar (calendarOf (1, 31, { march (3), march (7), march (8) })).isOk());
    const auto withNewDayOff = model.data;

    // The whole-list replacement must record the previous list, including the now-refused block,
    // so that undo can bring it back.
    ASSERT_TRUE (model.replaceProjectSchedule (model.data.scheduleAssignments, { block ("B", 5, 6) }, "Move Schedule Block").isOk());
    ASSERT_TRUE (model.undo());
    expectSameProject (model.data, withNewDayOff);
    EXPECT_EQ (undoableSteps (model), 1);
}

// Working days and information set on a new project: the old calendar and
// information had no dates, and undo must still give them back.
TEST (ProjectModelUndo, RestoresTheUndatedStateOfANewProject)
{
    // A new project starts with no dates in either its info or its calendar.
    ProjectModel model;
    model.resetToNewProject (ProjectData());
    const auto empty = model.data;

    ASSERT_TRUE (model.updateScheduleCalendar (calendarOf (1, 31, { march (7) })).isOk());
    // Setting the calendar copies its deadline into the info, and setting the info copies its
    // deadline back into the calendar.
    EXPECT_EQ (model.data.info.deadline, march (31));
    ASSERT_TRUE (model.updateProjectInfo (infoWithDeadline (20)).isOk());
    EXPECT_EQ (model.data.scheduleCalendar.deadline, march (20));

    ASSERT_TRUE (model.undo());
    // Undoing the info change gives back the calendar deadline and the info as the calendar update
    // left it, with its name still empty.
    EXPECT_EQ (model.data.scheduleCalendar.deadline, march (31));
    EXPECT_EQ (model.data.info.projectName, "");

    ASSERT_TRUE (model.undo());
    expectSameProject (model.data, empty);
    // With nothing left to undo, undo returns false but no failure is reported.
    EXPECT_FALSE (model.undo());
    EXPECT_TRUE (model.getLastActionResult().isOk());

    // Redoing both steps restores the newer info and the single stored non-working day.
    ASSERT_TRUE (model.redo());
    ASSERT_TRUE (model.redo());
    EXPECT_EQ (model.data.info, infoWithDeadline (20));
    EXPECT_EQ (model.data.scheduleCalendar.nonWorkingDays, std::vector<CalendarDate> { march (7) });
}

// The calendar's drag: the press copies the cue's blocks, the preview moves
// one in place, the release commits with the press copies as the old list.
// Undo gives back the list exactly as it was at the press.
TEST_F (ModelTest, UndoOfADraggedBlockRestoresTheListAsAtThePress)
{
    // The press copies the project and the cue's blocks before any preview edit.
    const auto atPress = model.data;
    const auto pressBlocks = model.getCueBlocks (CueId ("A"));

    // Edited directly, with no history entry, so only the commit below is recorded.
    model.data.scheduleAssignments[0].startDate = march (13);
    model.data.scheduleAssignments[0].endDate = march (14);
    model.markModified();

    const Blocks preview { block ("A", 10, 12), block ("A", 13, 14) };
    // The press copies serve as the old list, so the undo step restores 2–4 rather than the
    // previewed 13–14.
    ASSERT_TRUE (model.replaceCueSchedule (CueId ("A"), pressBlocks, preview, "Move Schedule Block").isOk());
    EXPECT_EQ (model.data.scheduleAssignments, (Blocks { block ("B", 5, 6), block ("C", 15, 16), block ("A", 10, 12), block ("A", 13, 14) }));
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Move Schedule Block");

    ASSERT_TRUE (model.undo());
    expectSameProject (model.data, atPress);
}

// An undo step that cannot be applied (here the added cue was taken out
// behind the model's back) is reported as a failure, not as success.
TEST_F (ModelTest, AFailedUndoIsReportedAndChangesNothing)
{
    // The added cue is taken out directly, so undoing its addition cannot find it.
    ASSERT_TRUE (model.addCue (makeCue ("D", "Montage")).isOk());
    model.data.cues.pop_back();
    const auto before = model.data;
    model.modified = false;

    EXPECT_FALSE (model.undo());
    // The failure names the missing cue id in the details.
    EXPECT_EQ (test::codeOf (model.getLastActionResult()), ResultCode::invalidData);
    EXPECT_EQ (model.getLastActionResult().message, "Cue could not be removed because the cue ID was not found.");
    EXPECT_EQ (model.getLastActionResult().details, std::vector<std::string> { "D" });
    // A failed undo must not mark the project modified.
    EXPECT_FALSE (model.isModified());
    expectSameProject (model.data, before);
}

TEST_F (ModelTest, AFailedRedoIsReportedAndChangesNothing)
{
    ASSERT_TRUE (model.addCue (makeCue ("D", "Montage")).isOk());
    ASSERT_TRUE (model.undo());
    // A cue with the same id is put back directly, so redoing the addition would create a
    // duplicate.
    model.data.cues.push_back (makeCue ("D", "Elsewhere"));
    const auto before = model.data;
    model.modified = false;

    EXPECT_FALSE (model.redo());
    EXPECT_EQ (model.getLastActionResult().message, "Cue ID duplicates an existing project cue.");
    EXPECT_FALSE (model.isModified());
    expectSameProject (model.data, before);

    // A later successful operation clears the report.
    ASSERT_TRUE (model.addCue (makeCue ("E", "Coda")).isOk());
    EXPECT_TRUE (model.getLastActionResult().isOk());
}

TEST_F (ModelTest, RemovingAndRestoringACueKeepsEveryBlockInPlace)
{
    const auto before = model.data;
    // Two undos, of the assignment and then of the deletion, must give back every cue and block in
    // its original place.
    ASSERT_TRUE (model.deleteCue (CueId ("A")).isOk());
    ASSERT_TRUE (model.assignCueSchedule (CueId ("B"), march (20), march (21)).isOk());
    ASSERT_TRUE (model.undo());
    ASSERT_TRUE (model.undo());
    expectSameProject (model.data, before);
}
} // namespace
} // namespace vellumar
