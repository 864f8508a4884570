#include "ui/calendar/CalendarScheduleComponent.h"

#include "theme/Palette.h"
#include "support/FakeUiServices.h"
#include "support/ResizeCounter.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
inline void PrintTo (const CalendarDate& date, std::ostream* os)
{
    *os << formatIsoDate (date);
}

namespace
{
using R = juce::Rectangle<float>;

CalendarDate feb (int day)
{
    return { 2025, 2, day };
}

Cue makeCue (const char* id, int reel, const char* number, const char* name)
{
    Cue cue;
    cue.id = CueId (id);
    cue.reelNumber = reel;
    cue.cueNumber = number;
    cue.cueName = name;
    return cue;
}

ScheduleAssignment block (const char* cueId, CalendarDate start, CalendarDate end)
{
    return { CueId (cueId), start, end };
}

// 56 days from Monday 3 February to 30 March 2025, 7 February off. Six cues
// on two reels; four blocks the calendar draws and five it hides.
ProjectData makeSchedule()
{
    ProjectData project;
    project.scheduleCalendar.setStartDate (feb (3));
    project.scheduleCalendar.setDeadline ({ 2025, 3, 30 });
    project.scheduleCalendar.setNonWorkingDays ({ feb (7) });

    project.cues = { makeCue ("cue-a", 2, "1M1", "Alpha"),   // 0
                     makeCue ("cue-b", 1, "1M2", "Bravo"),   // 1
                     makeCue ("cue-c", 1, "1M10", "Charlie"), // 2
                     makeCue ("cue-d", 1, "1M3", "Delta"),   // 3
                     makeCue ("cue-e", 1, "1M4", "Echo"),    // 4
                     makeCue ("cue-f", 2, "1M1", "Aardvark") }; // 5

    project.scheduleAssignments = {
        block ("cue-a", feb (10), feb (12)),
        block ("cue-b", feb (17), feb (18)),
        block ("cue-b", feb (5), feb (6)),
        block ("cue-f", feb (10), feb (11)),
        block ("cue-c", { 2025, 1, 27 }, { 2025, 1, 28 }), // before the range
        block ("cue-d", feb (6), feb (7)),                 // on the day off
        block ("cue-e", feb (20), feb (18)),               // reversed
        block ("cue-x", feb (4), feb (4)),                 // no such cue
        block ("", feb (4), feb (4)),                      // no cue id
    };
    return project;
}

class CalendarScheduleComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.resetToNewProject (makeSchedule());
        calendar.emplace (model, services);
        calendar->onVisibleRangeChanged = [this] (const juce::String& text) { reportedRanges.add (text); };
        calendar->onSelectionChanged = [this] (const CueId& id, int blockIndex) {
            selections.push_back ({ id.text(), blockIndex });
        };

        // Both scroll bars show, leaving the timeline a view 480 px wide and
        // 160 px high; the label column's view is 168 px high.
        calendar->setSize (765, 200);
    }

    const Cue& cue (size_t index) const { return model.data.cues[index]; }

    juce::Viewport& timeline() { return calendar->getTimelineViewport(); }
    juce::Viewport& labels() { return calendar->getLabelViewport(); }

    ProjectModel model;
    test::FakeUiServices services;
    std::optional<CalendarScheduleComponent> calendar;
    juce::StringArray reportedRanges;
    std::vector<std::pair<std::string, int>> selections;
};

