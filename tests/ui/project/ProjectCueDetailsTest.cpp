/*
 * Drives the project screen's cue details panel through the shared ProjectScreenFixture: selecting
 * a cue on the calendar fills the fields, and typing, combo choices and the New Cue form write
 * back to the model as undoable edits. Editors and combos are found by the layout slots in l and
 * buttons by their caption, while dialogs are recorded by FakeUiServices instead of shown, so a
 * test reads the last call of a kind and answers it. Tests that need real keyboard focus sit in
 * the FocusTest subclass and skip themselves when the display gives none.
 */
#include "ProjectScreenFixture.h"

#include "support/PeerInput.h"
#include "ui/project/NewCueDefaults.h"

#include <limits>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

class ProjectCueDetailsTest : public test::ProjectScreenFixture
{
protected:
    // Each accessor looks its child up on every call rather than keeping it.
    juce::TextEditor& cueName() { return childAt<juce::TextEditor> (l.cueName.field); }
    juce::TextEditor& cueNumber() { return childAt<juce::TextEditor> (l.cueNumber.field); }
    juce::TextEditor& reel() { return childAt<juce::TextEditor> (l.reel.field); }
    juce::TextEditor& notes() { return childAt<juce::TextEditor> (l.notesEditor); }
    juce::TextEditor& timecodeIn() { return childAt<juce::TextEditor> (l.timecodeIn.field); }
    juce::TextEditor& timecodeOut() { return childAt<juce::TextEditor> (l.timecodeOut.field); }
    juce::TextEditor& duration() { return childAt<juce::TextEditor> (l.duration.field); }
    juce::TextEditor& scheduleStart() { return childAt<juce::TextEditor> (l.scheduleStart.field); }
    juce::TextEditor& scheduleEnd() { return childAt<juce::TextEditor> (l.scheduleEnd.field); }
    juce::Label& identity() { return childAt<juce::Label> (l.identityLabel); }
    juce::ComboBox& difficulty() { return childAt<juce::ComboBox> (l.difficulty.field); }
    juce::ComboBox& status() { return childAt<juce::ComboBox> (l.status.field); }
    juce::ComboBox& blockCombo() { return childAt<juce::ComboBox> (l.scheduleBlock.field); }
    // Found by the caption currently showing.
    juce::TextButton& assignButton() { return childShowing<juce::TextButton> ("Assign Schedule"); }
    juce::TextButton& removeButton() { return childShowing<juce::TextButton> ("Remove Schedule"); }

    CalendarScheduleComponent& calendar() { return screen->getCalendar(); }
    // Selects through the calendar's selection callback, the first block unless an index is given.
    void select (const std::string& cueId, int blockIndex = 0) { calendar().onSelectionChanged (CueId (cueId), blockIndex); }

    // at throws on a bad index instead of reading past the cues.
    const Cue& storedCue (size_t index) { return model.data.cues.at (index); }

    // Item texts in combo order, for whole-list comparisons.
    juce::StringArray blockItems()
    {
        juce::StringArray items;
        for (int i = 0; i < blockCombo().getNumItems(); ++i)
            items.add (blockCombo().getItemText (i));
        return items;
    }

    // "+ New Shell Cue", then the form it opens.
    const test::FakeUiServices::Call& openNewCueForm()
    {
        // The form is read only after settle; throwing turns a missing form into a test failure
        // instead of a null dereference.
        childShowing<juce::TextButton> ("+ New Shell Cue").triggerClick();
        settle();
        const auto* form = services.last (Kind::form);
        if (form == nullptr)
            throw std::runtime_error ("no New Cue form");
        return *form;
    }

    // Throws rather than returning a default, so a renamed field fails the test.
    static const UiServices::FormField& field (const test::FakeUiServices::Call& form, const char* name)
    {
        for (const auto& f : form.fields)
            if (f.name == name)
                return f;
        throw std::runtime_error (std::string ("no field ") + name);
    }
};

