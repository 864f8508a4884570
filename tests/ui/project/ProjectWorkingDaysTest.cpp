/*
 * Drives the Project screen's Working Days menu and checks how each of its three commands changes
 * the model's non-working days. The fixture opens a project running Monday 3 to Friday 14 March
 * with one cue block. It selects calendar days, opens the menu by clicking its button, and answers
 * the faked popup with an item id. Each test then checks the resulting days, the undo history and
 * any message box. Each change is expected to leave exactly one undo step named "Update Working
 * Days", and each refusal is expected to leave none.
 */
#include "ProjectScreenFixture.h"

namespace vellumar
{
// Lets GoogleTest print dates as ISO text in failure messages instead of raw bytes.
inline void PrintTo (const CalendarDate& date, std::ostream* os)
{
    *os << formatIsoDate (date);
}

namespace
{
using Kind = test::FakeUiServices::Kind;
using Dates = std::vector<CalendarDate>;

CalendarDate march (int day)
{
    return { 2025, 3, day };
}

class ProjectWorkingDaysTest : public test::ProjectScreenFixture
{
protected:
    // Monday 3 to Friday 14 March 2025 (day 0 is the 3rd), the given days off
    // and cue "cue-a" on the given block.
    void openTwoWeeks (Dates daysOff, ScheduleAssignment block = { CueId ("cue-a"), march (4), march (5) })
    {
        auto project = makeSmallProject();
        // The start and deadline are written into both the info and the schedule calendar, so the
        // two agree.
        project.info.startDate = project.scheduleCalendar.startDate = march (3);
        project.info.deadline = project.scheduleCalendar.deadline = march (14);
        project.scheduleCalendar.nonWorkingDays = std::move (daysOff);
        // Replaces every block of the small project, so the block passed in is the only schedule
        // the refusal checks can find.
        project.scheduleAssignments = { block };
        open (std::move (project));
    }

    // Days by their date in March.
    void selectDays (int first, int last)
    {
        // The calendar counts days from the start date, so the 3rd is index 0. With true, the
        // second call extends the selection from the first day, so selectDays (10, 12) covers the
        // 10th, 11th and 12th.
        screen->getCalendar().selectDay (first - 3, false);
        screen->getCalendar().selectDay (last - 3, true);
    }

    juce::TextButton& menuButton() { return childShowing<juce::TextButton> ("Working Days v"); }

    // Opens the menu and picks the item.
    void choose (int itemId)
    {
        menuButton().triggerClick();
        // Lets the click post the popup before it is answered, so answerMenu finds it.
        settle();
        services.answerMenu (itemId);
    }

    // Returns a reference into the live model, so each call reads the days as they are now.
    const Dates& daysOff() { return model.data.scheduleCalendar.nonWorkingDays; }

    void expectOneStepBackTo (const Dates& before)
    {
        // The last canUndo check proves the change took exactly one step, with nothing before it.
        EXPECT_EQ (model.undoManager.getUndoDescription(), "Update Working Days");
        ASSERT_TRUE (model.undo());
        EXPECT_EQ (daysOff(), before);
        EXPECT_FALSE (model.undoManager.canUndo());
    }

