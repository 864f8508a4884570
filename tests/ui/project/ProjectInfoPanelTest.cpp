/*
 * Checks the project screen's info panel: how its fields show the stored project info, and when
 * typing is committed to the model as one undoable "Update Project Info" step. A refused commit
 * shows a "Project Info" warning and puts the stored value back. New dates that would leave a
 * scheduled block outside the range first ask a Continue/Cancel question. Tests that need real
 * keyboard focus sit in their own suite and are skipped when the display gives none. The last test
 * reaches the panel through the main window to check undo and redo keys.
 */
#include "ProjectScreenFixture.h"

#include "ui/calculator/MainComponent.h"
#include "ui/project/ProjectScreenText.h"

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

class ProjectInfoPanelTest : public test::ProjectScreenFixture
{
protected:
    void expectNoBoxAndNoUndo()
    {
        EXPECT_EQ (services.count (Kind::messageBox), 0);
        EXPECT_EQ (services.count (Kind::question), 0);
        EXPECT_FALSE (model.undoManager.canUndo());
    }
};

TEST_F (ProjectInfoPanelTest, FieldsShowTheStoredInformation)
{
    EXPECT_EQ (nameEditor().getText(), "Night Shift");
    EXPECT_EQ (startEditor().getText(), "05-03-2025");
    EXPECT_EQ (deadlineEditor().getText(), "14-03-2025");
    EXPECT_EQ (reelsEditor().getText(), "3");
    EXPECT_EQ (fpsCombo().getText(), "25");
    // The combo's item ids follow the frame-rate table, where 25 sits at id 3.
    EXPECT_EQ (fpsCombo().getSelectedId(), 3);

    // Letters never reach REELS.
    type (reelsEditor(), "1a2-");
    // Only the digits of what is typed are kept.
    EXPECT_EQ (reelsEditor().getText(), "12");
}

TEST_F (ProjectInfoPanelTest, NameChangeIsOneUndoableStepAndNeverAsksAboutTheBlocks)
{
    // A block far outside the range: only new dates are checked against blocks.
    model.data.scheduleAssignments.push_back ({ CueId ("cue-b"), { 2026, 1, 1 }, { 2026, 1, 2 } });

    // Leading and trailing spaces are trimmed on commit.
    typeAndReturn (nameEditor(), "  Day Shift ");

    EXPECT_EQ (services.count (Kind::question), 0);
    EXPECT_EQ (model.data.info.projectName, "Day Shift");
    EXPECT_EQ (model.data.info.director, "A. Director"); // hidden fields travel unchanged
    EXPECT_EQ (model.data.info.reels, 3);
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Update Project Info");

    // One undo restores the old name and empties the history, so the commit was a single step.
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (model.data.info.projectName, "Night Shift");
    EXPECT_FALSE (model.undoManager.canUndo());
}

// Tests that type into a field need the display's keyboard focus, which
// every window on the display competes for: the suite's name ending in
// "FocusTest" makes CTest run them while no other test runs.
class ProjectInfoPanelFocusTest : public ProjectInfoPanelTest
{
};

TEST_F (ProjectInfoPanelFocusTest, ReturnCommitsThenLeavesTheFieldWhichCommitsNothingMore)
{
    // Typing without focus would not behave as it does in use, so the test is skipped rather than
    // failed.
    if (! focus (nameEditor()))
        GTEST_SKIP() << "the display gives no keyboard focus";

    // A refresh leaves the field being typed in alone.
    type (nameEditor(), "  Day Shift ");
    // A refresh must not overwrite text that is still being typed.
    screen->refreshFromModel();
    EXPECT_EQ (nameEditor().getText(), "  Day Shift ");

    nameEditor().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // The commit does not land at once; messages are dispatched until the trimmed text appears.
    ASSERT_TRUE (test::dispatchUntil ([this] { return nameEditor().getText() == "Day Shift"; }));

    // The focus has gone, and the commit on leaving found nothing to change.
    EXPECT_FALSE (nameEditor().hasKeyboardFocus (true));
    EXPECT_EQ (model.data.info.projectName, "Day Shift");
    // A second commit on leaving the field would have left another undo step.
    ASSERT_TRUE (model.undo());
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectInfoPanelFocusTest, RefusedCommitRestoresTheFieldEvenWhileItHasTheFocus)
{
    if (! focus (reelsEditor()))
        GTEST_SKIP() << "the display gives no keyboard focus";

    // REELS is emptied while it keeps the focus.
    type (reelsEditor(), {});

    // A frame rate picked while REELS is being emptied commits the whole panel.
    fpsCombo().setSelectedId (2, juce::sendNotificationSync);

    // The empty reels count refuses the whole commit, the new rate included.
    const auto* box = services.last (Kind::messageBox);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->text, "Number of reels must be at least 1.");
    // The refusal restores 3 without taking the focus away, and the combo goes back to 25.
    EXPECT_TRUE (reelsEditor().hasKeyboardFocus (true));
    EXPECT_EQ (reelsEditor().getText(), "3");
    EXPECT_EQ (fpsCombo().getText(), "25");
    EXPECT_EQ (model.data.info.fps.label, "25");
}