TEST_F (CalendarScheduleComponentTest, StartsWithItsHeaderTheWeekZoomAndCueOrder)
{
    EXPECT_FALSE (calendar->isOpaque());
    EXPECT_EQ (calendar->getTitleLabel().getText(), "CUE TIMELINE");
    EXPECT_EQ (calendar->getTitleLabel().findColour (juce::Label::textColourId), theme::blue);
    EXPECT_EQ (calendar->getRangeLabel().findColour (juce::Label::textColourId), juce::Colour (0xffb8c3bc));
    EXPECT_EQ (calendar->getWarningLabel().findColour (juce::Label::textColourId), theme::warning);
    EXPECT_EQ (calendar->getZoom(), ScheduleZoom::week);
    EXPECT_EQ (calendar->getRowOrder(), CalendarRowOrder::cueOrder);
    EXPECT_TRUE (calendar->isHeaderVisible());

    for (auto* button : { &calendar->getDayButton(), &calendar->getWeekButton(), &calendar->getMonthButton() })
    {
        const bool selected = button == &calendar->getWeekButton();
        EXPECT_TRUE (button->isVisible());
        EXPECT_EQ (button->findColour (juce::TextButton::buttonColourId), selected ? theme::blueDeep : theme::navy);
        EXPECT_EQ (button->findColour (juce::ComboBox::outlineColourId), juce::Colour (selected ? 0xc768b7f0 : 0x9e20313d));
        EXPECT_EQ (button->findColour (juce::TextButton::textColourOffId), selected ? theme::textPrimary : theme::textMuted);
    }

    EXPECT_EQ (labels().getViewedComponent(), &calendar->getLabelCanvas());
    EXPECT_EQ (timeline().getViewedComponent(), &calendar->getTimelineCanvas());
    EXPECT_FALSE (labels().isVerticalScrollBarShown());
    EXPECT_FALSE (labels().isHorizontalScrollBarShown());
    EXPECT_TRUE (timeline().isVerticalScrollBarShown());
    EXPECT_TRUE (timeline().isHorizontalScrollBarShown());
    EXPECT_EQ (timeline().getHorizontalScrollBar().getSingleStepSize(), 24.0);
    EXPECT_EQ (timeline().getVerticalScrollBar().getSingleStepSize(), 38.0);
    EXPECT_EQ (timeline().getVerticalScrollBar().findColour (juce::ScrollBar::thumbColourId), theme::blueDeep);
    EXPECT_EQ (timeline().getHorizontalScrollBar().findColour (juce::ScrollBar::trackColourId), theme::navy);

    // The header row, then the two columns side by side.
    EXPECT_EQ (labels().getBounds(), juce::Rectangle<int> (3, 30, 270, 168));
    EXPECT_EQ (timeline().getBounds(), juce::Rectangle<int> (274, 30, 488, 168));
    EXPECT_EQ (calendar->getLabelCanvas().getBounds().getWidth(), 270);
    EXPECT_EQ (calendar->getTimelineCanvas().getWidth(), 56 * 48);
    // The rows, and below them the 8 px the timeline's horizontal scroll
    // bar covers, so that the last row can be scrolled above the bar.
    EXPECT_EQ (calendar->getTimelineCanvas().getHeight(), 6 * 38 + 42 + 8);
    EXPECT_EQ (calendar->getLabelCanvas().getHeight(), 6 * 38 + 42 + 8);
}

TEST_F (CalendarScheduleComponentTest, HidesWhatItCannotDrawAndCountsIt)
{
    ASSERT_EQ (calendar->getDays().size(), 56u);
    EXPECT_EQ (calendar->getDays().front(), feb (3));
    EXPECT_EQ (calendar->getDays().back(), CalendarDate ({ 2025, 3, 30 }));

    const std::vector<ScheduleAssignment> drawn (model.data.scheduleAssignments.begin(), model.data.scheduleAssignments.begin() + 4);
    EXPECT_EQ (calendar->getDrawnBlocks(), drawn);
    EXPECT_EQ (calendar->getHiddenAssignmentCount(), 5);
    EXPECT_EQ (calendar->getWarningLabel().getText(), "5 invalid assignment(s) hidden");

    // The cue's drawn blocks by date, and its blocks with usable dates whether drawn or not.
    const auto bravo = calendar->getVisibleBlocks (CueId ("cue-b"));
    ASSERT_EQ (bravo.size(), 2u);
    EXPECT_EQ (bravo[0]->startDate, feb (5));
    EXPECT_EQ (bravo[1]->startDate, feb (17));
    EXPECT_TRUE (calendar->getVisibleBlocks (CueId ("cue-d")).empty());
    EXPECT_EQ (calendar->getCueAssignments (CueId ("cue-d")), (std::vector { block ("cue-d", feb (6), feb (7)) }));
    EXPECT_TRUE (calendar->getCueAssignments (CueId ("cue-e")).empty());
    EXPECT_TRUE (calendar->getCueAssignments (CueId()).empty());
    EXPECT_EQ (calendar->getCueAssignments (CueId ("cue-b")).front().startDate, feb (5));

    EXPECT_EQ (calendar->findCue (CueId ("cue-d")), &cue (3));
    EXPECT_EQ (calendar->findCue (CueId ("CUE-D")), nullptr);

    // Mended, nothing is hidden and the warning goes.
    model.data.scheduleAssignments.resize (4);
    calendar->refreshCalendar();
    EXPECT_EQ (calendar->getHiddenAssignmentCount(), 0);
    EXPECT_EQ (calendar->getWarningLabel().getText(), "");
}

