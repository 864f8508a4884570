/*
 * Tests the window-wide keyboard shortcuts of the main component (undo, redo, save and
 * preferences) on both the Calculator and the Project screen. Each test starts with the model
 * reset to a default new project and the project screen refreshed from it. Key presses go straight
 * into keyPressed. Results are read back from the project model, the fixture's recorded service
 * calls (message boxes, file choosers), files on disk and the current modal dialog. The return
 * value of keyPressed is checked throughout, because it tells whether the window took the key.
 */
#include "MainComponentFixture.h"

#include "app/DragToDawPreferencesComponent.h"
#include "project/StressTestProject.h"
#include "ui/project/ProjectModeComponent.h"
#include "ui/project/ProjectScreenDefaults.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// Builds a press of the key with the command modifier, plus Shift when asked; the text character
// is 0, as for a modifier chord.
juce::KeyPress ctrl (int key, bool shift = false)
{
    const auto modifiers = juce::ModifierKeys::commandModifier | (shift ? juce::ModifierKeys::shiftModifier : 0);
    return juce::KeyPress (key, juce::ModifierKeys (modifiers), 0);
}

// The cue number is the id itself, so each test can tell its cues apart by the id it passes.
Cue makeCue (const std::string& id, const std::string& name)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = id;
    cue.cueName = name;
    return cue;
}

// Whether an editor anywhere under the component shows exactly the text.
bool showsText (juce::Component& root, const juce::String& text)
{
    // Checks this component first, then its children depth-first; the first match anywhere ends
    // the search with true.
    if (auto* editor = dynamic_cast<juce::TextEditor*> (&root); editor != nullptr && editor->getText() == text)
        return true;

    for (auto* child : root.getChildren())
        if (showsText (*child, text))
            return true;

    return false;
}

// The window-wide shortcuts, on a project opened as New Project opens one.
class MainShortcutsTest : public test::MainComponentFixture
{
protected:
    void SetUp() override
    {
        MainComponentFixture::SetUp();
        // An ASSERT in SetUp ends the test before its body when the reset fails; the refresh that
        // follows makes the screen show the new project before any key is pressed.
        ASSERT_TRUE (model().resetToNewProject (makeDefaultProject (today())).isOk());
        main->getProjectScreen().refreshFromModel();
    }

    ProjectModel& model() { return main->getProjectModel(); }

    // Every per-screen loop runs over these two modes, Calculator first.
    static constexpr AppMode screens[] = { AppMode::calculator, AppMode::project };
};