TEST_F (ProjectCueDetailsTest, WithoutACueEverythingIsEmptyAndDisabled)
{
    // -1 means no cue is selected.
    ASSERT_EQ (screen->getSelectedCueIndex(), -1);

    for (auto* editor : { &cueName(), &cueNumber(), &reel(), &notes(), &scheduleStart(), &scheduleEnd() })
    {
        EXPECT_FALSE (editor->isEnabled());
        EXPECT_EQ (editor->getText(), "");
    }

    // These three are only checked for empty text, not for being disabled.
    for (auto* editor : { &timecodeIn(), &timecodeOut(), &duration() })
        EXPECT_EQ (editor->getText(), "");

    EXPECT_EQ (identity().getText(), "");
    EXPECT_FALSE (difficulty().isEnabled());
    EXPECT_FALSE (status().isEnabled());
    // The combos still show their first choices, and the block list keeps a lone Block 1.
    EXPECT_EQ (difficulty().getText(), "Standard");
    EXPECT_EQ (status().getText(), "In Progress");
    EXPECT_EQ (blockItems(), juce::StringArray ("Block 1"));
    EXPECT_EQ (blockCombo().getText(), "Block 1");

    for (auto* button : { &assignButton(), &removeButton() })
    {
        EXPECT_FALSE (button->isEnabled());
        // Disabled buttons fade to 0.35 alpha and enabled ones sit at 0.95, each within one 8-bit
        // alpha step.
        EXPECT_NEAR (button->getAlpha(), 0.35f, 1.0f / 255.0f);
    }
}

TEST_F (ProjectCueDetailsTest, FieldsShowTheCueAndItsChosenBlock)
{
    auto project = makeSmallProject();
    auto& cue = project.cues[0];
    cue.reelNumber = 2;
    cue.cueNumber = " 2M1 ";
    cue.timecodeIn = "01:00:10:00";
    cue.timecodeOut = "01:01:40:00";
    cue.durationSeconds = 90.0;
    cue.difficulty = CueDifficulty::complex;
    cue.notes = "Strings only\n  then brass";
    // Stored after the first block, numbered by date: the 10 March block is Block 2.
    project.scheduleAssignments.insert (project.scheduleAssignments.begin(), { CueId ("cue-a"), { 2025, 3, 10 }, { 2025, 3, 11 } });
    project.scheduleAssignments.push_back ({ CueId ("cue-a"), { 2025, 3, 11 }, { 2025, 3, 1 } }); // unusable: not listed
    open (std::move (project));

    // Block index 1 is the second block by date, the one on 10 March.
    select ("cue-a", 1);

    EXPECT_EQ (cueName().getText(), "Cue 1M1");
    EXPECT_EQ (cueNumber().getText(), " 2M1 ");
    // The identity label trims the number and shows R2 C2M1, while the number editor keeps the
    // spaces.
    EXPECT_EQ (identity().getText(), "R2 C2M1");
    EXPECT_EQ (reel().getText(), "2");
    EXPECT_EQ (timecodeIn().getText(), "01:00:10:00");
    EXPECT_EQ (timecodeOut().getText(), "01:01:40:00");
    // The duration shows three decimals and an s.
    EXPECT_EQ (duration().getText(), "90.000 s");
    EXPECT_EQ (notes().getText(), "Strings only\n  then brass");
    EXPECT_EQ (difficulty().getText(), "Complex");
    EXPECT_EQ (status().getText(), "In Progress");
    EXPECT_EQ (blockItems(), juce::StringArray ("Block 1", "Block 2"));
    EXPECT_EQ (blockCombo().getSelectedId(), 2);
    // Dates show day, month and year.
    EXPECT_EQ (scheduleStart().getText(), "10-03-2025");
    EXPECT_EQ (scheduleEnd().getText(), "11-03-2025");
    EXPECT_TRUE (cueName().isEnabled());
    EXPECT_TRUE (removeButton().isEnabled());
    EXPECT_NEAR (removeButton().getAlpha(), 0.95f, 1.0f / 255.0f);

    // A block number past the cue's blocks is brought back to its last one.
    select ("cue-a", 5);
    EXPECT_EQ (screen->getSelectedBlockIndex(), 1);
    EXPECT_EQ (blockCombo().getSelectedId(), 2);

    // A cue without blocks: Block 1, and the calendar's start in both dates.
    select ("cue-b");
    // The block from 11 to 1 March, with its end before its start, appears nowhere in the list.
    EXPECT_EQ (blockItems(), juce::StringArray ("Block 1"));
    EXPECT_EQ (scheduleStart().getText(), "05-03-2025");
    EXPECT_EQ (scheduleEnd().getText(), "05-03-2025");
    EXPECT_EQ (status().getText(), "Completed");
    EXPECT_TRUE (assignButton().isEnabled());
    EXPECT_NEAR (assignButton().getAlpha(), 0.95f, 1.0f / 255.0f);
    EXPECT_FALSE (removeButton().isEnabled());
    EXPECT_NEAR (removeButton().getAlpha(), 0.35f, 1.0f / 255.0f);
}