TEST_F (CalendarScheduleComponentTest, RowsInCueOrderAndInScheduleOrder)
{
    // Cue order: reel, number, name. Schedule order: by earliest block with
    // usable dates, drawn or not (Charlie's lies before the range, Delta's on
    // the day off); Alpha and Aardvark start the same day; Echo's only block
    // is reversed, so it joins the unscheduled.
    EXPECT_EQ (calendar->getRows(), (std::vector<size_t> { 1, 3, 4, 2, 5, 0 }));
    EXPECT_EQ (calendar->getCueForRow (4), &cue (5));
    EXPECT_EQ (calendar->getRowForCue (cue (0)), 5);
    EXPECT_EQ (calendar->getCueForRow (-1), nullptr);
    EXPECT_EQ (calendar->getCueForRow (6), nullptr);

    calendar->useScheduleOrder();
    EXPECT_EQ (calendar->getRowOrder(), CalendarRowOrder::scheduleOrder);
    EXPECT_EQ (calendar->getRows(), (std::vector<size_t> { 2, 1, 3, 5, 0, 4 }));
    EXPECT_EQ (calendar->getRowForCue (cue (4)), 5);

    calendar->useCueOrder();
    EXPECT_EQ (calendar->getRows(), (std::vector<size_t> { 1, 3, 4, 2, 5, 0 }));

    // Project order breaks a tie that cueSortsBefore leaves.
    model.data.cues.push_back (makeCue ("cue-g", 1, "1M2", "BRAVO"));
    calendar->refreshCalendar();
    EXPECT_EQ (calendar->getRows(), (std::vector<size_t> { 1, 6, 3, 4, 2, 5, 0 }));
}

TEST_F (CalendarScheduleComponentTest, RangeTextFollowsZoomAndScroll)
{
    ASSERT_EQ (timeline().getViewWidth(), 480);

    struct Case
    {
        ScheduleZoom zoom;
        int x;
        const char* text;
    };
    const Case cases[] = {
        { ScheduleZoom::week, 0, "03-02-2025 - 13-02-2025" }, // a day starting at the right edge counts
        { ScheduleZoom::week, 500, "13-02-2025 - 23-02-2025" },
        { ScheduleZoom::week, 5000, "21-03-2025 - 30-03-2025" }, // scrolled to the end, cut at the last day
        { ScheduleZoom::day, 0, "03-02-2025 - 09-02-2025" },
        { ScheduleZoom::month, 0, "03-02-2025 - 21-02-2025" },
    };

    for (const auto& c : cases)
    {
        calendar->setZoom (c.zoom);
        timeline().setViewPosition (c.x, 0);
        EXPECT_EQ (calendar->getVisibleRangeText(), c.text) << (int) c.zoom << " " << c.x;
        EXPECT_EQ (calendar->getRangeLabel().getText(), c.text);
        EXPECT_EQ (reportedRanges[reportedRanges.size() - 1], c.text);
    }
}

