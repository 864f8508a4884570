/*
 * Drives the project screen's New Project, Open, Save and Save As buttons and its quit check
 * through fake UI services, answering their questions, file choosers and message boxes by hand.
 * Each test first sets up the model as saved, modified or holding uncommitted typing. It then
 * clicks a button, answers whatever the fake services hold pending, and checks what reached disk,
 * the model, the selection and the toast counter. Answers to the unsaved-changes question follow
 * one convention here: 0 stops the command, 1 saves first, and 2 goes on without saving. Files
 * live in a temporary folder that also serves as the documents folder.
 */
#include "ProjectScreenFixture.h"

#include "project/ProjectFileStore.h"
#include "project/StressTestProject.h"
#include "ui/ReplaceFileQuestion.h"
#include "ui/project/ProjectScreenDefaults.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <map>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

// Compared whole against the question's text, so any change to the screen's wording must be made
// here too.
const juce::String newOrOpenQuestion = "The current project has unsaved changes.\n\n"
                                       "Save before creating a new project or opening another project?";

// New, Open, Save and Save As through the screen's buttons, with the project
// files in a folder of the test's own (the documents folder as well).
class ProjectFileCommandsTest : public test::ProjectScreenFixture
{
protected:
    void SetUp() override
    {
        // Set before the fixture's own SetUp, so the documents folder already points at the test's
        // folder when the screen is built; Save As proposals and Open's starting folder are
        // checked against it.
        services.documentsFolder = folder;

        ProjectScreenFixture::SetUp();
        // Each successful save raises this counter, and tests compare it with the number of saves
        // they expect; the table test registers the handler again after each open().
        screen->onProjectSaved = [this] { ++toasts; };
    }

    void TearDown() override { ProjectScreenFixture::TearDown(); }

    void click (const juce::String& text)
    {
        // Clicks whichever button currently shows that text, then settles so the command has
        // reached its first question or chooser before the test looks.
        childShowing<juce::TextButton> (text).triggerClick();
        settle();
    }

    // The small project saved to a file, then changed without saving.
    juce::File saveThenChange()
    {
        // Saving clears the modified flag, and markModified sets it again, so the file on disk
        // holds the last saved state while the model counts as changed.
        const auto file = folder.getChildFile ("Night Shift.vellumar");
        EXPECT_TRUE (model.saveProjectToFile (file).isOk());
        model.markModified();
        return file;
    }

    // A project file (no file holds a project without cues).
    juce::File writeProjectFile (const juce::String& name, ProjectData project)
    {
        const auto file = folder.getChildFile (name);
        // Written with saveProjectFile rather than through the model, so the model's current file
        // and modified flag stay as they were; on failure the message and first detail go to the
        // test output.
        const auto saved = saveProjectFile (project, file);
        EXPECT_TRUE (saved.isOk()) << saved.message << (saved.details.empty() ? std::string() : saved.details.front());
        return file;
    }

    bool isDefaultProject() const
    {
        // Info equal to the default built for today(), no cues and no file: the state New Project
        // must leave behind.
        return model.data.info == makeDefaultProject (today()).info && model.data.cues.empty() && ! model.hasProjectFile();
    }

    const test::FakeUiServices::Call& lastCall (Kind kind)
    {
        static const test::FakeUiServices::Call none;
        // When no call of that kind was recorded, the expectation fails and a static empty Call is
        // returned, so callers can still read its fields without a null dereference.
        const auto* call = services.last (kind);
        EXPECT_NE (call, nullptr);
        return call != nullptr ? *call : none;
    }

    test::TemporaryFolder folder { "file-commands" };
    int toasts = 0;
};

