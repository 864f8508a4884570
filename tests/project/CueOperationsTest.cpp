/*
 * Runs the project model's add, update and delete cue operations through a table of cases, each
 * giving the operation, the expected error text and the ids it names, the undo label on success,
 * and the change that turns the starting project into the expected one. checkOperationCase from
 * the fixture runs each row and checks the result, the recorded history and undo and redo. The
 * fixed tests after the table show that undo restores exactly what was recorded, even data the
 * input rules refuse, and that mixed steps unwind in reverse order.
 */
#include "ProjectModelFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
using namespace test;

// Cue D does not exist in the starting project, so only the duration decides whether the add is
// accepted.
Cue withDuration (double seconds)
{
    auto cue = makeCue ("D", "New");
    cue.durationSeconds = seconds;
    return cue;
}

// Mirrors the cascade of deleteCue in the expected project: every schedule assignment whose cue id
// matches is removed.
void eraseBlocksOf (ProjectData& project, const std::string& id)
{
    std::erase_if (project.scheduleAssignments, [&id] (const ScheduleAssignment& b) { return b.cueId.text() == id; });
}

// An empty error string means success; a failing row also lists the ids expected in the message,
// and the trailing function in a row alters the starting project before the operation runs.
const OperationCase cueCases[] = {
    { "add appends the cue", [] (ProjectModel& m) { return m.addCue (makeCue ("D", "Montage")); },
      "", {}, "Add Cue", [] (ProjectData& p) { p.cues.push_back (makeCue ("D", "Montage")); } },
    { "add keeps a name with blanks around it unchanged", [] (ProjectModel& m) { return m.addCue (makeCue ("D", " x ")); },
      "", {}, "Add Cue", [] (ProjectData& p) { p.cues.push_back (makeCue ("D", " x ")); } },
    { "add accepts a zero duration", [] (ProjectModel& m) { return m.addCue (withDuration (0.0)); },
      "", {}, "Add Cue", [] (ProjectData& p) { p.cues.push_back (withDuration (0.0)); } },
    { "add accepts an id of blanks", [] (ProjectModel& m) { return m.addCue (makeCue (" ", "Blank id")); },
      "", {}, "Add Cue", [] (ProjectData& p) { p.cues.push_back (makeCue (" ", "Blank id")); } },
    { "add refuses an existing id", [] (ProjectModel& m) { return m.addCue (makeCue ("B", "Other")); },
      "Cue ID duplicates an existing project cue.", { "B" } },
    { "add refuses an empty id", [] (ProjectModel& m) { return m.addCue (makeCue ("", "Nameless")); }, "Cue ID is required." },
    { "add refuses a name of blanks", [] (ProjectModel& m) { return m.addCue (makeCue ("D", "  \t")); }, "Cue name is required." },
    { "add refuses a negative duration", [] (ProjectModel& m) { return m.addCue (withDuration (-0.001)); },
      "Cue duration must be a valid non-negative value." },
    { "add refuses a NaN duration", [] (ProjectModel& m) { return m.addCue (withDuration (std::numeric_limits<double>::quiet_NaN())); },
      "Cue duration must be a valid non-negative value." },
    { "add refuses an infinite duration", [] (ProjectModel& m) { return m.addCue (withDuration (std::numeric_limits<double>::infinity())); },
      "Cue duration must be a valid non-negative value." },

    { "update replaces the cue in place", [] (ProjectModel& m) { return m.updateCue (makeCue ("B", "Rooftop Chase")); },
      "", {}, "Edit Cue", [] (ProjectData& p) { p.cues[1].cueName = "Rooftop Chase"; } },
    { "update with the stored values records nothing", [] (ProjectModel& m)
      {
          // A change of 1e-7 seconds counts as no change, so the update succeeds but leaves no
          // undo step and no label.
          auto cue = m.data.cues[1];
          cue.durationSeconds += 1.0e-7;
          return m.updateCue (cue);
      },
      "" },
    { "update of an unknown id", [] (ProjectModel& m) { return m.updateCue (makeCue ("Z", "Ghost")); },
      "Cue could not be updated because the cue ID was not found.", { "Z" } },
    { "update refuses a blank name", [] (ProjectModel& m) { return m.updateCue (makeCue ("B", "")); }, "Cue name is required." },
    { "update refuses an id held by two cues", [] (ProjectModel& m) { return m.updateCue (makeCue ("B", "Again")); },
      "Cue ID duplicates an existing project cue.", { "B" }, nullptr, {}, false,
      [] (ProjectData& p) { p.cues.push_back (makeCue ("B", "Copy")); } },

    { "delete takes the cue and its interleaved blocks", [] (ProjectModel& m) { return m.deleteCue (CueId ("A")); },
      "", {}, "Delete Cue", [] (ProjectData& p) { p.cues.erase (p.cues.begin()); eraseBlocksOf (p, "A"); } },
    { "delete of the middle cue", [] (ProjectModel& m) { return m.deleteCue (CueId ("B")); },
      "", {}, "Delete Cue", [] (ProjectData& p) { p.cues.erase (p.cues.begin() + 1); eraseBlocksOf (p, "B"); } },
    { "delete of a cue without blocks", [] (ProjectModel& m) { return m.deleteCue (CueId ("C")); },
      "", {}, "Delete Cue", [] (ProjectData& p) { p.cues.pop_back(); },
      false, [] (ProjectData& p) { eraseBlocksOf (p, "C"); } },
    { "delete with an empty id", [] (ProjectModel& m) { return m.deleteCue (CueId()); }, "Cue ID is required before a cue can be removed." },
    { "delete of an unknown id", [] (ProjectModel& m) { return m.deleteCue (CueId ("Z")); },
      "Cue could not be removed because the cue ID was not found.", { "Z" } },
};