TEST_F (CalendarScheduleComponentTest, ZoomKeepsTheFirstVisibleDayFirst)
{
    struct Case
    {
        ScheduleZoom to;
        int x;
    };
    timeline().setViewPosition (500, 0); // day 10 first at 48 px a day
    const Case steps[] = { { ScheduleZoom::day, 760 }, { ScheduleZoom::month, 260 }, { ScheduleZoom::week, 480 } };

    for (const auto& step : steps)
    {
        calendar->setZoom (step.to);
        EXPECT_EQ (calendar->getZoom(), step.to);
        EXPECT_EQ (timeline().getViewPositionX(), step.x) << (int) step.to;
        EXPECT_EQ (calendar->getTimelineCanvas().getWidth(), (int) (56 * calendar->getPixelsPerDay()));
        EXPECT_TRUE (calendar->getVisibleRangeText().startsWith ("13-02-2025"));
    }

    // The buttons switch the zoom and mark the chosen one.
    calendar->getDayButton().onClick();
    EXPECT_EQ (calendar->getZoom(), ScheduleZoom::day);
    EXPECT_EQ (calendar->getDayButton().findColour (juce::TextButton::buttonColourId), theme::blueDeep);
    EXPECT_EQ (calendar->getWeekButton().findColour (juce::TextButton::buttonColourId), theme::navy);

    // The same zoom again changes nothing.
    const auto reports = reportedRanges.size();
    timeline().setViewPosition (333, 0);
    const auto afterScroll = reportedRanges.size();
    calendar->setZoom (ScheduleZoom::day);
    EXPECT_EQ (timeline().getViewPositionX(), 333);
    EXPECT_EQ (reportedRanges.size(), afterScroll);
    EXPECT_GT (afterScroll, reports);
}

TEST_F (CalendarScheduleComponentTest, VerticalScrollMovesBothColumnsWithinTheShorterLimit)
{
    // Both canvases are 278 px high (the rows end at 270); the label view
    // (168) is higher than the timeline's (160, above its scroll bar), so its
    // limit of 110 applies, which still shows the timeline's last row whole.
    ASSERT_EQ (labels().getViewHeight(), 168);
    ASSERT_EQ (timeline().getViewHeight(), 160);
    EXPECT_EQ (calendar->clampScrollY (500), 110);
    EXPECT_EQ (calendar->clampScrollY (-5), 0);
    EXPECT_EQ (110 + timeline().getViewHeight(), 6 * 38 + 42);

    timeline().setViewPosition (96, 500);
    EXPECT_EQ (timeline().getViewPositionY(), 110);
    EXPECT_EQ (labels().getViewPositionY(), 110);
    EXPECT_EQ (timeline().getViewPositionX(), 96);

    labels().setViewPosition (0, 40);
    EXPECT_EQ (timeline().getViewPositionY(), 40);
    EXPECT_EQ (timeline().getViewPositionX(), 96);
    EXPECT_EQ (labels().getViewPositionX(), 0);

    // Scrolling sideways leaves the label column where it is.
    timeline().setViewPosition (700, 40);
    EXPECT_EQ (labels().getViewPosition(), juce::Point<int> (0, 40));
}

TEST_F (CalendarScheduleComponentTest, DaySelectionExtendsFromTheAnchorWithShift)
{
    struct Step
    {
        int index;
        bool extend;
        int first, last, anchor; // day indexes; -1 for none
    };
    const Step steps[] = {
        { 4, true, 4, 4, 4 },      // Shift without an anchor selects the day
        { 5, false, 5, 5, 5 },
        { 2, true, 2, 5, 5 },      // before the anchor
        { 8, true, 5, 8, 5 },      // after it
        { -1, false, 5, 8, 5 },    // outside the days: nothing
        { 56, true, 5, 8, 5 },
        { 3, false, 3, 3, 3 },
    };

    const auto& days = calendar->getDays();
    for (const auto& step : steps)
    {
        calendar->selectDay (step.index, step.extend);
        const std::vector<CalendarDate> expected (days.begin() + step.first, days.begin() + step.last + 1);
        EXPECT_EQ (calendar->getSelectedDates(), expected) << step.index << (step.extend ? " with Shift" : "");
        EXPECT_EQ (calendar->getDayAnchor(), days[(size_t) step.anchor]);
    }

    calendar->selectDay (4, true);
    EXPECT_TRUE (calendar->isDaySelected (feb (7))); // the day off is a calendar day like any other
    EXPECT_FALSE (calendar->isDaySelected (feb (8)));

    calendar->clearDaySelection();
    EXPECT_TRUE (calendar->getSelectedDates().empty());
    EXPECT_FALSE (calendar->isDaySelected (feb (5)));
    EXPECT_EQ (calendar->getDayAnchor(), CalendarDate());
}