TEST_F (ProjectFileCommandsTest, NewProjectAndOpenAskOnlyAboutUnsavedChanges)
{
    // One row per button and answer; answer -1 marks rows where no question is expected, and
    // proceeds says whether the command must carry on.
    struct Case
    {
        const char* button;
        bool modified;
        int answer; // to the question, when there is one
        bool proceeds;
    };
    // For each button the rows cover an unmodified project (no question), answer 2 (go on without
    // saving), answer 0 (stop) and answer 1 (save, then go on).
    const Case cases[] = {
        { "New Project", false, -1, true }, { "New Project", true, 2, true }, { "New Project", true, 0, false },
        { "New Project", true, 1, true },   { "Open", false, -1, true },      { "Open", true, 2, true },
        { "Open", true, 0, false },         { "Open", true, 1, true },
    };

    for (const auto& c : cases)
    {
        const auto label = juce::String (c.button) + " answered " + juce::String (c.answer);
        open (makeSmallProject());
        screen->onProjectSaved = [this] { ++toasts; };
        const auto file = saveThenChange();
        // Saving to the current file clears the modified flag, so for these rows the button must
        // go on without asking.
        if (! c.modified)
            ASSERT_TRUE (model.saveProjectToCurrentFile().isOk());
        // Drops the calls and toasts left over from the setup saves, so the checks below see only
        // what the click caused.
        services.calls.clear();
        toasts = 0;

        click (c.button);

        if (c.modified)
        {
            const auto& prompt = lastCall (Kind::question);
            EXPECT_EQ (prompt.title, "Unsaved Changes") << label;
            EXPECT_EQ (prompt.text, newOrOpenQuestion) << label;
            // The question must be owned by the screen itself.
            EXPECT_EQ (prompt.owner, &*screen) << label;
            services.answerQuestion (c.answer);
        }
        else
        {
            EXPECT_EQ (services.count (Kind::question), 0) << label;
        }

        // "Save" wrote the file (with a toast) before the command went on.
        EXPECT_EQ (toasts, c.answer == 1 ? 1 : 0) << label;
        if (c.answer == 1)
            EXPECT_TRUE (loadProjectFile (file).result.isOk()) << label;

        if (juce::String (c.button) == "New Project")
        {
            // For New Project, going on means the model is now the default project; it never opens
            // a chooser.
            EXPECT_EQ (isDefaultProject(), c.proceeds) << label;
            EXPECT_EQ (services.count (Kind::fileChooser), 0) << label;
        }
        else
        {
            // For Open, going on shows exactly one chooser, left unanswered, so either way the
            // model still points at the saved file.
            EXPECT_EQ (services.count (Kind::fileChooser), c.proceeds ? 1 : 0) << label;
            EXPECT_EQ (model.getProjectFile(), file) << label;
        }

        EXPECT_EQ (services.count (Kind::messageBox), 0) << label;
        // No prompt may stay pending once it has been answered or skipped.
        EXPECT_FALSE (screen->isUnsavedChangesPromptPending()) << label;
    }
}

TEST_F (ProjectFileCommandsTest, NewProjectStartsTheDefaultProjectWithNothingSelected)
{
    // Today, the one day the new project has too.
    screen->getCalendar().selectDay (0, false);
    // Row 1 is selected alongside the calendar day, so New Project has both selections to clear.
    screen->selectedRowsChanged (1);
    ASSERT_FALSE (screen->getCalendar().getSelectedDates().empty());
    model.markModified();

    click ("New Project");
    // Answer 2 discards the changes and goes on.
    services.answerQuestion (2);

    EXPECT_TRUE (isDefaultProject());
    EXPECT_FALSE (model.isModified());
    // The new project starts with an empty undo history, not just a cleared modified flag.
    EXPECT_FALSE (model.undoManager.canUndo());
    EXPECT_EQ (screen->getSelectedCueIndex(), -1);
    EXPECT_TRUE (screen->getCalendar().getSelectedDates().empty());
    EXPECT_EQ (nameEditor().getText(), "Untitled Project");
    // The default project's start is today(), the same day the small project starts on.
    EXPECT_EQ (startEditor().getText(), "05-03-2025");
}