TEST_F (ProjectCueDetailsTest, CombosCommitByPositionAsOneUndoStepEach)
{
    select ("cue-a");

    // Items are chosen by position with a synchronous notification, so each commit lands before
    // the next line; difficulty index 2 is complex and 0 standard, status index 1 completed.
    difficulty().setSelectedItemIndex (2, juce::sendNotificationSync);
    EXPECT_EQ (storedCue (0).difficulty, CueDifficulty::complex);
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Edit Cue");

    difficulty().setSelectedItemIndex (0, juce::sendNotificationSync);
    EXPECT_EQ (storedCue (0).difficulty, CueDifficulty::standard);

    status().setSelectedItemIndex (1, juce::sendNotificationSync);
    EXPECT_EQ (storedCue (0).status, CueStatus::completed);
    // The panel's completed count follows at once.
    EXPECT_EQ (valueAt (l.completedCues), "2");

    // Three combo choices give three undo steps, undone newest first, back to the fixture's state.
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (storedCue (0).status, CueStatus::inProgress);
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (storedCue (0).difficulty, CueDifficulty::complex);
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (storedCue (0).difficulty, CueDifficulty::standard);
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectCueDetailsTest, TypedFieldsAreWrittenBackTrimmedAndTheReelReadSafely)
{
    struct Case
    {
        const char* field;
        const char* typed;
        const char* stored; // the field's value in the cue afterwards
        const char* shown;
    };
    // Names and numbers are trimmed; a reel is read from its leading digits, so empty, zero,
    // negative and non-numeric text leave it at 1 while 3b gives 3, and a number too large clamps
    // to the largest int.
    const Case cases[] = {
        { "name", "  Opening  ", "Opening", "Opening" },
        { "number", " 1M1A ", "1M1A", "1M1A" },
        { "reel", "", "1", "1" },      // cleared: the reel stays
        { "reel", "0", "1", "1" },
        { "reel", "abc", "1", "1" },
        { "reel", "-3", "1", "1" },
        { "reel", "3b", "3", "3" },
        // Past the integer range: the largest reel, not a crash.
        { "reel", "99999999999999999999", "2147483647", "2147483647" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.field + juce::String (" \"") + c.typed + "\"");
        // Each case reopens the small project, so no case sees another's edit.
        open (makeSmallProject());
        select ("cue-a");

        const juce::String which (c.field);
        auto& editor = which == "name" ? cueName() : which == "number" ? cueNumber() : reel();
        typeAndReturn (editor, c.typed);

        const auto& cue = storedCue (0);
        const auto stored = which == "name" ? juce::String (cue.cueName)
                          : which == "number" ? juce::String (cue.cueNumber)
                                              : juce::String (cue.reelNumber);
        EXPECT_EQ (stored, c.stored);
        EXPECT_EQ (editor.getText(), c.shown);
        // None of these texts raises a message box: each is stored or corrected quietly.
        EXPECT_EQ (services.count (Kind::messageBox), 0);
    }

    // Notes are kept as typed, and go in when the field is left.
    select ("cue-b");
    // type only puts the text in; the notes commit is triggered here by calling onFocusLost
    // directly.
    type (notes(), "  Solo piano  \n");
    notes().onFocusLost();
    EXPECT_EQ (storedCue (1).notes, "  Solo piano  \n");
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Edit Cue");
}

// Tests that type into a field need the display's keyboard focus, which
// every window on the display competes for: the suite's name ending in
// "FocusTest" makes CTest run them while no other test runs.
class ProjectCueDetailsFocusTest : public ProjectCueDetailsTest
{
};