TEST_F (ProjectInfoPanelTest, RefusedEditsShowWhyAndPutTheStoredValueBack)
{
    struct Case
    {
        const char* field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        { "name", "   ", "Project name is required." },
        { "reels", "", "Number of reels must be at least 1." },
        { "reels", "0", "Number of reels must be at least 1." },
        // Beyond the integer range: no count at all, never a wrapped one.
        { "reels", "99999999999999999999", "Number of reels must be at least 1." },
        { "start", "5-3-2025", "Start date must use DD-MM-YYYY format." },
        { "deadline", "04-03-2025", "Deadline must be on or after the start date." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.field + juce::String (" ") + c.typed);
        open (makeSmallProject());
        // Without blocks the model alone judges the dates.
        model.data.scheduleAssignments.clear();

        const juce::String field (c.field);
        // Picks the editor named by the case; any field other than name, reels or start means the
        // deadline.
        auto& editor = field == "name" ? nameEditor() : field == "reels" ? reelsEditor()
                                                      : field == "start" ? startEditor()
                                                                         : deadlineEditor();
        const auto stored = editor.getText();
        // Return commits, and every case must be refused.
        typeAndReturn (editor, c.typed);

        ASSERT_EQ (services.count (Kind::messageBox), 1);
        const auto* box = services.last (Kind::messageBox);
        EXPECT_EQ (box->title, "Project Info");
        EXPECT_EQ (box->text, c.message);
        EXPECT_EQ (box->icon, juce::MessageBoxIconType::WarningIcon);
        // A refusal restores the editor's text, leaves the stored info equal to a fresh small
        // project's, and adds no undo step.
        EXPECT_EQ (editor.getText(), stored);
        EXPECT_EQ (model.data.info, makeSmallProject().info);
        EXPECT_FALSE (model.undoManager.canUndo());
        services.calls.clear();
    }
}

TEST_F (ProjectInfoPanelTest, DeadlineBeforeABlockEndAsksFirst)
{
    // The small project's block ends on 07-03-2025, after this deadline, so the commit waits on a
    // question.
    typeAndReturn (deadlineEditor(), "06-03-2025");

    const auto* question = services.last (Kind::question);
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->title, "Project Date Range Changed");
    EXPECT_EQ (question->text, "One or more scheduled cues would fall outside the new project date range.\n\nContinue anyway?");
    EXPECT_EQ (question->icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (question->buttonTexts(), juce::StringArray ({ "Continue", "Cancel" }));
    // Continue answers 1 and Cancel answers 0.
    EXPECT_EQ (question->buttons[0].result, 1);
    EXPECT_EQ (question->buttons[1].result, 0);
    EXPECT_EQ (question->owner, &*screen);

    // While it is open the panel shows what is stored.
    EXPECT_EQ (deadlineEditor().getText(), "14-03-2025");
    EXPECT_EQ (model.data.info.deadline, CalendarDate ({ 2025, 3, 14 }));

    // Cancel keeps the stored deadline and adds no undo step.
    services.answerQuestion (0);
    EXPECT_EQ (model.data.info.deadline, CalendarDate ({ 2025, 3, 14 }));
    EXPECT_FALSE (model.undoManager.canUndo());
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    typeAndReturn (deadlineEditor(), "06-03-2025");
    services.answerQuestion (1);

    EXPECT_EQ (model.data.info.deadline, CalendarDate ({ 2025, 3, 6 }));
    // The schedule calendar's deadline follows the project's.
    EXPECT_EQ (model.data.scheduleCalendar.deadline, CalendarDate ({ 2025, 3, 6 }));
    EXPECT_EQ (model.data.scheduleAssignments.size(), 1u); // kept as it was
    // The block is not clipped: it still ends on the 7th, past the new deadline.
    EXPECT_EQ (model.data.scheduleAssignments[0].endDate, CalendarDate ({ 2025, 3, 7 }));
    EXPECT_EQ (deadlineEditor().getText(), "06-03-2025");
    // 5 to 6 March, inclusive, is two days.
    EXPECT_EQ (screen->getCalendar().getDays().size(), 2u);
    EXPECT_EQ (valueAt (l.summaryDeadline), "06-03-2025");
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Update Project Info");
}

TEST_F (ProjectInfoPanelTest, StartAfterABlockStartAsksAndABlockInsideDoesNot)
{
    // The block starts on the 6th: a start on the 6th keeps it inside.
    typeAndReturn (startEditor(), "06-03-2025");
    EXPECT_EQ (services.count (Kind::question), 0);
    EXPECT_EQ (model.data.info.startDate, CalendarDate ({ 2025, 3, 6 }));

    typeAndReturn (startEditor(), "07-03-2025");
    // The 7th is after the block's start on the 6th, so the question is asked.
    EXPECT_EQ (services.count (Kind::question), 1);

    // Blocks that are invalid already are not looked at.
    services.answerQuestion (0);
    // Ending on the 1st, before its start, makes the block invalid.
    model.data.scheduleAssignments[0].endDate = { 2025, 3, 1 };
    typeAndReturn (startEditor(), "07-03-2025");
    // The question count stays at 1, and the start commits without asking.
    EXPECT_EQ (services.count (Kind::question), 1);
    EXPECT_EQ (model.data.info.startDate, CalendarDate ({ 2025, 3, 7 }));
}