TEST_F (ProjectFileCommandsTest, SaveInThePromptOfANeverSavedProjectGoesThroughSaveAs)
{
    model.markModified();
    click ("New Project");
    // A project with no file cannot be saved in place, so answer 1 opens a Save As chooser.
    services.answerQuestion (1);

    // Cancelling Save As drops the new project too.
    ASSERT_TRUE (services.hasPending (Kind::fileChooser));
    EXPECT_EQ (lastCall (Kind::fileChooser).chooser.title, "Save Vellumar Project");
    // Choosing an empty File cancels the chooser: the old project stays, still modified, with no
    // toast, and the prompt is closed.
    services.chooseFile (juce::File());
    EXPECT_EQ (model.data.info.projectName, "Night Shift");
    EXPECT_TRUE (model.isModified());
    EXPECT_EQ (toasts, 0);
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());

    // Choosing a file saves there, and then the new project follows.
    click ("New Project");
    services.answerQuestion (1);
    // The chosen name has no extension; the save adds .vellumar, as the load below shows.
    services.chooseFile (folder.getChildFile ("Night Shift"));
    EXPECT_EQ (toasts, 1);
    EXPECT_EQ (loadProjectFile (folder.getChildFile ("Night Shift.vellumar")).project.info.projectName, "Night Shift");
    EXPECT_TRUE (isDefaultProject());
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (ProjectFileCommandsTest, FailedSaveKeepsTheProjectModifiedAndDropsTheCommand)
{
    // A folder now stands where the project's file was.
    const auto file = saveThenChange();
    // Deleting the file and putting a directory at its path makes any write there fail.
    ASSERT_TRUE (file.deleteFile());
    ASSERT_TRUE (file.createDirectory().wasOk());
    // The expected text comes from running the same save directly, so the check follows whatever
    // wording describeOperationError produces.
    const auto expected = describeOperationError (saveProjectFile (model.data, file));

    for (const char* button : { "Save", "New Project" })
    {
        services.calls.clear();
        click (button);
        // Only New Project asks first; answer 1 requests the save, which then fails.
        if (services.hasPending (Kind::question))
            services.answerQuestion (1);

        const auto& failure = lastCall (Kind::messageBox);
        EXPECT_EQ (failure.title, "Save Project") << button;
        EXPECT_EQ (failure.text, expected) << button;
        EXPECT_EQ (failure.icon, juce::MessageBoxIconType::WarningIcon) << button;
        // The failed save must neither clear the flag nor let New Project replace the project.
        EXPECT_TRUE (model.isModified()) << button;
        EXPECT_EQ (model.data.info.projectName, "Night Shift") << button;
        EXPECT_EQ (toasts, 0) << button;
        EXPECT_FALSE (screen->isUnsavedChangesPromptPending()) << button;
    }
}

TEST_F (ProjectFileCommandsTest, SaveCommitsProjectInfoFirstAndStopsWhenItIsRefused)
{
    const auto file = saveThenChange();

    // Typed but not committed yet: Save stores it.
    type (nameEditor(), "  Day Shift ");
    // Save first commits the typed name, trimmed, as its own undo step, then writes the file.
    click ("Save");
    EXPECT_EQ (toasts, 1);
    EXPECT_FALSE (model.isModified());
    EXPECT_EQ (loadProjectFile (file).project.info.projectName, "Day Shift");
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Update Project Info");

    // A name of spaces is refused: neither Save nor Save As goes on.
    for (const char* button : { "Save", "Save As" })
    {
        services.calls.clear();
        model.markModified();
        // A name of only spaces trims to nothing, which the commit refuses.
        type (nameEditor(), "   ");
        click (button);

        const auto& refusal = lastCall (Kind::messageBox);
        EXPECT_EQ (refusal.title, "Project Info") << button;
        EXPECT_EQ (refusal.text, "Project name is required.") << button;
        EXPECT_EQ (services.count (Kind::fileChooser), 0) << button;
        EXPECT_EQ (toasts, 1) << button;
        EXPECT_TRUE (model.isModified()) << button;
        // The refusal puts the last committed name back into the field.
        EXPECT_EQ (nameEditor().getText(), "Day Shift") << button;
    }

    // New dates that leave a block outside wait for the user: nothing is saved yet.
    services.calls.clear();
    type (deadlineEditor(), "06-03-2025");
    click ("Save");
    // The small project's block ends on 07-03-2025, after the new deadline, so the commit asks
    // first and the save waits on that answer.
    EXPECT_EQ (lastCall (Kind::question).title, "Project Date Range Changed");
    EXPECT_EQ (toasts, 1);
    EXPECT_TRUE (model.isModified());
}