TEST_F (ProjectCueDetailsFocusTest, ABlankNameIsRefusedAndTheFieldShowsTheStoredName)
{
    select ("cue-a");
    // Spaces and a tab count as blank.
    typeAndReturn (cueName(), " \t ");

    const auto* box = services.last (Kind::messageBox);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->title, "Cue Details");
    EXPECT_EQ (box->text, "Cue name is required.");
    EXPECT_EQ (box->icon, juce::MessageBoxIconType::WarningIcon);
    // The field falls back to the stored name, and no undo step is made.
    EXPECT_EQ (cueName().getText(), "Cue 1M1");
    EXPECT_EQ (storedCue (0).cueName, "Cue 1M1");
    EXPECT_FALSE (model.undoManager.canUndo());
}

// The edit that a press on the timeline used to lose: the press moves the
// keyboard focus (the commit it posts comes later) and selects another cue,
// whose values fill the fields before that commit reads them.
TEST_F (ProjectCueDetailsFocusTest, APressOnAnotherCueKeepsWhatWasTypedForTheFirst)
{
    auto project = makeSmallProject();
    project.scheduleAssignments.push_back ({ CueId ("cue-b"), { 2025, 3, 10 }, { 2025, 3, 11 } });
    open (std::move (project));
    select ("cue-a");

    // Skips rather than fails when the window cannot take the focus.
    if (! focus (cueName()))
        GTEST_SKIP() << "the display gives no keyboard focus";

    type (cueName(), "Main Title");
    type (reel(), "2");

    const auto& cueB = storedCue (1);
    // Bounds of cue-b's only block, the one pushed last, so the click lands on it.
    const auto blockB = calendar().getBlockBounds (cueB, model.data.scheduleAssignments.back());
    ASSERT_FALSE (blockB.isEmpty());
    // The click goes through the canvas's peer, like real pointer input.
    test::clickThroughPeer (calendar().getTimelineCanvas(), blockB.getCentre().toInt());
    settle();

    // Focus has left the field, cue-b is selected, and both typed values went to cue-a while cue-b
    // keeps its own.
    EXPECT_FALSE (cueName().hasKeyboardFocus (true));
    EXPECT_EQ (screen->getSelectedCueIndex(), 1);
    EXPECT_EQ (storedCue (0).cueName, "Main Title");
    EXPECT_EQ (storedCue (0).reelNumber, 2);
    EXPECT_EQ (storedCue (1).cueName, "Cue 1M2");
    EXPECT_EQ (storedCue (1).reelNumber, 1);
    EXPECT_EQ (cueName().getText(), "Cue 1M2");

    // One step: the commit posted by the focus loss found nothing left to do.
    ASSERT_TRUE (model.undo());
    // One undo restores the name, so name and reel went in as a single step.
    EXPECT_EQ (storedCue (0).cueName, "Cue 1M1");
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectCueDetailsFocusTest, ARefreshKeepsTheFieldBeingTypedInOnlyForItsOwnCue)
{
    select ("cue-a");

    if (! focus (notes()))
        GTEST_SKIP() << "the display gives no keyboard focus";

    type (notes(), "Needs a harp");
    screen->refreshFromModel(); // as after Ctrl+S
    EXPECT_EQ (notes().getText(), "Needs a harp");
    // A refresh neither drops the typing nor writes it: the model's notes are still empty.
    EXPECT_EQ (storedCue (0).notes, "");

    // Another cue chosen while the field still has the focus: the typing goes
    // to its own cue, and the field shows the new cue's notes.
    model.data.cues[1].notes = "Brass";
    select ("cue-b");
    EXPECT_TRUE (notes().hasKeyboardFocus (true));
    EXPECT_EQ (storedCue (0).notes, "Needs a harp");
    EXPECT_EQ (notes().getText(), "Brass");

    // Leaving the field later writes nothing more.
    childShowing<juce::TextButton> ("Working Days v").grabKeyboardFocus();
    settle();
    EXPECT_EQ (storedCue (1).notes, "Brass");
    // A single undo step in all: the notes written for cue-a.
    ASSERT_TRUE (model.undo());
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectCueDetailsFocusTest, ASaveTakesWhatWasTypedAlong)
{
    select ("cue-a");

    if (! focus (cueNumber()))
        GTEST_SKIP() << "the display gives no keyboard focus";

    // Ctrl+S while the field is being typed in.
    type (cueNumber(), "1M1A");
    screen->saveProject ({});
    // The save commits the field first, so the stored number already has the typed text.
    EXPECT_EQ (storedCue (0).cueNumber, "1M1A");

    // The project has no file yet: Save As asks where.
    ASSERT_TRUE (services.hasPending (Kind::fileChooser));
    // Answers the pending chooser with an empty choice, so nothing is left waiting.
    services.chooseFile ({});
}