TEST_F (CalendarScheduleComponentTest, BlockBoundsHitTestAndDragMode)
{
    // Bravo is row 0; its blocks cover days 2-3 and 14-15. Alpha is row 5.
    const auto& bravo = cue (1);
    const auto& alpha = cue (0);
    EXPECT_EQ (calendar->getBlockBounds (bravo, *calendar->getVisibleBlocks (bravo.id)[0]), R (99, 46, 90, 30));
    EXPECT_EQ (calendar->getBlockBounds (alpha, block ("cue-a", feb (10), feb (12))), R (339, 236, 138, 30));

    // Cut at the last day; nothing for a block that starts before the first,
    // for reversed dates, or for a cue without a row.
    EXPECT_EQ (calendar->getBlockBounds (alpha, block ("cue-a", { 2025, 3, 29 }, { 2025, 4, 5 })), R (2595, 236, 90, 30));
    EXPECT_EQ (calendar->getBlockBounds (alpha, block ("cue-a", feb (1), feb (5))), R());
    EXPECT_EQ (calendar->getBlockBounds (alpha, block ("cue-a", feb (12), feb (10))), R());
    EXPECT_EQ (calendar->getBlockBounds (makeCue ("cue-z", 1, "9", "Z"), block ("cue-z", feb (5), feb (6))), R());

    struct Case
    {
        int x, y;
        int blockIndex;
        BlockDragMode onFirstBlock;
    };
    const Case cases[] = {
        { 99, 46, 0, BlockDragMode::resizeStart }, // left and top edges belong to the block
        { 106, 60, 0, BlockDragMode::resizeStart },
        { 107, 60, 0, BlockDragMode::move },
        { 181, 60, 0, BlockDragMode::move },
        { 182, 60, 0, BlockDragMode::resizeEnd },
        { 188, 75, 0, BlockDragMode::resizeEnd },
        { 189, 60, -1, BlockDragMode::none }, // right and bottom edges do not
        { 150, 76, -1, BlockDragMode::none },
        { 150, 45, -1, BlockDragMode::none },
        { 700, 60, 1, BlockDragMode::none },
        { 400, 60, -1, BlockDragMode::none },
    };

    for (const auto& c : cases)
    {
        const juce::Point<int> p (c.x, c.y);
        EXPECT_EQ (calendar->getBlockIndexAt (bravo, p), c.blockIndex) << c.x << "," << c.y;
        EXPECT_EQ (calendar->getBlockDragMode (bravo, 0, p), c.onFirstBlock) << c.x << "," << c.y;
    }

    EXPECT_EQ (calendar->getBlockDragMode (bravo, 1, { 700, 60 }), BlockDragMode::move);
    EXPECT_EQ (calendar->getBlockDragMode (bravo, 2, { 99, 60 }), BlockDragMode::none);
    EXPECT_EQ (calendar->getBlockDragMode (bravo, -1, { 99, 60 }), BlockDragMode::none);
    EXPECT_EQ (calendar->getBlockIndexAt (cue (3), { 150, 84 }), -1); // Delta's block is hidden
}

TEST_F (CalendarScheduleComponentTest, InvalidRangeHasNoDaysAndHidesEveryBlock)
{
    model.data.scheduleCalendar.setDeadline (feb (2));
    calendar->refreshCalendar();

    EXPECT_TRUE (calendar->getDays().empty());
    EXPECT_EQ (calendar->getHiddenAssignmentCount(), 9);
    EXPECT_TRUE (calendar->getDrawnBlocks().empty());
    EXPECT_EQ (calendar->getWarningLabel().getText(), "9 invalid assignment(s) hidden");
    EXPECT_EQ (calendar->getVisibleRangeText(), "No schedule range");
    EXPECT_EQ (reportedRanges[reportedRanges.size() - 1], "No schedule range");
    EXPECT_EQ (calendar->getTimelineCanvas().getWidth(), timeline().getWidth());
    EXPECT_EQ (calendar->getBlockBounds (cue (1), block ("cue-b", feb (5), feb (6))), R());
    EXPECT_EQ (calendar->getBlockIndexAt (cue (1), { 99, 60 }), -1);

    calendar->selectDay (0, false);
    EXPECT_TRUE (calendar->getSelectedDates().empty());
}

