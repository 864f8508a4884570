/*
 * Drives the Project screen's schedule controls and checks what reaches the model. Each test
 * reopens a March project through the fixture and picks a cue and block by calling the calendar's
 * selection callback. It then types dates into the start and end fields and runs the Assign or
 * Remove command. The checks cover the cue's stored blocks, the undo history, the message boxes
 * recorded by the fake services, and what the fields show afterwards. Refused assignments must
 * leave the blocks and the undo history alone and put the stored dates back in the fields.
 */
#include "ProjectScreenFixture.h"

namespace vellumar
{
// Lets gtest print a block in failure messages as its cue id and ISO start and end dates, so that
// block lists compared with EXPECT_EQ can be read.
inline void PrintTo (const ScheduleAssignment& block, std::ostream* os)
{
    *os << block.cueId.text() << " " << formatIsoDate (block.startDate) << ".." << formatIsoDate (block.endDate);
}

namespace
{
using Kind = test::FakeUiServices::Kind;
using Blocks = std::vector<ScheduleAssignment>;

// No range check on day: a day past 31 produces a date that is not in March.
CalendarDate march (int day)
{
    return { 2025, 3, day };
}

// Both days appear as they are shown in the fields, so blockOf ("cue-a", 10, 12) is shown as
// 10-03-2025 to 12-03-2025.
ScheduleAssignment blockOf (const char* cueId, int firstDay, int lastDay)
{
    return { CueId (cueId), march (firstDay), march (lastDay) };
}

class ProjectScheduleAssignmentTest : public test::ProjectScreenFixture
{
protected:
    // March 2025 from Monday 3 to Monday 31, Sunday 16 off. Cue "cue-a" has
    // the blocks 10-12 and 3-5 March (stored in that order).
    void openMarch()
    {
        auto project = makeSmallProject();
        // Deadline and start are set in both the info and the schedule calendar so the two agree.
        project.info.deadline = project.scheduleCalendar.deadline = march (31);
        project.info.startDate = project.scheduleCalendar.startDate = march (3);
        project.scheduleCalendar.nonWorkingDays = { march (16) };
        // The screen lists a cue's blocks by date, so the block at index 0 is 3-5 March and the
        // block at index 1 is 10-12, although 10-12 is stored first.
        project.scheduleAssignments = { blockOf ("cue-a", 10, 12), blockOf ("cue-a", 3, 5) };
        open (std::move (project));
    }

    juce::TextEditor& scheduleStart() { return childAt<juce::TextEditor> (l.scheduleStart.field); }
    juce::TextEditor& scheduleEnd() { return childAt<juce::TextEditor> (l.scheduleEnd.field); }
    juce::ComboBox& blockCombo() { return childAt<juce::ComboBox> (l.scheduleBlock.field); }

    // Stands in for a click on the timeline; the combo's ids are this index plus one.
    void select (const std::string& cueId, int blockIndex = 0) { screen->getCalendar().onSelectionChanged (CueId (cueId), blockIndex); }

    // Types the dates and presses "Assign Schedule" (its handler, even while disabled).
    void assign (const juce::String& start, const juce::String& end)
    {
        type (scheduleStart(), start);
        type (scheduleEnd(), end);
        childShowing<juce::TextButton> ("Assign Schedule").onClick();
    }