TEST_F (ProjectCueDetailsTest, NewCueFormProposesTheReelAndTheNextNumber)
{
    auto project = makeSmallProject();
    project.cues[0].reelNumber = 5; // beyond the three reels
    for (const auto* number : { "1", "2A", "10" })
    {
        // Three cues on reel 3, numbered 1, 2A and 10.
        auto cue = test::makeScreenCue (std::string ("cue-3-") + number, number, 30.0, CueStatus::inProgress);
        cue.reelNumber = 3;
        project.cues.push_back (cue);
    }
    open (std::move (project));
    select ("cue-a");

    // With cue-a on reel 5 of three selected, the proposed reel is 3 and the next number there 11,
    // one past its highest digits, 10.
    const auto& form = openNewCueForm();
    EXPECT_EQ (form.title, "New Cue");
    EXPECT_EQ (form.text, "Create a new empty project cue.");
    EXPECT_EQ (form.icon, juce::MessageBoxIconType::NoIcon);
    EXPECT_EQ (form.owner, &*screen);
    // Four fields, in a fixed order.
    ASSERT_EQ (form.fields.size(), 4u);

    const std::pair<const char*, const char*> texts[] = { { "cueName", "Cue Name" },
                                                          { "reelNumber", "Reel Number" },
                                                          { "cueNumber", "Cue Number" },
                                                          { "approximateDuration", "Approx. Duration" } };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ (form.fields[i].name, texts[i].first);
        EXPECT_EQ (form.fields[i].label, texts[i].second);
    }

    EXPECT_EQ (field (form, "cueName").text, "New Cue");
    EXPECT_EQ (field (form, "cueNumber").text, "11");
    EXPECT_EQ (field (form, "approximateDuration").text, "1:30");

    const auto& reels = field (form, "reelNumber");
    EXPECT_EQ (reels.kind, UiServices::FormField::Kind::comboBox);
    // The reel combo's ids equal the reel numbers.
    EXPECT_EQ (reels.selectedId, 3);
    const std::vector<std::pair<juce::String, int>> expectedReels { { "1", 1 }, { "2", 2 }, { "3", 3 } };
    EXPECT_EQ (reels.items, expectedReels);

    // Create answers 1 on Return and Cancel 0 on Escape.
    EXPECT_EQ (form.buttonTexts(), juce::StringArray ("Create", "Cancel"));
    EXPECT_EQ (form.findButton ("Create")->result, 1);
    EXPECT_EQ (form.findButton ("Create")->shortcut, juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (form.findButton ("Cancel")->result, 0);
    EXPECT_EQ (form.findButton ("Cancel")->shortcut, juce::KeyPress (juce::KeyPress::escapeKey));
}

TEST_F (ProjectCueDetailsTest, TwoBillionReelsGiveABoundedListWithTheDefaultReel)
{
    auto project = makeSmallProject();
    const auto most = std::numeric_limits<std::int32_t>::max();
    project.info.reels = most;
    project.cues[1].reelNumber = most;
    open (std::move (project));
    select ("cue-b");

    // With the most reels possible the list stops at maxListedReels and the selected cue's reel is
    // added last, as the selected id.
    const auto& reels = field (openNewCueForm(), "reelNumber");
    ASSERT_EQ (reels.items.size(), (size_t) maxListedReels + 1);
    EXPECT_EQ (reels.items.back(), (std::pair<juce::String, int> ("2147483647", most)));
    EXPECT_EQ (reels.selectedId, most);

    // Only the number is answered; the other fields keep their proposed values, so the default
    // reel goes into the new cue.
    services.answerForm (1, { { "cueNumber", "7" } });
    EXPECT_EQ (model.data.cues.back().reelNumber, most);
}

