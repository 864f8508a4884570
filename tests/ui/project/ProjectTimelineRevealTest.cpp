#include "ui/calculator/MainComponentFixture.h"
#include "ui/calendar/CalendarGeometry.h"
#include "ui/calendar/CueMenu.h"

namespace vellumar
{
namespace
{
// The timeline of a 40-cue project in the 1400 x 900 window: about eleven
// rows show at a time. Whatever selects a cue, or moves the selected cue's
// row, scrolls the rows just enough to show it whole, and only then.
class ProjectTimelineRevealTest : public test::MainComponentFixture
{
protected:
    void SetUp() override
    {
        MainComponentFixture::SetUp();

        ProjectData project;
        project.info.projectName = "Forty Cues";
        project.info.fps = { "24", 24.0, false };
        project.info.reels = 2;
        project.info.startDate = project.scheduleCalendar.startDate = { 2025, 3, 3 };
        project.info.deadline = project.scheduleCalendar.deadline = { 2025, 4, 25 };

        for (int n = 1; n <= 40; ++n)
        {
            Cue cue;
            cue.id = CueId ("cue-" + std::to_string (n));
            cue.cueNumber = "1M" + std::to_string (n);
            cue.cueName = "Cue " + std::to_string (n);
            cue.reelNumber = 1;
            cue.durationSeconds = 60.0;
            project.cues.push_back (cue);
        }

        ASSERT_TRUE (main->getProjectModel().resetToNewProject (project).isOk());
        main->setAppMode (AppMode::project);
        ASSERT_GT (viewport().getViewHeight(), 300);
        ASSERT_LT (viewport().getViewHeight(), 42 + 38 * 20) << "the rows do not all show";
    }

    ProjectModeComponent& screen() { return main->getProjectScreen(); }
    CalendarScheduleComponent& calendar() { return screen().getCalendar(); }
    juce::Viewport& viewport() { return calendar().getTimelineViewport(); }
    int viewY() { return viewport().getViewPositionY(); }

    const Cue& selectedCue() { return main->getProjectModel().data.cues.at ((size_t) screen().getSelectedCueIndex()); }
    int selectedRow() { return calendar().getRowForCue (selectedCue()); }

    // The row lies whole between the day header and the view's bottom.
    bool showsWhole (int row)
    {
        const auto top = calendarGeometry::headerHeight + calendarGeometry::rowHeight * row;
        return top >= viewY() + calendarGeometry::headerHeight && top + calendarGeometry::rowHeight <= viewY() + viewport().getViewHeight();
    }

    // The view's top when the row ends exactly at the view's bottom.
    int topWithRowAtTheBottom (int row)
    {
        return calendarGeometry::headerHeight + calendarGeometry::rowHeight * (row + 1) - viewport().getViewHeight();
    }

    // The last row that shows whole with the view at the top.
    int lastWholeRowAtTheTop()
    {
        return (viewport().getViewHeight() - calendarGeometry::headerHeight) / calendarGeometry::rowHeight - 1;
    }
};

TEST_F (ProjectTimelineRevealTest, ChoosingInTheCueListScrollsJustEnoughAndOnlyWhenNeeded)
{
    screen().selectedRowsChanged (35);
    EXPECT_EQ (selectedRow(), 35);
    EXPECT_EQ (viewY(), topWithRowAtTheBottom (35)) << "down: the row at the bottom";

    // A row in view leaves the view where it is.
    const auto y = viewY();
    screen().selectedRowsChanged (30);
    EXPECT_EQ (viewY(), y);

    screen().selectedRowsChanged (2);
    EXPECT_EQ (viewY(), calendarGeometry::rowHeight * 2) << "up: the row just under the day header";
    EXPECT_TRUE (showsWhole (2));

    // The user scrolls away; a refresh that leaves the selection where it
    // was does not pull the view back.
    viewport().setViewPosition (0, 600);
    screen().refreshFromModel();
    EXPECT_EQ (viewY(), 600);
}

TEST_F (ProjectTimelineRevealTest, ANewShellCueIsSelectedAndInView)
{
    screen().selectedRowsChanged (0);
    ASSERT_EQ (viewY(), 0);

    for (auto* child : screen().getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == "+ New Shell Cue")
            button->triggerClick();
    pump();
    ASSERT_TRUE (services.hasPending (Kind::form));
    services.answerForm (1, { { "cueName", "Finale" }, { "cueNumber", "1M41" }, { "approximateDuration", "1:30" } });

    EXPECT_EQ (selectedCue().cueNumber, "1M41");
    EXPECT_EQ (selectedRow(), 40);
    EXPECT_TRUE (showsWhole (40));
    EXPECT_EQ (viewY(), topWithRowAtTheBottom (40));
}

TEST_F (ProjectTimelineRevealTest, DuplicatingKeepsTheSelectedCueInViewAsItsRowMovesDown)
{
    // The last whole row at the top is selected; its view does not move.
    const auto row = lastWholeRowAtTheTop();
    screen().selectedRowsChanged (row);
    ASSERT_EQ (viewY(), 0);
    const auto selectedId = selectedCue().id;

    // The copy of the first cue keeps its number and takes the next row:
    // every row below moves down one, the selected cue's out of sight.
    calendar().showCueContextMenu (main->getProjectModel().data.cues.front(), {}, false, 0);
    services.answerMenu (duplicateCueItem);
    ASSERT_EQ (main->getProjectModel().data.cues.size(), 41u);

    EXPECT_EQ (selectedCue().id, selectedId) << "duplicating leaves the selection where it was";
    EXPECT_EQ (selectedRow(), row + 1);
    EXPECT_EQ (viewY(), topWithRowAtTheBottom (row + 1));
}

TEST_F (ProjectTimelineRevealTest, SendToProjectKeepsTheSelectedCueInView)
{
    const auto row = lastWholeRowAtTheTop();
    screen().selectedRowsChanged (row);
    ASSERT_EQ (viewY(), 0);
    const auto selectedId = selectedCue().id;

    // A cue sent from the Calculator whose number comes first in cue order.
    SegmentData segment;
    segment.cueName = "Prologue";
    segment.cueNumber = "0M1";
    segment.reelNumber = 1;
    segment.hasReelNumber = true;
    main->sendSegmentsToProject ({ segment });
    ASSERT_EQ (main->getProjectModel().data.cues.size(), 41u) << lastCall (Kind::messageBox).text;

    EXPECT_EQ (selectedCue().id, selectedId);
    EXPECT_EQ (selectedRow(), row + 1);
    EXPECT_EQ (viewY(), topWithRowAtTheBottom (row + 1));
}
} // namespace
} // namespace vellumar