    // Returns the blocks in the model's stored order, which is the order the expectations below
    // compare against.
    Blocks blocksOf (const char* cueId) { return model.getCueBlocks (CueId (cueId)); }
};

TEST_F (ProjectScheduleAssignmentTest, RefusalsShowTheirBoxAndChangeNothing)
{
    struct Case
    {
        const char* start;
        const char* end;
        const char* title;
        const char* text;
    };
    // Traced against openMarch: "5-3-2025" lacks leading zeros, 31 February does not exist, the
    // end is empty, the end falls before the start, 1 April is past the 31 March deadline, 14-17
    // covers Sunday 16, which is off, and 5-9 overlaps the 3-5 block.
    const Case cases[] = {
        { "5-3-2025", "07-03-2025", "Assign Schedule", "Schedule dates must use DD-MM-YYYY format." },
        { "31-02-2025", "07-03-2025", "Assign Schedule", "Schedule dates must use DD-MM-YYYY format." },
        { "06-03-2025", "", "Assign Schedule", "Schedule dates must use DD-MM-YYYY format." },
        { "07-03-2025", "06-03-2025", "Assign Schedule", "Schedule assignment must have a valid start and end date." },
        { "30-03-2025", "01-04-2025", "Assign Schedule",
          "This schedule is outside the project date range.\n\nPlease adjust the schedule or extend the project dates." },
        { "14-03-2025", "17-03-2025", "Non-Working Day",
          "This schedule includes one or more non-working days.\n\n"
          "Please choose working days or change the selected days back to working days." },
        { "05-03-2025", "09-03-2025", "Assign Schedule", "Schedule blocks for the same cue cannot overlap." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.start) + " " + c.end);
        // Reopening for each case keeps one case's state from reaching the next; block 1 is the
        // 10-12 block.
        openMarch();
        select ("cue-a", 1);
        // Cleared so that the count below sees only this assignment's box.
        services.calls.clear();

        assign (c.start, c.end);

        ASSERT_EQ (services.count (Kind::messageBox), 1);
        const auto* box = services.last (Kind::messageBox);
        EXPECT_EQ (box->title, c.title);
        EXPECT_EQ (box->text, c.text);
        EXPECT_EQ (box->icon, juce::MessageBoxIconType::WarningIcon);

        // The stored dates are back in the fields.
        EXPECT_EQ (scheduleStart().getText(), "10-03-2025");
        EXPECT_EQ (scheduleEnd().getText(), "12-03-2025");
        EXPECT_EQ (blocksOf ("cue-a"), (Blocks { blockOf ("cue-a", 10, 12), blockOf ("cue-a", 3, 5) }));
        // No undo step shows that a refusal does not record a change.
        EXPECT_FALSE (model.undoManager.canUndo());
    }