TEST_F (ProjectCueDetailsTest, CreateAddsTheShellCueAndSelectsIt)
{
    select ("cue-a");
    openNewCueForm();
    // Text answers and combo answers are passed separately; name and number come back trimmed.
    services.answerForm (1, { { "cueName", "  Storm  " }, { "cueNumber", " 3M1 " } }, { { "reelNumber", 2 } });

    ASSERT_EQ (model.data.cues.size(), 3u);
    const auto& cue = model.data.cues.back();
    EXPECT_EQ (cue.cueName, "Storm");
    EXPECT_EQ (cue.cueNumber, "3M1");
    EXPECT_EQ (cue.reelNumber, 2);
    // The duration field left at 1:30 gives 90 seconds.
    EXPECT_EQ (cue.durationSeconds, 90.0);
    EXPECT_EQ (cue.timecodeIn, "00:00:00:00");
    EXPECT_EQ (cue.status, CueStatus::inProgress);
    EXPECT_FALSE (cue.musicalStructure.has_value());
    // The id is cue- followed by 32 lowercase hex digits.
    EXPECT_TRUE (juce::String (cue.id.text()).matchesWildcard ("cue-" + juce::String::repeatedString ("?", 32), false));
    EXPECT_TRUE (juce::String (cue.id.text()).substring (4).containsOnly ("0123456789abcdef"));

    EXPECT_EQ (screen->getSelectedCueIndex(), 2);
    EXPECT_EQ (calendar().getSelectedCueId(), cue.id.text());
    EXPECT_EQ (cueName().getText(), "Storm");
    EXPECT_EQ (duration().getText(), "90.000 s");
    // The new cue has no blocks, so block 0 is selected.
    EXPECT_EQ (screen->getSelectedBlockIndex(), 0);
    EXPECT_EQ (valueAt (l.totalCues), "3");
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    // Adding the cue is one undo step.
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (model.data.cues.size(), 2u);
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectCueDetailsTest, RefusedOrCancelledNewCueAddsNothing)
{
    struct Case
    {
        const char* name;
        const char* number;
        const char* duration;
        const char* message;
    };
    // A blank name or number gives one message; a duration that parseApproximateDuration refuses,
    // zero or too large included, gives another.
    const Case cases[] = {
        { "Storm", "  ", "1:30", "Cue Name and Cue Number are required." },
        { " ", "3M1", "1:30", "Cue Name and Cue Number are required." },
        { "Storm", "3M1", "abc", "Please enter an approximate duration." },
        { "Storm", "3M1", "0:00", "Please enter an approximate duration." },
        { "Storm", "3M1", "99999999999999999999:00", "Please enter an approximate duration." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.message + juce::String (" ") + c.duration);
        // Clearing the recorded calls makes each count cover this case only.
        services.calls.clear();
        openNewCueForm();
        services.answerForm (1, { { "cueName", c.name }, { "cueNumber", c.number }, { "approximateDuration", c.duration } });

        ASSERT_EQ (services.count (Kind::messageBox), 1);
        EXPECT_EQ (services.last (Kind::messageBox)->title, "New Cue");
        EXPECT_EQ (services.last (Kind::messageBox)->text, c.message);
        EXPECT_EQ (model.data.cues.size(), 2u);
    }

    services.calls.clear();
    openNewCueForm();
    // 0 is the Cancel answer.
    services.answerForm (0);
    EXPECT_EQ (model.data.cues.size(), 2u);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
    EXPECT_FALSE (model.undoManager.canUndo());

    // An answer after the screen has gone does nothing.
    openNewCueForm();
    // The screen is destroyed while the form is open; the later answer must leave the model alone.
    screen.reset();
    services.answerForm (1);
    EXPECT_EQ (model.data.cues.size(), 2u);
}

TEST_F (ProjectCueDetailsTest, NewShellCueFirstKeepsWhatWasTypedForTheSelectedCue)
{
    select ("cue-a");
    type (notes(), "Needs a harp");

    // Opening the form commits the typing for cue-a first.
    openNewCueForm();
    EXPECT_EQ (storedCue (0).notes, "Needs a harp");

    services.answerForm (1, { { "cueNumber", "9" } });
    // The new cue is now selected, so the notes field shows its empty notes while cue-a keeps its
    // own.
    EXPECT_EQ (notes().getText(), "");
    EXPECT_EQ (storedCue (0).notes, "Needs a harp");
    EXPECT_EQ (model.data.cues.back().notes, "");
}
} // namespace
} // namespace vellumar