TEST_F (ProjectFileCommandsTest, TypingNotCommittedYetCountsAsAnUnsavedChange)
{
    // A field typed in and not left yet holds a change that the project does
    // not have: New Project, Open and quitting must ask, and "Save" must keep
    // the typing. (Quitting moves no focus, so nothing else commits it.)
    struct Case
    {
        const char* field;
        const char* command;
        // Reads back, from the loaded file, the field the case typed into.
        std::function<juce::String (const ProjectData&)> stored;
    };
    const Case cases[] = {
        { "PROJECT NAME", "New Project", [] (const ProjectData& p) { return juce::String (p.info.projectName); } },
        { "CUE NAME", "Open", [] (const ProjectData& p) { return juce::String (p.cues[0].cueName); } },
        { "NOTES", "quit", [] (const ProjectData& p) { return juce::String (p.cues[0].notes); } },
    };

    for (const auto& c : cases)
    {
        const auto label = juce::String (c.field) + " then " + c.command;
        open (makeSmallProject());
        const auto file = saveThenChange();
        // Saved again so that only the typing below counts as a change; row 0 is selected so the
        // cue fields show the first cue.
        ASSERT_TRUE (model.saveProjectToCurrentFile().isOk());
        screen->selectedRowsChanged (0);
        services.calls.clear();
        // Maps each case's field label to the rectangle its editor occupies, so childAt finds the
        // editor by position.
        const std::map<juce::String, juce::Rectangle<int>> fields = { { "PROJECT NAME", l.projectName.field },
                                                                      { "CUE NAME", l.cueName.field },
                                                                      { "NOTES", l.notesEditor } };
        type (childAt<juce::TextEditor> (fields.at (c.field)), "Day Shift");

        int quits = 0;
        // The quit closure runs only if quitting may go on; quits counts those runs.
        if (juce::String (c.command) == "quit")
            screen->confirmSaveBeforeClosing ([&] { ++quits; }, nullptr);
        else
            click (c.command);

        ASSERT_TRUE (services.hasPending (Kind::question)) << label;
        EXPECT_EQ (lastCall (Kind::question).title, "Unsaved Changes") << label;
        services.answerQuestion (1);

        // Answer 1 must commit the typed text before writing, so the file holds it.
        EXPECT_EQ (c.stored (loadProjectFile (file).project), "Day Shift") << label;
        // Exactly one way of going on must have happened: the quit closure, Open's chooser, or New
        // Project leaving the default project, so the three add up to 1 in each case.
        EXPECT_EQ (quits + services.count (Kind::fileChooser) + (isDefaultProject() ? 1 : 0), 1) << label;
    }

    // Typing the project refuses stops the command, as it stops Save.
    open (makeSmallProject());
    saveThenChange();
    ASSERT_TRUE (model.saveProjectToCurrentFile().isOk());
    services.calls.clear();
    // Uncommitted typing that the commit will refuse.
    type (nameEditor(), "   ");
    int quits = 0;
    screen->confirmSaveBeforeClosing ([&] { ++quits; }, nullptr);
    EXPECT_EQ (lastCall (Kind::messageBox).text, "Project name is required.");
    EXPECT_EQ (services.count (Kind::question), 0);
    EXPECT_EQ (quits, 0);
    // The refused text is replaced by the stored name.
    EXPECT_EQ (nameEditor().getText(), "Night Shift");

    // Fields that hold what the project holds commit nothing, so a frame rate
    // outside the table (which every commit refuses) never blocks quitting.
    auto odd = makeSmallProject();
    // "26" is not one of the table's rates.
    odd.info.fps.label = "26";
    open (odd);
    services.calls.clear();
    screen->confirmSaveBeforeClosing ([&] { ++quits; }, nullptr);
    // quits was still 0, so 1 means quitting went ahead at once.
    EXPECT_EQ (quits, 1);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (ProjectFileCommandsTest, SaveAsProposesAFileInTheDocumentsFolderAndAdjustsTheChosenName)
{
    struct Case
    {
        const char* projectName;
        const char* proposed;
    };
    // Expected proposals: a trailing .1 is taken as an extension and replaced; names reduced to
    // dots or parent-folder steps fall back to timeline_project; a slash is dropped rather than
    // making a subfolder.
    for (const auto& c : { Case { "Score 2.1", "Score 2.vellumar" }, Case { "..", "timeline_project.vellumar" },
                           Case { "../../notes", "timeline_project.vellumar" },
                           Case { "Cues/Reel 2", "CuesReel 2.vellumar" } })
    {
        services.calls.clear();
        typeAndReturn (nameEditor(), c.projectName);
        ASSERT_EQ (model.data.info.projectName, c.projectName);

        click ("Save As");
        const auto proposal = lastCall (Kind::fileChooser).chooser.initialFile;
        EXPECT_EQ (proposal, folder.getChildFile (c.proposed)) << c.projectName;
        // The proposal stays in the documents folder even for names containing "../".
        EXPECT_EQ (proposal.getParentDirectory(), folder) << c.projectName;
        // Cancelled, so the project still has no file when the next case starts.
        services.chooseFile (juce::File());
    }

    struct Chosen
    {
        const char* name;
        const char* saved;
    };
    // Chosen names: another extension is replaced, an upper-case .VELLUMAR is kept as typed, a
    // missing extension is added, and a trailing dot gets the extension after it.
    for (const auto& c : { Chosen { "Cue Ideas.txt", "Cue Ideas.vellumar" }, Chosen { "SCORE.VELLUMAR", "SCORE.VELLUMAR" },
                           Chosen { "Reel Two", "Reel Two.vellumar" }, Chosen { "Trailer.", "Trailer.vellumar" } })
    {
        services.calls.clear();
        model.markModified();
        // On the first pass every earlier chooser was cancelled, so there is no file to propose
        // yet.
        click ("Save As");

        // Once the project has a file, Save As proposes it.
        if (model.hasProjectFile())
            EXPECT_EQ (lastCall (Kind::fileChooser).chooser.initialFile, model.getProjectFile()) << c.name;

        services.chooseFile (folder.getChildFile (c.name));
        const auto saved = folder.getChildFile (c.saved);
        EXPECT_EQ (model.getProjectFile().getFullPathName(), saved.getFullPathName()) << c.name;
        EXPECT_TRUE (loadProjectFile (saved).result.isOk()) << c.name;
        EXPECT_FALSE (model.isModified()) << c.name;
        EXPECT_EQ (services.count (Kind::question), 0) << c.name;
    }
    // One toast per chosen file; the cancelled proposals above saved nothing.
    EXPECT_EQ (toasts, 4);
}

// A 300-letter name is proposed shortened so that the file system takes it
// (and the writer's temporary sibling of it), and it is written; a name the
// user makes longer than that is refused with a plain message.
TEST_F (ProjectFileCommandsTest, SaveAsOfALongNameProposesAFileThatIsWritten)
{
    // 300 repeats of a character that takes two bytes in UTF-8, so the name is 600 bytes long.
    const auto hebrew = juce::String::repeatedString (juce::String::fromUTF8 ("\xD7\xA9"), 300);
    typeAndReturn (nameEditor(), hebrew);
    ASSERT_EQ (model.data.info.projectName, hebrew.toStdString());

    click ("Save As");
    const auto proposal = lastCall (Kind::fileChooser).chooser.initialFile;
    EXPECT_EQ (proposal.getParentDirectory(), folder.getFile());
    // 116 letters take 232 bytes, and adding ".vellumar" brings the name to 241 bytes, the figure
    // in the label.
    EXPECT_EQ (proposal.getFileName(), hebrew.substring (0, 116) + ".vellumar") << "241 bytes";

    services.chooseFile (proposal);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
    EXPECT_EQ (model.getProjectFile(), proposal);
    EXPECT_EQ (loadProjectFile (proposal).project.info.projectName, hebrew.toStdString());
    EXPECT_EQ (toasts, 1);

    // 128 letters (256 bytes here) are too many for a name: said as such.
    services.calls.clear();
    model.markModified();
    click ("Save As");
    // 128 letters are already 256 bytes before the extension is added.
    const auto typed = folder.getChildFile (hebrew.substring (0, 128));
    services.chooseFile (typed);

    const auto& failure = lastCall (Kind::messageBox);
    EXPECT_EQ (failure.title, "Save Project");
    // The message names the full path with .vellumar added.
    EXPECT_EQ (failure.text, "The file name is too long.\n\n" + typed.withFileExtension (".vellumar").getFullPathName());
    EXPECT_TRUE (model.isModified());
    EXPECT_EQ (model.getProjectFile(), proposal);
    EXPECT_EQ (toasts, 1);
    // Only the proposed file remains: the failed save left neither its target nor a temporary
    // sibling behind.
    EXPECT_EQ (folder.getFile().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_F (ProjectFileCommandsTest, SaveAsAsksBeforeReplacingAFileItsExtensionNames)
{
    const auto existing = folder.getChildFile ("Cue Ideas.vellumar");
    // A file already has the name that the chosen .txt name will turn into.
    ASSERT_TRUE (existing.replaceWithText ("kept"));
    model.markModified();
    int continued = 0;
    // Goes through the unsaved-changes prompt directly; answer 1 asks for a save, which on a
    // project with no file opens a chooser.
    screen->confirmUnsavedChanges ([&] { ++continued; }, "Go on?", nullptr);
    services.answerQuestion (1);
    // Cue Ideas.txt becomes Cue Ideas.vellumar, the existing file, so the screen asks before
    // replacing it.
    services.chooseFile (folder.getChildFile ("Cue Ideas.txt"));

    const auto& question = lastCall (Kind::question);
    EXPECT_EQ (question.title, "Save Project");
    EXPECT_EQ (question.text, replaceFileQuestionText (existing));
    EXPECT_EQ (question.icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (question.buttonTexts(), juce::StringArray ({ "Replace", "Cancel" }));
    // The prompt stays pending while the replace question is open.
    EXPECT_TRUE (screen->isUnsavedChangesPromptPending());

    // Cancel writes nothing and drops what was waiting for the save.
    services.answerQuestion (0);
    EXPECT_EQ (existing.loadFileAsString(), "kept");
    EXPECT_TRUE (model.isModified());
    EXPECT_FALSE (model.hasProjectFile());
    EXPECT_EQ (toasts, 0);
    EXPECT_EQ (continued, 0);
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());

    // Replace saves over it.
    click ("Save As");
    // A name without an extension also lands on the existing file; answer 1 replaces it.
    services.chooseFile (folder.getChildFile ("Cue Ideas"));
    services.answerQuestion (1);
    EXPECT_EQ (loadProjectFile (existing).project.info.projectName, "Night Shift");
    EXPECT_EQ (model.getProjectFile(), existing);
    EXPECT_EQ (toasts, 1);

    // The chosen file itself was the dialog's to ask about.
    model.markModified();
    click ("Save As");
    services.chooseFile (existing);
    EXPECT_EQ (services.count (Kind::question), 3); // the prompt and the two above
    EXPECT_EQ (toasts, 2);
}

TEST_F (ProjectFileCommandsTest, OpenReplacesTheProjectAndSelectsItsFirstCue)
{
    // Both files are written straight to disk; the model stays on the small project.
    const auto stress = writeProjectFile ("Stress.vellumar", buildStressTestProject());
    const auto same = writeProjectFile ("Same Days.vellumar", makeSmallProject());
    // A day and row 1 are selected so that Open has both to clear or replace.
    screen->getCalendar().selectDay (1, false);
    screen->selectedRowsChanged (1);

    click ("Open");
    const auto& chooser = lastCall (Kind::fileChooser).chooser;
    EXPECT_EQ (chooser.title, "Open Vellumar Project");
    // With no project file yet, the chooser starts in the documents folder.
    EXPECT_EQ (chooser.initialFile, folder);
    EXPECT_EQ (chooser.patterns, "*.vellumar");
    EXPECT_EQ (chooser.mode, UiServices::FileChooserRequest::Mode::open);
    services.chooseFile (same);
    EXPECT_EQ (model.getProjectFile(), same);
    // Opening selects the first cue and no calendar days.
    EXPECT_EQ (screen->getSelectedCueIndex(), 0);
    EXPECT_TRUE (screen->getCalendar().getSelectedDates().empty());

    click ("Open");
    services.chooseFile (stress);

    EXPECT_EQ (model.data.cues.size(), 100u);
    EXPECT_EQ (model.getProjectFile(), stress);
    EXPECT_FALSE (model.isModified());
    EXPECT_EQ (screen->getSelectedCueIndex(), 0);
    EXPECT_EQ (screen->getCalendar().getSelectedCueId(), model.data.cues[0].id.text());
    EXPECT_TRUE (screen->getCalendar().getSelectedDates().empty());
    // The calendar has one row per cue.
    EXPECT_EQ (screen->getCalendar().getRows().size(), 100u);
    EXPECT_EQ (nameEditor().getText(), juce::String::fromUTF8 (model.data.info.projectName.c_str()));

    // Cancelling the chooser changes nothing.
    screen->selectedRowsChanged (7);
    click ("Open");
    services.chooseFile (juce::File());
    EXPECT_EQ (model.getProjectFile(), stress);
    EXPECT_EQ (screen->getSelectedCueIndex(), 7);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (ProjectFileCommandsTest, FailedOpenKeepsTheProjectAndTheSelection)
{
    const auto broken = folder.getChildFile ("Broken.vellumar");
    // Truncated JSON that loading must refuse.
    ASSERT_TRUE (broken.replaceWithText ("{ \"not\": \"a project\" "));
    // The expected text comes from loading the same file directly.
    const auto expected = describeOperationError (loadProjectFile (broken).result);
    screen->selectedRowsChanged (1);
    model.markModified();
    const auto infoBefore = model.data.info;
    const auto cuesBefore = model.data.cues;
    const auto blocksBefore = model.data.scheduleAssignments;

    click ("Open");
    // Answer 2 goes on without saving, which reaches the chooser.
    services.answerQuestion (2);
    services.chooseFile (broken);

    const auto& failure = lastCall (Kind::messageBox);
    EXPECT_EQ (failure.title, "Open Project");
    EXPECT_EQ (failure.text, expected);
    EXPECT_EQ (model.data.info, infoBefore);
    EXPECT_EQ (model.data.cues, cuesBefore);
    EXPECT_EQ (model.data.scheduleAssignments, blocksBefore);
    EXPECT_TRUE (model.isModified());
    // The modified project, which has no file, stays as it was.
    EXPECT_FALSE (model.hasProjectFile());
    EXPECT_EQ (screen->getSelectedCueIndex(), 1);
    EXPECT_EQ (screen->getCalendar().getSelectedCueId(), "cue-b");
}

TEST_F (ProjectFileCommandsTest, AnswersAfterTheScreenIsGoneDoNothing)
{
    const auto file = saveThenChange();
    click ("Open");
    services.answerQuestion (2);
    // The screen is destroyed while its chooser is still pending.
    screen.reset();

    // The answer arrives too late: the model keeps its file and its project.
    services.chooseFile (writeProjectFile ("Other.vellumar", buildStressTestProject()));
    EXPECT_EQ (model.getProjectFile(), file);
    EXPECT_EQ (model.data.info.projectName, "Night Shift");
}
} // namespace
} // namespace vellumar