// Empty fixture; TEST_P needs a class to bind GetParam to the case table.
class CueOperation : public ::testing::TestWithParam<OperationCase>
{
};

TEST_P (CueOperation, ResultHistoryFlagsUndoAndRedo)
{
    checkOperationCase (GetParam());
}

// One test instance per table row, prefixed Cues.
INSTANTIATE_TEST_SUITE_P (Cues, CueOperation, ::testing::ValuesIn (cueCases));

//==============================================================================
// Undo puts back what was recorded, even where today's input rules would
// refuse it: a cue that came from a file or a new project is not re-judged.
TEST_F (ModelTest, UndoOfAnEditRestoresACueThatTheInputRulesWouldRefuse)
{
    // The cue is altered directly in the data, bypassing the input rules that addCue and updateCue
    // apply.
    model.data.cues[1].cueName = "   ";
    model.data.cues[1].durationSeconds = -1.0;
    const auto before = model.data;

    auto edited = model.data.cues[1];
    edited.cueName = "Chase";
    edited.durationSeconds = 12.0;
    ASSERT_TRUE (model.updateCue (edited).isOk());

    // Undo must bring back the blank name and negative duration exactly, and leave a redo step.
    ASSERT_TRUE (model.undo());
    expectSameProject (model.data, before);
    EXPECT_EQ (undoableSteps (model), 0);
    EXPECT_TRUE (model.undoManager.canRedo());

    // Redo reapplies the recorded edit without judging the restored cue again.
    ASSERT_TRUE (model.redo());
    EXPECT_EQ (model.data.cues[1].cueName, "Chase");
}

TEST_F (ModelTest, UndoOfADeleteRestoresACueThatTheInputRulesWouldRefuse)
{
    // An empty name is refused on add, yet undoing the delete must still restore it.
    model.data.cues[0].cueName = "";
    const auto before = model.data;

    ASSERT_TRUE (model.deleteCue (CueId ("A")).isOk());
    ASSERT_TRUE (model.undo());
    expectSameProject (model.data, before);
}

// Four recorded steps on cue D: add, schedule, rename and delete.
TEST_F (ModelTest, AddEditAndDeleteUndoInReverseOrder)
{
    const auto start = model.data;

    ASSERT_TRUE (model.addCue (makeCue ("D", "Montage")).isOk());
    ASSERT_TRUE (model.assignCueSchedule (CueId ("D"), march (20), march (21)).isOk());
    ASSERT_TRUE (model.updateCue (makeCue ("D", "Montage 2")).isOk());
    ASSERT_TRUE (model.deleteCue (CueId ("D")).isOk());
    EXPECT_EQ (undoableSteps (model), 4);

    // Undoing the delete restores the cue with its latest name and its schedule assignment.
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (model.data.cues.back().cueName, "Montage 2");
    EXPECT_EQ (model.data.scheduleAssignments.back(), block ("D", 20, 21));

    ASSERT_TRUE (model.undo());
    ASSERT_TRUE (model.undo());
    ASSERT_TRUE (model.undo());
    expectSameProject (model.data, start);
    EXPECT_FALSE (model.undo());

    // Redoing all four steps ends with D deleted again, so the project matches the start once
    // more.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE (model.redo());

    EXPECT_EQ (model.data.cues.size(), 3u);
    expectSameProject (model.data, start);
    EXPECT_FALSE (model.redo());
}
} // namespace
} // namespace vellumar