TEST_F (MainShortcutsTest, UndoAndRedoStepTheProjectOnBothScreens)
{
    for (const auto screen : screens)
    {
        main->setAppMode (screen);
        // The count is taken on each pass, because the first pass ends with its cue redone and so
        // leaves one more cue for the second.
        const auto cues = model().data.cues.size();
        // The screen's numeric value goes into the id, so the second pass adds an id that differs
        // from the cue the first pass left in place.
        ASSERT_TRUE (model().addCue (makeCue ("k" + std::to_string ((int) screen), "Keys")).isOk());
        // Clearing the flag first shows that the undo itself marks the project modified.
        model().modified = false;

        EXPECT_TRUE (main->keyPressed (ctrl ('z')));
        EXPECT_EQ (model().data.cues.size(), cues);
        EXPECT_TRUE (model().isModified());

        model().modified = false;
        EXPECT_TRUE (main->keyPressed (ctrl ('Z', true)));
        EXPECT_EQ (model().data.cues.size(), cues + 1);
        EXPECT_TRUE (model().isModified());

        // Upper-case Z without Shift undoes too.
        EXPECT_TRUE (main->keyPressed (ctrl ('Z')));
        EXPECT_EQ (model().data.cues.size(), cues);
        // Lower-case z with Shift also redoes, mirroring upper-case Z without Shift.
        ASSERT_TRUE (main->keyPressed (ctrl ('z', true)));
        EXPECT_EQ (model().data.cues.size(), cues + 1);
    }

    // With nothing left to redo, the key is still taken and nothing happens.
    model().modified = false;
    // The last step of the loop was a redo, so the redo history is empty here; the press is still
    // consumed but leaves the project unmodified.
    EXPECT_TRUE (main->keyPressed (ctrl ('z', true)));
    EXPECT_FALSE (model().isModified());
    // Without the command modifier, z is no shortcut and keyPressed returns false.
    EXPECT_FALSE (main->keyPressed (juce::KeyPress ('z')));
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (MainShortcutsTest, AStepThatCannotBeAppliedIsShownAndTheProjectScreenShowsTheProjectAsItStands)
{
    for (const auto screen : screens)
    {
        main->setAppMode (screen);
        services.calls.clear();

        // The added cue is taken out behind the model's back: its undo fails.
        ASSERT_TRUE (model().addCue (makeCue ("gone", "Gone")).isOk());
        // The cue is removed from the data directly, so the history still holds the add step, and
        // undoing it looks for a cue that is gone.
        model().data.cues.pop_back();
        // The name is also changed outside the model, so finding it on screen afterwards shows the
        // screen was refreshed after the failure.
        model().data.info.projectName = "Renamed Behind";

        EXPECT_TRUE (main->keyPressed (ctrl ('z')));
        const auto& undoBox = lastCall (Kind::messageBox);
        EXPECT_EQ (undoBox.title, "Undo");
        EXPECT_EQ (undoBox.icon, juce::MessageBoxIconType::WarningIcon);
        EXPECT_EQ (undoBox.text, describeOperationError (model().getLastActionResult()));
        EXPECT_TRUE (undoBox.text.contains ("Cue could not be removed because the cue ID was not found.")) << undoBox.text;
        // showsText searches the whole project screen for an editor holding exactly the new name.
        EXPECT_TRUE (showsText (main->getProjectScreen(), "Renamed Behind"));

        // The failure took the history with it; a second Ctrl+Z stays silent
        // although the failure is still the model's last report.
        ASSERT_FALSE (model().getLastActionResult().isOk());
        EXPECT_TRUE (main->keyPressed (ctrl ('z')));
        // Calls were cleared at the start of this pass, so one box means the second Ctrl+Z showed
        // nothing.
        EXPECT_EQ (services.count (Kind::messageBox), 1);

        // A redo whose cue id has been taken meanwhile.
        ASSERT_TRUE (model().addCue (makeCue ("twice", "Twice")).isOk());
        ASSERT_TRUE (main->keyPressed (ctrl ('z')));
        // After the undo, a cue with the same id is put back by hand, so the redo of the add meets
        // a duplicate id.
        model().data.cues.push_back (makeCue ("twice", "Elsewhere"));
        model().data.info.projectName = "Renamed Again";

        EXPECT_TRUE (main->keyPressed (ctrl ('z', true)));
        const auto& redoBox = lastCall (Kind::messageBox);
        EXPECT_EQ (redoBox.title, "Redo");
        EXPECT_TRUE (redoBox.text.contains ("Cue ID duplicates an existing project cue.")) << redoBox.text;
        EXPECT_TRUE (showsText (main->getProjectScreen(), "Renamed Again"));
        // Two boxes on this pass: the failed undo and the failed redo.
        EXPECT_EQ (services.count (Kind::messageBox), 2);

        // Takes out the hand-pushed duplicate before the next screen's pass.
        model().data.cues.pop_back();
    }
}

TEST_F (MainShortcutsTest, SaveAndPreferencesWorkOnBothScreens)
{
    // Without a file, Ctrl+S asks where to save.
    EXPECT_TRUE (main->keyPressed (ctrl ('s')));
    // The default project has no file yet, so the first save opens a chooser; it is the only
    // chooser in the whole test.
    EXPECT_EQ (lastCall (Kind::fileChooser).title, "Save Vellumar Project");

    // A project with a file of its own.
    ASSERT_TRUE (model().resetToNewProject (buildStressTestProject()).isOk());
    main->getProjectScreen().refreshFromModel();
    const auto file = documents.getChildFile ("Film.vellumar");
    const auto saved = model().saveProjectToFile (file);
    ASSERT_TRUE (saved.isOk()) << saved.message;

    for (const auto screen : screens)
    {
        main->setAppMode (screen);

        // Shift and Alt are not looked at.
        for (const auto& key : { ctrl ('s'), ctrl ('S', true),
                                 juce::KeyPress ('s', juce::ModifierKeys::commandModifier | juce::ModifierKeys::altModifier, 0) })
        {
            // The file is deleted and the toast hidden before each press, so the file's existence
            // and the visible toast prove that this very press saved.
            ASSERT_TRUE (file.deleteFile());
            main->getSaveToast().setVisible (false);
            EXPECT_TRUE (main->keyPressed (key)) << key.getTextDescription();
            EXPECT_TRUE (file.existsAsFile()) << key.getTextDescription();
            EXPECT_TRUE (main->getSaveToast().isVisible()) << key.getTextDescription();
        }

        // Ctrl+Shift+comma must open a modal dialog whose content is the drag-to-DAW preferences;
        // dismissing it keeps it from blocking the next pass.
        EXPECT_TRUE (main->keyPressed (ctrl (',', true)));
        auto* dialog = dynamic_cast<juce::DialogWindow*> (test::currentModal());
        ASSERT_NE (dialog, nullptr);
        EXPECT_NE (dynamic_cast<DragToDawPreferencesComponent*> (dialog->getContentComponent()), nullptr);
        EXPECT_TRUE (test::dismissModal());

        // The same keys without modifiers are not taken.
        for (const auto key : { 's', ',', 'z' })
            EXPECT_FALSE (main->keyPressed (juce::KeyPress (key))) << key;
    }

    EXPECT_EQ (services.count (Kind::fileChooser), 1);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}
} // namespace
} // namespace vellumar