    // Without a cue (the button is disabled then) nothing is refreshed.
    select ("");
    // With no cue selected the fields keep the typed text (checked below) instead of being reset.
    services.calls.clear();
    assign ("06-03-2025", "07-03-2025");
    ASSERT_EQ (services.count (Kind::messageBox), 1);
    EXPECT_EQ (services.last (Kind::messageBox)->title, "Assign Schedule");
    EXPECT_EQ (services.last (Kind::messageBox)->text, "Select a cue before assigning a schedule.");
    EXPECT_EQ (scheduleStart().getText(), "06-03-2025");
}

TEST_F (ProjectScheduleAssignmentTest, TheChosenBlockTakesTheDatesItMayTouchButNotOverlap)
{
    openMarch();
    select ("cue-a", 1);

    // Touches Block 1 (3-5) and covers nothing else: Block 2 itself is replaced.
    assign ("06-03-2025", " 09-03-2025 ");
    EXPECT_EQ (services.count (Kind::messageBox), 0);
    // The new list is in date order, and the selection stays at index 1 because 6-9 is still the
    // second block.
    EXPECT_EQ (blocksOf ("cue-a"), (Blocks { blockOf ("cue-a", 3, 5), blockOf ("cue-a", 6, 9) }));
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Assign Cue Schedule");
    EXPECT_EQ (screen->getSelectedBlockIndex(), 1);
    EXPECT_EQ (scheduleStart().getText(), "06-03-2025");

    // The dates Block 1 already has: success, and no undo step.
    blockCombo().setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (scheduleStart().getText(), "03-03-2025");
    assign ("03-03-2025", "05-03-2025");
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    // A single undo restores the original list and leaves nothing to undo, so the unchanged
    // assignment added no step.
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (blocksOf ("cue-a"), (Blocks { blockOf ("cue-a", 10, 12), blockOf ("cue-a", 3, 5) }));
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectScheduleAssignmentTest, AFirstBlockIsCreatedAndStaysChosen)
{
    openMarch();
    // cue-b has no block, so the start field falls back to the project start, 3 March.
    select ("cue-b");
    EXPECT_EQ (scheduleStart().getText(), "03-03-2025");

    assign ("17-03-2025", "19-03-2025");
    EXPECT_EQ (blocksOf ("cue-b"), (Blocks { blockOf ("cue-b", 17, 19) }));
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Assign Cue Schedule");
    EXPECT_EQ (blockCombo().getSelectedId(), 1);
    EXPECT_EQ (scheduleEnd().getText(), "19-03-2025");
    EXPECT_TRUE (childShowing<juce::TextButton> ("Remove Schedule").isEnabled());
}

TEST_F (ProjectScheduleAssignmentTest, ChoosingABlockReplacesTypedDates)
{
    openMarch();
    select ("cue-a");

    type (scheduleStart(), "20-03-2025");
    blockCombo().setSelectedId (2, juce::sendNotificationSync);

    EXPECT_EQ (screen->getSelectedBlockIndex(), 1);
    EXPECT_EQ (scheduleStart().getText(), "10-03-2025");
    EXPECT_EQ (scheduleEnd().getText(), "12-03-2025");
}

// The extra blocks are pushed straight into the data, so they leave no undo step; index 2 is
// 24-26, the latest of cue-a's three.
TEST_F (ProjectScheduleAssignmentTest, RemoveTakesEveryBlockOfTheCueInOneStep)
{
    openMarch();
    model.data.scheduleAssignments.push_back (blockOf ("cue-b", 20, 21));
    model.data.scheduleAssignments.push_back (blockOf ("cue-a", 24, 26));
    select ("cue-a", 2);

    // triggerClick runs the button asynchronously, hence settle before the checks.
    childShowing<juce::TextButton> ("Remove Schedule").triggerClick();
    settle();

    EXPECT_TRUE (blocksOf ("cue-a").empty());
    EXPECT_EQ (blocksOf ("cue-b"), (Blocks { blockOf ("cue-b", 20, 21) }));
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Remove Cue Schedule");
    EXPECT_EQ (blockCombo().getNumItems(), 1);
    EXPECT_EQ (scheduleStart().getText(), "03-03-2025");
    EXPECT_FALSE (childShowing<juce::TextButton> ("Remove Schedule").isEnabled());

    ASSERT_TRUE (model.undo());
    // Undo restores all three of cue-a's blocks in their stored order, and cue-b's block was never
    // touched.
    EXPECT_EQ (blocksOf ("cue-a"), (Blocks { blockOf ("cue-a", 10, 12), blockOf ("cue-a", 3, 5), blockOf ("cue-a", 24, 26) }));
    EXPECT_FALSE (model.undoManager.canUndo());
}

// A button takes the focus from the field being typed in, but the commit that
// posts arrives after the button's command has refreshed the panels: the
// command must take the typing along first (Assign with the dates typed too).
TEST_F (ProjectScheduleAssignmentTest, AssignAndRemoveKeepWhatWasTypedIntoTheOtherFields)
{
    for (const juce::String button : { "Assign Schedule", "Remove Schedule" })
    {
        openMarch();
        select ("cue-a", 0);
        // The typed name is not committed with Return, so only the command taking the pending
        // typing can bring it into the model.
        type (childAt<juce::TextEditor> (l.cueName.field), "Harbour");
        type (nameEditor(), "Night Shift II");

        if (button == "Assign Schedule")
            assign ("04-03-2025", "05-03-2025");
        else
            childShowing<juce::TextButton> (button).onClick();

        EXPECT_EQ (model.data.cues[0].cueName, "Harbour") << button;
        EXPECT_EQ (model.data.info.projectName, "Night Shift II") << button;
        EXPECT_EQ (childAt<juce::TextEditor> (l.cueName.field).getText(), "Harbour") << button;
        // For Assign, the chosen block 3-5 becomes 4-5; for Remove, every block of cue-a goes.
        EXPECT_EQ (blocksOf ("cue-a"), button == "Assign Schedule" ? (Blocks { blockOf ("cue-a", 4, 5), blockOf ("cue-a", 10, 12) }) : Blocks {})
            << button;
    }
}

// A block with unusable dates is not listed, and the new list cannot keep it;
// undo must still bring it back.
TEST_F (ProjectScheduleAssignmentTest, UndoOfAnAssignmentBringsBackEveryBlockOfTheCue)
{
    openMarch();
    // Its end is before its start, so the block list leaves it out and block 0 is still 3-5.
    const auto unusable = ScheduleAssignment { CueId ("cue-a"), march (28), march (27) };
    model.data.scheduleAssignments.push_back (unusable);
    select ("cue-a", 0);

    assign ("04-03-2025", "05-03-2025");
    // The new list holds only the listed blocks, so the unusable block is dropped.
    EXPECT_EQ (blocksOf ("cue-a"), (Blocks { blockOf ("cue-a", 4, 5), blockOf ("cue-a", 10, 12) }));

    ASSERT_TRUE (model.undo());
    EXPECT_EQ (blocksOf ("cue-a"), (Blocks { blockOf ("cue-a", 10, 12), blockOf ("cue-a", 3, 5), unusable }));
}
} // namespace
} // namespace vellumar
