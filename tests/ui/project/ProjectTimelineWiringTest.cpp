/*
 * Checks how the project screen is wired to its calendar: selection reports from clicks, the
 * open-in-calculator callback, schedule changes, the row order buttons, the zoom combo and the
 * visible-range label. The tests call the calendar's callbacks directly, as its own handlers
 * would, and then read the state back from the screen, its cue list and the calendar. Button and
 * combo changes go through the real components, with settle() run before the results are read.
 */
#include "ProjectScreenFixture.h"

#include "theme/Palette.h"
#include "ui/project/ProjectControlStyle.h"

#include <vector>

namespace vellumar
{
namespace
{
class ProjectTimelineWiringTest : public test::ProjectScreenFixture
{
protected:
    // Five cues, the second with two blocks.
    void openFiveCues()
    {
        // The small project holds cue-a and cue-b. The added cues get numbers from the letter
        // after "cue-", so cue-c becomes 2Mc. Both blocks belong to cue-b, with the later-dated
        // one stored first.
        auto project = makeSmallProject();
        for (const auto* id : { "cue-c", "cue-d", "cue-e" })
            project.cues.push_back (test::makeScreenCue (id, std::string ("2M") + id[4], 30.0, CueStatus::inProgress));
        project.scheduleAssignments.push_back ({ CueId ("cue-b"), { 2025, 3, 10 }, { 2025, 3, 11 } });
        project.scheduleAssignments.push_back ({ CueId ("cue-b"), { 2025, 3, 5 }, { 2025, 3, 6 } });
        open (std::move (project));
    }

    CalendarScheduleComponent& calendar() { return screen->getCalendar(); }

    // The calendar reporting a click, as its mouse handling does.
    void report (const std::string& cueId, int blockIndex) { calendar().onSelectionChanged (CueId (cueId), blockIndex); }

    // A row order button counts as chosen when its background is theme::blueDeep.
    bool looksChosen (juce::TextButton& button) { return button.findColour (juce::TextButton::buttonColourId) == theme::blueDeep; }
};

TEST_F (ProjectTimelineWiringTest, ClicksOnTheTimelineSelectTheCueAndBlock)
{
    openFiveCues();

    struct Case
    {
        const char* cueId;
        int blockIndex;
        int cueIndex, storedBlock;
    };
    // A negative block index is stored as 0. An unknown cue or the empty id leaves no cue selected
    // (-1) and no list row.
    const Case cases[] = {
        { "cue-b", 1, 1, 1 },   // the second block of the second cue
        { "cue-e", 0, 4, 0 },
        { "cue-c", -3, 2, 0 },  // a negative block index is stored as 0
        { "cue-x", 2, -1, 0 },  // a cue that is not there: no blocks, so the refill keeps 0
        { "", 0, -1, 0 },       // empty space
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.cueId);
        report (c.cueId, c.blockIndex);

        EXPECT_EQ (screen->getSelectedCueIndex(), c.cueIndex);
        EXPECT_EQ (screen->getSelectedBlockIndex(), c.storedBlock);
        EXPECT_EQ (cueList().getSelectedRow(), c.cueIndex);
        EXPECT_EQ (cueList().getNumSelectedRows(), c.cueIndex >= 0 ? 1 : 0);
    }