TEST_F (CalendarScheduleComponentTest, CueSelectionIsReportedWithBlockZero)
{
    calendar->selectDay (3, false);
    calendar->selectCue ("cue-b");
    EXPECT_EQ (calendar->getSelectedCueId(), "cue-b");

    calendar->selectCue ("");
    EXPECT_EQ (calendar->getSelectedCueId(), "cue-b");

    calendar->clearSelection();
    EXPECT_EQ (calendar->getSelectedCueId(), "");
    EXPECT_TRUE (calendar->getSelectedDates().empty());

    const std::vector<std::pair<std::string, int>> expected { { "cue-b", 0 }, { "", 0 } };
    EXPECT_EQ (selections, expected);
}

TEST_F (CalendarScheduleComponentTest, ARefreshResizesTheCanvasesOnceAndOnlyWhenTheRowsChange)
{
    test::ResizeCounter timelineResizes (calendar->getTimelineCanvas());
    test::ResizeCounter labelResizes (calendar->getLabelCanvas());

    // Twenty more rows: the horizontal bar covers the bottom of the view, so
    // the canvases take the rows and the bar's 8 px in one step.
    for (int n = 0; n < 20; ++n)
        model.data.cues.push_back (makeCue (("cue-n" + std::to_string (n)).c_str(), 3, "3M1", "New"));

    calendar->refreshCalendar();
    const auto rowsHeight = 26 * 38 + 42;
    EXPECT_EQ (calendar->getTimelineCanvas().getHeight(), rowsHeight + 8);
    EXPECT_EQ (calendar->getLabelCanvas().getHeight(), rowsHeight + 8);
    EXPECT_EQ (timelineResizes.take(), 1);
    EXPECT_EQ (labelResizes.take(), 1);

    // Nothing changed in the rows: nothing is resized, whatever the order buttons do.
    calendar->refreshCalendar();
    calendar->useScheduleOrder();
    calendar->useCueOrder();
    EXPECT_EQ (timelineResizes.take(), 0);
    EXPECT_EQ (labelResizes.take(), 0);

    // Scrolled to the end, the last row shows whole above the bar, in both columns.
    ASSERT_TRUE (timeline().getHorizontalScrollBar().isVisible());
    timeline().setViewPosition (0, 100000);
    EXPECT_EQ (timeline().getViewPositionY() + timeline().getViewHeight(), rowsHeight);
    EXPECT_EQ (labels().getViewPositionY(), timeline().getViewPositionY());

    // Fewer rows than the view holds: one resize down to the view's height.
    model.data.cues.resize (2);
    calendar->refreshCalendar();
    EXPECT_EQ (calendar->getTimelineCanvas().getHeight(), timeline().getHeight());
    EXPECT_EQ (timelineResizes.take(), 1);
    EXPECT_EQ (labelResizes.take(), 1);
    EXPECT_EQ (timeline().getViewPositionY(), 0);
}

TEST_F (CalendarScheduleComponentTest, HiddenHeaderGivesTheColumnsTheWholeHeight)
{
    calendar->hideHeader();

    EXPECT_FALSE (calendar->isHeaderVisible());
    for (auto* child : std::initializer_list<juce::Component*> { &calendar->getTitleLabel(), &calendar->getRangeLabel(),
                                                                 &calendar->getWarningLabel(), &calendar->getDayButton(),
                                                                 &calendar->getWeekButton(), &calendar->getMonthButton() })
    {
        EXPECT_FALSE (child->isVisible());
        EXPECT_TRUE (child->getBounds().isEmpty());
    }

    EXPECT_EQ (labels().getBounds(), juce::Rectangle<int> (3, 2, 270, 196));
    EXPECT_EQ (timeline().getBounds(), juce::Rectangle<int> (274, 2, 488, 196));

    // The range text is still worked out for the project screen's own label.
    timeline().setViewPosition (480, 0);
    EXPECT_EQ (reportedRanges[reportedRanges.size() - 1], "13-02-2025 - 23-02-2025");
}
} // namespace
} // namespace vellumar