    void expectScheduledRefusal()
    {
        ASSERT_EQ (services.count (Kind::messageBox), 1);
        const auto* box = services.last (Kind::messageBox);
        EXPECT_EQ (box->title, "Scheduled Cues on Selected Days");
        EXPECT_EQ (box->text, "One or more cues are already scheduled on days you are marking as non-working.\n\n"
                              "Please move or remove those schedules before changing these days to non-working.");
        EXPECT_EQ (box->icon, juce::MessageBoxIconType::WarningIcon);
        // A refused command must leave no undo step behind.
        EXPECT_FALSE (model.undoManager.canUndo());
    }
};

TEST_F (ProjectWorkingDaysTest, TheMenuOpensAtTheButtonAndDismissingDoesNothing)
{
    menuButton().triggerClick();
    settle();

    const auto* menu = services.last (Kind::popupMenu);
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (menu->owner, &menuButton());

    juce::StringArray items;
    for (juce::PopupMenu::MenuItemIterator it (menu->menu); it.next();)
    {
        const auto& item = it.getItem();
        items.add (item.isSeparator ? "-" : juce::String (item.itemID) + " " + item.text);
    }
    EXPECT_EQ (items, juce::StringArray ("1 Toggle Selected Day(s)", "2 Toggle Weekends", "-", "3 Clear Non-Working Days"));

    const auto before = daysOff();
    // An answer of 0 is a dismissed menu.
    services.answerMenu (0);
    EXPECT_EQ (daysOff(), before);
    EXPECT_FALSE (model.undoManager.canUndo());
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    // An answer after the screen has gone does nothing.
    menuButton().triggerClick();
    settle();
    // The menu is still open when the screen is destroyed, so its late answer must find nothing to
    // act on.
    screen.reset();
    services.answerMenu (3);
    EXPECT_EQ (daysOff(), before);
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectWorkingDaysTest, SelectedDaysToggleBothWays)
{
    openTwoWeeks ({});

    // With nothing selected, toggling is answered by an information box and not a change.
    choose (1);
    ASSERT_EQ (services.count (Kind::messageBox), 1);
    EXPECT_EQ (services.last (Kind::messageBox)->title, "No Dates Selected");
    EXPECT_EQ (services.last (Kind::messageBox)->text, "Select one or more days in the calendar before changing working-day status.");
    EXPECT_EQ (services.last (Kind::messageBox)->icon, juce::MessageBoxIconType::InfoIcon);
    // Clears the recorded calls so that later message-box counts see only new boxes.
    services.calls.clear();

    // Saturday and Sunday off, then back to working days; the selection stays.
    selectDays (8, 9);
    choose (1);
    EXPECT_EQ (daysOff(), (Dates { march (8), march (9) }));
    EXPECT_EQ (model.undoManager.getUndoDescription(), "Update Working Days");
    EXPECT_EQ (valueAt (l.workingDaysLeft), "8");

    choose (1);
    EXPECT_TRUE (daysOff().empty());
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    // The two toggles made two steps; undoing the second leaves the first, which
    // expectOneStepBackTo undoes back to no days off.
    ASSERT_TRUE (model.undo());
    expectOneStepBackTo ({});
}

TEST_F (ProjectWorkingDaysTest, APartlyNonWorkingSelectionBecomesAllNonWorking)
{
    // The 20th lies past the deadline and must survive the toggle untouched.
    openTwoWeeks ({ march (11), march (20) });
    selectDays (10, 12);
    choose (1);
    EXPECT_EQ (daysOff(), (Dates { march (10), march (11), march (12), march (20) }));
    expectOneStepBackTo ({ march (11), march (20) });
}

TEST_F (ProjectWorkingDaysTest, AScheduledDayCannotStopWorkingButMayStartAgain)
{
    openTwoWeeks ({});
    // The selection shares only the 5th with the 4th–5th block, and that one shared day is enough
    // to refuse it.
    selectDays (5, 6); // the block ends on the 5th
    choose (1);
    expectScheduledRefusal();
    EXPECT_TRUE (daysOff().empty());

    // A day off under a block (the timeline hides such a block) becomes a working day.
    openTwoWeeks ({ march (5) });
    services.calls.clear();
    selectDays (5, 5);
    choose (1);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
    EXPECT_TRUE (daysOff().empty());
    expectOneStepBackTo ({ march (5) });
}

TEST_F (ProjectWorkingDaysTest, WeekendsOfTheRangeToggleBothWays)
{
    openTwoWeeks ({ march (20) });
    choose (2);
    // Only the weekend inside the range, the 8th and 9th, is added. Toggling again removes both
    // because all are already off.
    EXPECT_EQ (daysOff(), (Dates { march (8), march (9), march (20) }));
    choose (2);
    EXPECT_EQ (daysOff(), (Dates { march (20) }));
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    ASSERT_TRUE (model.undo());
    expectOneStepBackTo ({ march (20) });

    // Monday to Friday only: nothing happens, and nothing is said.
    auto project = makeSmallProject();
    project.scheduleCalendar.startDate = march (3);
    project.scheduleCalendar.deadline = march (7);
    open (std::move (project));
    const auto before = daysOff();
    choose (2);
    EXPECT_EQ (daysOff(), before);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
    EXPECT_FALSE (model.undoManager.canUndo());
}

// The block check covers every weekend date of the range, not only the dates that would change.
TEST_F (ProjectWorkingDaysTest, WeekendsUnderABlockAreRefusedEvenWhenAlreadyOff)
{
    // Sunday is off already and carries the block; Saturday still works.
    openTwoWeeks ({ march (9) }, { CueId ("cue-a"), march (9), march (9) });
    choose (2);
    expectScheduledRefusal();
    EXPECT_EQ (daysOff(), (Dates { march (9) }));
}

TEST_F (ProjectWorkingDaysTest, ClearKeepsDaysOutsideTheRangeAndUndoesInOneStep)
{
    // The range is inclusive: the 6th, 8th and 14th lie in it, while the 1st and 20th lie outside.
    const Dates before { march (1), march (6), march (8), march (14), march (20) };
    openTwoWeeks (before);
    choose (3);
    EXPECT_EQ (daysOff(), (Dates { march (1), march (20) }));
    EXPECT_EQ (services.count (Kind::messageBox), 0);
    expectOneStepBackTo (before);

    // Nothing inside the range to clear: no step.
    choose (3);
    choose (3);
    EXPECT_EQ (daysOff(), (Dates { march (1), march (20) }));
    ASSERT_TRUE (model.undo());
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (ProjectWorkingDaysTest, ARefusalOfTheModelIsShownUnderTheCommandsTitle)
{
    // A project without a usable range: the model refuses any calendar.
    auto project = makeSmallProject();
    // An empty deadline leaves no range, so the model refuses; the box takes the command's name as
    // its title, and the days stay as they were.
    project.scheduleCalendar.deadline = {};
    project.scheduleCalendar.nonWorkingDays = { march (7) };
    open (std::move (project));

    choose (3);
    ASSERT_EQ (services.count (Kind::messageBox), 1);
    EXPECT_EQ (services.last (Kind::messageBox)->title, "Clear Non-Working Days");
    EXPECT_EQ (services.last (Kind::messageBox)->text, "Project schedule calendar has an invalid date range.");
    EXPECT_EQ (daysOff(), (Dates { march (7) }));
}
} // namespace
} // namespace vellumar
