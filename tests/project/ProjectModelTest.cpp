/*
 * Exercises the project model's open, modified and untitled flags and its undo history, mostly
 * through the fixture's sample project. Each accepted edit request is expected to add exactly one
 * named undo step. Requests that change nothing, or that are refused, add none. Undo and redo set
 * the modified flag only when a step actually ran. The tests reach into the public fields data,
 * modified and undoManager to set up states directly.
 */
#include "ProjectModelFixture.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using namespace test;

TEST (ProjectModel, StartsClosedWithoutFileOrHistory)
{
    // A default-constructed model has no project, no file and an empty history, so undo and redo
    // both return false.
    ProjectModel model;
    EXPECT_FALSE (model.isProjectOpen());
    EXPECT_FALSE (model.isModified());
    EXPECT_FALSE (model.hasProjectFile());
    EXPECT_FALSE (model.isFileBacked());
    EXPECT_FALSE (model.isUntitled());
    EXPECT_EQ (model.getProjectFile(), juce::File());
    EXPECT_TRUE (model.data.cues.empty());
    EXPECT_FALSE (model.undo());
    EXPECT_FALSE (model.redo());
}

TEST_F (ModelTest, ResetToNewProjectDropsHistoryAndFlags)
{
    ASSERT_TRUE (model.addCue (makeCue ("D", "Montage")).isOk());
    ASSERT_TRUE (model.isModified());

    // resetToNewProject replaces the fixture's project wholesale. The earlier addCue must not
    // survive as an undo step, and the model counts as open and untitled with no backing file.
    auto fresh = makeSampleProject();
    fresh.info.projectName = "Second Film";
    EXPECT_TRUE (model.resetToNewProject (fresh).isOk());

    expectSameProject (model.data, fresh);
    EXPECT_FALSE (model.isModified());
    EXPECT_TRUE (model.isProjectOpen());
    EXPECT_TRUE (model.isUntitled());
    EXPECT_FALSE (model.isFileBacked());
    EXPECT_FALSE (model.hasProjectFile());
    EXPECT_FALSE (model.undo());
    EXPECT_FALSE (model.redo());
}

TEST_F (ModelTest, UndoAndRedoMarkModifiedOnlyWhenAStepRan)
{
    EXPECT_FALSE (model.undo());
    EXPECT_FALSE (model.isModified());
    EXPECT_TRUE (model.getLastActionResult().isOk());

    ASSERT_TRUE (model.removeCueSchedule (CueId ("A")).isOk());
    // Clearing the flag by hand isolates the next call, so only a step that really ran can set it
    // again.
    model.modified = false;
    EXPECT_TRUE (model.undo());
    EXPECT_TRUE (model.isModified());

    model.modified = false;
    // The single step is already undone, so this returns false and must leave the cleared flag
    // alone.
    EXPECT_FALSE (model.undo());
    EXPECT_FALSE (model.isModified());

    EXPECT_TRUE (model.redo());
    EXPECT_TRUE (model.isModified());

    model.modified = false;
    EXPECT_FALSE (model.redo());
    EXPECT_FALSE (model.isModified());

    model.markModified();
    EXPECT_TRUE (model.isModified());
}

TEST_F (ModelTest, AnUnchangedRequestLeavesTheHistoryAlone)
{
    ASSERT_TRUE (model.updateProjectInfo (makeInfo()).isOk());
    ASSERT_TRUE (model.updateCue (makeCue ("B", "Pursuit")).isOk());
    ASSERT_TRUE (model.updateProjectInfo (makeInfo()).isOk());
    // Passing back the calendar the model already holds changes nothing. Like the repeated info
    // update, it must succeed without recording a step.
    ASSERT_TRUE (model.updateScheduleCalendar (model.data.scheduleCalendar).isOk());
    EXPECT_EQ (undoableSteps (model), 1);

    // The next undo takes back the edit, not one of the requests after it.
    ASSERT_TRUE (model.undo());
    // Only the cue update was recorded, so undoing it restores the sample's original name for the
    // second cue.
    EXPECT_EQ (model.data.cues[1].cueName, "Chase");
    EXPECT_FALSE (model.undo());
}

TEST_F (ModelTest, EveryChangeIsOneNamedTransaction)
{
    ASSERT_TRUE (model.addCue (makeCue ("D", "Montage")).isOk());
    ASSERT_TRUE (model.assignCueSchedule (CueId ("D"), march (20), march (21)).isOk());
    // The lambda copies the current calendar and adds one non-working day, so the request is a
    // real change and records "Update Working Days".
    ASSERT_TRUE (model.updateScheduleCalendar ([this] { auto c = model.data.scheduleCalendar; c.nonWorkingDays.push_back (march (14)); return c; }()).isOk());
    // Replacing the cue's blocks with an empty list removes them, and the step is stored under the
    // description passed in here.
    ASSERT_TRUE (model.replaceCueSchedule (CueId ("D"), model.getCueBlocks (CueId ("D")), {}, "Delete Schedule Block").isOk());
    ASSERT_TRUE (model.deleteCue (CueId ("D")).isOk());

    // Descriptions come back newest first, so the last request, "Delete Cue", leads the list.
    EXPECT_EQ (model.undoManager.getUndoDescriptions(),
               juce::StringArray ({ "Delete Cue", "Delete Schedule Block", "Update Working Days", "Assign Cue Schedule", "Add Cue" }));
    EXPECT_EQ (model.undoManager.getNumberOfUnitsTakenUpByStoredCommands(), 5);

    // A refused request adds nothing either.
    EXPECT_FALSE (model.deleteCue (CueId ("D")).isOk());
    EXPECT_EQ (undoableSteps (model), 5);
}
} // namespace
} // namespace vellumar