TEST_F (ProjectInfoPanelTest, ContinueThatTheModelRefusesShowsWhy)
{
    // No deadline at all lies before every block's end.
    typeAndReturn (deadlineEditor(), "");
    // Continue hands the empty deadline to the model, which refuses it with the format message.
    services.answerQuestion (1);

    const auto* box = services.last (Kind::messageBox);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->title, "Project Info");
    EXPECT_EQ (box->text, "Deadline must use DD-MM-YYYY format.");
    EXPECT_EQ (deadlineEditor().getText(), "14-03-2025");
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectInfoPanelTest, AnswerAfterTheScreenIsGoneChangesNothing)
{
    typeAndReturn (deadlineEditor(), "06-03-2025");
    // The screen is destroyed while its question is pending, so the later answer must not reach
    // the model.
    screen.reset();

    services.answerQuestion (1);
    EXPECT_EQ (model.data.info.deadline, CalendarDate ({ 2025, 3, 14 }));
}

TEST_F (ProjectInfoPanelTest, FrameRateOutsideTheTableBlocksEveryCommitUntilOneIsPicked)
{
    auto project = makeSmallProject();
    // A rate that has no row in the table.
    project.info.fps = { "31", 31.0, false };
    open (std::move (project));
    settle();

    EXPECT_EQ (fpsCombo().getText(), "31");
    // No table row matches, so the combo shows the text with id 0.
    EXPECT_EQ (fpsCombo().getSelectedId(), 0);
    EXPECT_EQ (services.count (Kind::messageBox), 0); // loading never commits

    // Each commit checks the frame rate, so even a name change is refused and the old name
    // restored.
    typeAndReturn (nameEditor(), "Day Shift");
    const auto* box = services.last (Kind::messageBox);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->title, "Project Info");
    EXPECT_EQ (box->text, "FPS selection is invalid.");
    EXPECT_EQ (nameEditor().getText(), "Night Shift");
    EXPECT_EQ (model.data.info.projectName, "Night Shift");

    // Picking a rate commits it at once, as the table's row.
    fpsCombo().setSelectedId (5, juce::sendNotification);
    settle();
    EXPECT_EQ (model.data.info.fps.label, "29.97 DF");
    EXPECT_TRUE (model.data.info.fps.dropFrame);
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Update Project Info");
}

TEST_F (ProjectInfoPanelTest, LoadingTheFieldsNeverCommits)
{
    // juce::sendNotification delivers the change asynchronously, so settle lets the commit run.
    fpsCombo().setSelectedId (1, juce::sendNotification);
    settle();
    ASSERT_EQ (model.data.info.fps.label, "23.976");

    // Undo writes the old rate back into the combo: no commit follows.
    ASSERT_TRUE (model.undo());
    // The refresh writes the undone rate back into the combo.
    screen->refreshFromModel();
    settle();

    EXPECT_EQ (fpsCombo().getText(), "25");
    EXPECT_EQ (model.data.info.fps.label, "25");
    // Redo still available and nothing to undo show that no new commit happened.
    EXPECT_TRUE (model.undoManager.canRedo());
    EXPECT_FALSE (model.undoManager.canUndo());
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (ProjectInfoPanelTest, CtrlZInTheWindowUndoesTheCommitAndShowsTheOldValues)
{
    // A whole main window built on the fixture's services; the project mode button brings up its
    // project screen, sized so its children land on the fixed rectangles.
    MainComponent main (services);
    main.getProjectModeButton().onClick();
    auto& project = main.getProjectScreen();
    project.setBounds (0, 0, 1240, 800);

    juce::TextEditor* found = nullptr;
    // The name editor is found by its bounds.
    for (auto* child : project.getChildren())
        if (child->getBounds() == l.projectName.field)
            found = dynamic_cast<juce::TextEditor*> (child);
    ASSERT_NE (found, nullptr);
    auto& name = *found;
    const auto before = main.getProjectModel().data.info.projectName;

    name.selectAll();
    name.insertTextAtCaret ("Day Shift");
    name.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    settle();
    ASSERT_EQ (main.getProjectModel().data.info.projectName, "Day Shift");

    // commandModifier is Cmd on macOS and Ctrl elsewhere; the window takes the key, undoes the
    // name commit, and the editor shows the old value.
    EXPECT_TRUE (main.keyPressed (juce::KeyPress ('z', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_EQ (main.getProjectModel().data.info.projectName, before);
    EXPECT_EQ (name.getText(), juce::String (before));

    // Adding shift redoes the commit, and the typed name comes back.
    EXPECT_TRUE (main.keyPressed (juce::KeyPress ('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (name.getText(), "Day Shift");
}
} // namespace
} // namespace vellumar