    // The calendar's own clear reports the empty id, and nothing stays selected.
    calendar().selectCue ("cue-d");
    ASSERT_EQ (screen->getSelectedCueIndex(), 3);
    EXPECT_EQ (calendar().getSelectedCueId(), "cue-d");
    calendar().clearSelection();
    EXPECT_EQ (screen->getSelectedCueIndex(), -1);
    EXPECT_EQ (cueList().getNumSelectedRows(), 0);
    EXPECT_EQ (calendar().getSelectedCueId(), "");
}

// With no onOpenCueInCalculator set, the call is dropped. Once it is set, only an id found among
// the cues is handed over, and no dialog or other service call is made.
TEST_F (ProjectTimelineWiringTest, OpenInCalculatorHandsOverOnlyACueThatExists)
{
    // Without a receiver nothing happens.
    calendar().onOpenInCalculator (CueId ("cue-b"));

    std::vector<std::string> opened;
    screen->onOpenCueInCalculator = [&opened] (const Cue& cue) { opened.push_back (cue.cueNumber); };

    calendar().onOpenInCalculator (CueId ("cue-b"));
    calendar().onOpenInCalculator (CueId ("cue-gone"));
    calendar().onOpenInCalculator (CueId());

    EXPECT_EQ (opened, std::vector<std::string> ({ "1M2" }));
    EXPECT_EQ (services.calls.size(), 0u);
}

TEST_F (ProjectTimelineWiringTest, ScheduleChangesKeepTheSelectionOnACueThatIsLeft)
{
    openFiveCues();
    calendar().selectCue ("cue-e");
    ASSERT_EQ (screen->getSelectedCueIndex(), 4);

    // The calendar deletes the selected last cue and reports it.
    ASSERT_TRUE (model.deleteCue (CueId ("cue-e")).isOk());
    // The model is changed directly, and this report is what makes the screen refresh. The
    // selection on the deleted last cue falls back to the new last cue, index 3.
    calendar().onScheduleChanged();

    EXPECT_EQ (screen->getSelectedCueIndex(), 3);
    EXPECT_EQ (cueList().getSelectedRow(), 3);
    EXPECT_EQ (calendar().getSelectedCueId(), "cue-d");
    EXPECT_EQ (valueAt (l.totalCues), "4");

    // The one cue of a project gone: nothing is selected.
    auto project = makeSmallProject();
    // Keeping one cue lets deleting it leave the project empty, so nothing can be selected.
    project.cues.resize (1);
    open (std::move (project));
    calendar().selectCue ("cue-a");
    ASSERT_TRUE (model.deleteCue (CueId ("cue-a")).isOk());
    calendar().onScheduleChanged();
    EXPECT_EQ (screen->getSelectedCueIndex(), -1);
    EXPECT_EQ (cueList().getNumSelectedRows(), 0);
    EXPECT_EQ (valueAt (l.totalCues), "0");
}

// Cue Order is chosen at first. The small project gives two rows, and a third cue added only to
// the model shows whether a click rebuilt the rows.
TEST_F (ProjectTimelineWiringTest, RowOrderButtonsSwitchTheOrderOnceAndMarkTheChoice)
{
    auto& cueOrder = childShowing<juce::TextButton> ("Cue Order");
    auto& scheduleOrder = childShowing<juce::TextButton> ("Schedule");
    EXPECT_TRUE (looksChosen (cueOrder));
    EXPECT_FALSE (looksChosen (scheduleOrder));

    scheduleOrder.triggerClick();
    settle();
    EXPECT_EQ (calendar().getRowOrder(), CalendarRowOrder::scheduleOrder);
    EXPECT_FALSE (looksChosen (cueOrder));
    EXPECT_TRUE (looksChosen (scheduleOrder));
    EXPECT_EQ (calendar().getRows().size(), 2u);

    // A cue the calendar has not been told of shows whether rows are rebuilt:
    // the same order again rebuilds nothing, and only restyles.
    model.data.cues.push_back (test::makeScreenCue ("cue-c", "1M3", 30.0, CueStatus::inProgress));
    // The chosen look is cleared here, so the next click has to restyle the button even though the
    // order does not change.
    styleButton (scheduleOrder, theme::panelBackground);
    scheduleOrder.triggerClick();
    settle();
    EXPECT_EQ (calendar().getRows().size(), 2u);
    EXPECT_TRUE (looksChosen (scheduleOrder));

    // Switching back to cue order rebuilds the rows and picks up the third cue.
    cueOrder.triggerClick();
    settle();
    EXPECT_EQ (calendar().getRowOrder(), CalendarRowOrder::cueOrder);
    EXPECT_EQ (calendar().getRows().size(), 3u);
    EXPECT_TRUE (looksChosen (cueOrder));
    EXPECT_FALSE (looksChosen (scheduleOrder));
}

// Zoom combo id 1 is day and id 3 is month; id 0 selects nothing and leaves the zoom as it was. A
// new project opened into the same screen keeps the zoom, the combo's choice and the row order.
TEST_F (ProjectTimelineWiringTest, FocusChoosesTheZoomWhichOutlivesTheProject)
{
    auto& zoom = zoomCombo();
    ASSERT_EQ (calendar().getZoom(), ScheduleZoom::week);

    zoom.setSelectedId (3, juce::sendNotification);
    settle();
    EXPECT_EQ (calendar().getZoom(), ScheduleZoom::month);

    zoom.setSelectedId (1, juce::sendNotification);
    settle();
    EXPECT_EQ (calendar().getZoom(), ScheduleZoom::day);

    // Nothing chosen changes nothing.
    zoom.setSelectedId (0, juce::sendNotification);
    settle();
    EXPECT_EQ (calendar().getZoom(), ScheduleZoom::day);

    zoom.setSelectedId (3, juce::sendNotification);
    settle();
    childShowing<juce::TextButton> ("Schedule").triggerClick();
    settle();

    // Another project, the same screen: zoom and row order stay.
    auto other = makeSmallProject();
    other.info.projectName = "Other";
    model.resetToNewProject (std::move (other));
    screen->refreshFromModel();
    EXPECT_EQ (calendar().getZoom(), ScheduleZoom::month);
    EXPECT_EQ (zoom.getSelectedId(), 3);
    EXPECT_EQ (calendar().getRowOrder(), CalendarRowOrder::scheduleOrder);
}

TEST_F (ProjectTimelineWiringTest, TheVisibleRangeTextReachesTheScreen)
{
    // Longer than the timeline shows at once.
    model.data.scheduleCalendar.deadline = { 2025, 6, 30 };
    screen->refreshFromModel();

    juce::Label* rangeLabel = nullptr;
    // The range text lives in a label that is not visible. It is found as the hidden child whose
    // text matches the calendar's current range.
    for (auto* child : screen->getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && ! label->isVisible())
            if (label->getText() == calendar().getVisibleRangeText())
                rangeLabel = label;
    ASSERT_NE (rangeLabel, nullptr);

    const auto before = calendar().getVisibleRangeText();
    // A month zoom changes the visible range, and the label must follow it.
    zoomCombo().setSelectedId (3, juce::sendNotification);
    settle();
    ASSERT_NE (calendar().getVisibleRangeText(), before);
    EXPECT_EQ (rangeLabel->getText(), calendar().getVisibleRangeText());
}
} // namespace
} // namespace vellumar
