/*
 * Tests saving and opening project files through ProjectModel: saving without a file, adopting the
 * file a save writes to, saves and opens that fail without changing the model, and an open that
 * replaces the data and clears the undo history. ModelFileTest extends ModelTest's freshly reset
 * sample model with a temporary folder and a .vellumar target file inside it.
 */
#include "ProjectModelFixture.h"

#include "project/ProjectFileStore.h"
#include "support/ResultCodes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using namespace test;

struct ModelFileTest : public ModelTest
{
    // Members are initialised in declaration order, and file is built from folder, so folder must
    // stay declared first.
    TemporaryFolder folder { "model-test" };
    juce::File file = folder.getChildFile ("Northern Lights.vellumar");
};

TEST (ProjectModelFiles, SavingWithoutAFileIsRefused)
{
    // A fresh model has no file, so the save gives noFilePath without details and does not mark
    // the project open.
    ProjectModel model;
    const auto result = model.saveProjectToCurrentFile();
    EXPECT_EQ (test::codeOf (result), ResultCode::noFilePath);
    EXPECT_EQ (result.message, "Project has not been saved to a file yet.");
    EXPECT_TRUE (result.details.empty());
    EXPECT_FALSE (model.isProjectOpen());
}

TEST_F (ModelFileTest, SaveAdoptsTheFileAndKeepsTheHistory)
{
    // One undoable change before saving gives the save a history to keep: the save clears the
    // modified flag, yet undo still works and marks the project modified again.
    ASSERT_TRUE (model.removeCueSchedule (CueId ("A")).isOk());

    ASSERT_TRUE (model.saveProjectToFile (file).isOk());
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (model.getProjectFile(), file);
    EXPECT_TRUE (model.hasProjectFile());
    EXPECT_FALSE (model.isModified());
    EXPECT_TRUE (model.isProjectOpen());
    EXPECT_TRUE (model.isFileBacked());
    EXPECT_FALSE (model.isUntitled());

    // Saving keeps the history: one undo makes the project modified again.
    ASSERT_TRUE (model.undo());
    EXPECT_TRUE (model.isModified());

    ASSERT_TRUE (model.saveProjectToCurrentFile().isOk());
    EXPECT_FALSE (model.isModified());

    ProjectModel reopened;
    ASSERT_TRUE (reopened.openProjectFile (file).isOk());
    // The last save came after the undo, so the reopened file holds the unchanged sample project.
    expectSameProject (reopened.data, makeSampleProject());
}

TEST_F (ModelFileTest, AFailedSaveChangesNothing)
{
    ASSERT_TRUE (model.saveProjectToFile (file).isOk());
    // After this the model holds four cues while the file on disk holds three.
    ASSERT_TRUE (model.addCue (makeCue ("D", "Montage")).isOk());

    const auto wrong = folder.getChildFile ("Northern Lights.json");
    // The wrong extension is refused before anything is written: the current file stays, the
    // project stays modified and no .json file appears.
    const auto result = model.saveProjectToFile (wrong);
    EXPECT_EQ (test::codeOf (result), ResultCode::wrongFileExtension);
    EXPECT_EQ (result.message, "Project file must use the .vellumar extension.");
    EXPECT_EQ (model.getProjectFile(), file);
    EXPECT_TRUE (model.isModified());
    EXPECT_FALSE (wrong.exists());

    // Data the store refuses: the file on disk keeps the last good save.
    model.data.info.director.clear();
    EXPECT_EQ (test::codeOf (model.saveProjectToCurrentFile()), ResultCode::invalidData);
    EXPECT_TRUE (model.isModified());

    ProjectModel reopened;
    ASSERT_TRUE (reopened.openProjectFile (file).isOk());
    EXPECT_EQ (reopened.data.cues.size(), 3u);
}

TEST_F (ModelFileTest, OpenReplacesTheProjectAndClearsTheHistory)
{
    ASSERT_TRUE (model.saveProjectToFile (file).isOk());

    ProjectModel other;
    // other gets an empty new project and one undoable calendar change, so it has both a modified
    // state and a history; opening the file clears both, and undo then returns false.
    other.resetToNewProject (ProjectData());
    ASSERT_TRUE (other.updateScheduleCalendar (model.data.scheduleCalendar).isOk());
    ASSERT_TRUE (other.isModified());

    ASSERT_TRUE (other.openProjectFile (file).isOk());
    expectSameProject (other.data, makeSampleProject());
    EXPECT_EQ (other.getProjectFile(), file);
    EXPECT_FALSE (other.isModified());
    EXPECT_TRUE (other.isProjectOpen());
    EXPECT_TRUE (other.isFileBacked());
    EXPECT_FALSE (other.isUntitled());
    EXPECT_FALSE (other.undo());
}

TEST_F (ModelFileTest, AFailedOpenLeavesEverythingAsItWas)
{
    ASSERT_TRUE (model.saveProjectToFile (file).isOk());
    // Leaves one undoable step and a modified project, which every failed open below must keep.
    ASSERT_TRUE (model.deleteCue (CueId ("B")).isOk());
    const auto before = model.data;

    const auto broken = folder.getChildFile ("Broken.vellumar");
    ASSERT_TRUE (broken.replaceWithText ("not json"));

    // One file with unparsable content and one that does not exist; each failed open leaves the
    // data, the file, the modified flag and the single undo step as they were.
    for (const auto& target : { broken, folder.getChildFile ("Missing.vellumar") })
    {
        EXPECT_FALSE (model.openProjectFile (target).isOk());
        expectSameProject (model.data, before);
        EXPECT_EQ (model.getProjectFile(), file);
        EXPECT_TRUE (model.isModified());
        EXPECT_TRUE (model.isFileBacked());
        EXPECT_EQ (undoableSteps (model), 1);
    }

    // The two failures carry different codes: bad content gives invalidData, a missing file
    // fileNotFound.
    EXPECT_EQ (test::codeOf (model.openProjectFile (broken)), ResultCode::invalidData);
    EXPECT_EQ (test::codeOf (model.openProjectFile (folder.getChildFile ("Missing.vellumar"))), ResultCode::fileNotFound);
}
} // namespace
} // namespace vellumar
