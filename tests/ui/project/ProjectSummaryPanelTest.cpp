/*
 * Checks the completion bar's text and geometry helpers, then the project screen's summary panel
 * as the fixture opens it. The bar helpers are pure functions tested with tables. The panel tests
 * edit model.data, call refreshFromModel and read each figure back through valueAt and the layout
 * slots in l. The fixture's small project and its fixed today underlie every expected figure.
 */
#include "ProjectScreenFixture.h"

#include "ui/project/CompletionBar.h"

#include <limits>
#include <vector>

namespace vellumar
{
namespace
{
// Percent text is ratio times 100 rounded half away from zero: 0.125 gives 12.5, shown as 13%, and
// 0.005 gives 0.5, shown as 1%. Non-finite ratios read 0%, and ratios above 1 are not capped in
// the text.
TEST (CompletionBar, PercentRoundsHalfAwayFromZero)
{
    const std::pair<double, const char*> cases[] = {
        { 0.0, "0%" },
        { 2.0 / 3.0, "67%" },
        { 1.0 / 8.0, "13%" },  // 12.5 goes up, not to the even 12
        { 7.0 / 8.0, "88%" },
        { 0.005, "1%" },
        { 1.0, "100%" },
        { 1.5, "150%" },       // the text is not capped, only the fill
        { std::numeric_limits<double>::quiet_NaN(), "0%" },
        { std::numeric_limits<double>::infinity(), "0%" },
    };
    for (const auto& [ratio, text] : cases)
        EXPECT_EQ (completionPercentText (ratio), text) << ratio;
}

// The track is the bar moved half a pixel in at the top-left and one pixel smaller: (10, 20, 302,
// 14) becomes (10.5, 20.5, 301, 13). The fill starts one pixel in at (11, 21), is 12 high and is
// at most 300 wide. Its width is ratio times 300, clamped at 300: 2/3 gives 200 and 1/8 gives
// 37.5.
TEST (CompletionBar, FillGrowsWithTheRatioInsideTheTrack)
{
    const juce::Rectangle<int> bar (10, 20, 302, 14);
    EXPECT_EQ (completionTrackBounds (bar), juce::Rectangle<float> (10.5f, 20.5f, 301.0f, 13.0f));

    const std::pair<double, float> cases[] = {
        { 2.0 / 3.0, 200.0f },
        { 1.0 / 8.0, 37.5f },
        { 1.0, 300.0f },
        { 1.7, 300.0f }, // never past the track
    };
    for (const auto& [ratio, width] : cases)
        EXPECT_EQ (completionFillBounds (bar, ratio), juce::Rectangle<float> (11.0f, 21.0f, width, 12.0f)) << ratio;

    // A ratio of zero, a negative ratio or NaN gives an empty fill rather than a zero or negative
    // width.
    for (const double none : { 0.0, -0.5, std::numeric_limits<double>::quiet_NaN() })
        EXPECT_TRUE (completionFillBounds (bar, none).isEmpty()) << none;

    // A bar too small for a fill draws none, and no negative sizes.
    EXPECT_TRUE (completionFillBounds ({ 0, 0, 1, 1 }, 0.5).isEmpty());
    // An empty bar still yields a track offset by half a pixel, with sizes held at zero rather
    // than going to minus one.
    EXPECT_EQ (completionTrackBounds ({}), juce::Rectangle<float> (0.5f, 0.5f, 0.0f, 0.0f));
}

using ProjectSummaryPanelTest = test::ProjectScreenFixture;

TEST_F (ProjectSummaryPanelTest, FiguresOfTheSmallProject)
{
    // The small project has two cues, 3:00 in all with 2:00 completed, so 2/3 shows as 67%.
    EXPECT_EQ (valueAt (l.totalMusic), "3:00");
    EXPECT_EQ (valueAt (l.completedMusic), "2:00");
    EXPECT_EQ (valueAt (l.remainingMusic), "1:00");
    EXPECT_EQ (completionText(), "67%");
    EXPECT_EQ (valueAt (l.totalCues), "2");
    EXPECT_EQ (valueAt (l.completedCues), "1");
    EXPECT_EQ (valueAt (l.remainingCues), "1");
    // Ten days from today, three of them off: 60 s over 7 days.
    EXPECT_EQ (valueAt (l.workingDaysLeft), "7");
    // 60 s left over 7 working days is about 8.6 s per day, shown as 0:09; the deadline reads
    // day-month-year with dashes.
    EXPECT_EQ (valueAt (l.averagePerDay), "0:09");
    EXPECT_EQ (valueAt (l.summaryDeadline), "14-03-2025");
}

// Durations are summed and shown in whole seconds: 59.5 reads 1:00 and 90.4 reads 1:30, and an
// hour or more reads h:mm:ss. Completion is completed over total: 3600 of 3725 gives 96.6%, shown
// as 97%, and 10 of 80 gives 12.5%, shown as 13%.
TEST_F (ProjectSummaryPanelTest, MusicTimesAndCompletionByCueDurations)
{
    struct Case
    {
        std::vector<std::pair<double, CueStatus>> cues;
        const char *total, *completed, *remaining, *completion;
    };
    const auto done = CueStatus::completed;
    const auto open = CueStatus::inProgress;
    const auto huge = std::numeric_limits<double>::max();
    const Case cases[] = {
        { {}, "0:00", "0:00", "0:00", "0%" },
        { { { 59.5, done } }, "1:00", "1:00", "0:00", "100%" },
        { { { 90.4, open } }, "1:30", "0:00", "1:30", "0%" },
        { { { 3600.0, done }, { 125.0, open } }, "1:02:05", "1:00:00", "2:05", "97%" },
        { { { 10.0, done }, { 70.0, open } }, "1:20", "0:10", "1:10", "13%" },
        { { { 70.0, done }, { 10.0, open } }, "1:20", "1:10", "0:10", "88%" },
        // A negative total (only in a damaged project) reads 0:00, and no ratio.
        { { { 100.0, done }, { -300.0, open } }, "0:00", "1:40", "0:00", "0%" },
        // Durations summed past the double range: no ratio rather than NaN.
        { { { huge, done }, { huge, done } }, "0:00", "0:00", "0:00", "0%" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.total + juce::String (" ") + c.completion);
        // Each case rebuilds the cue list from empty. Ids are numbered by the current size, so
        // they stay unique within a case.
        model.data.cues.clear();
        for (const auto& [seconds, status] : c.cues)
            model.data.cues.push_back (test::makeScreenCue ("cue-" + std::to_string (model.data.cues.size()), "1M1", seconds, status));

        // The figures are recomputed from model.data here; without the call the labels would still
        // show the previous case.
        screen->refreshFromModel();

        EXPECT_EQ (valueAt (l.totalMusic), c.total);
        EXPECT_EQ (valueAt (l.completedMusic), c.completed);
        EXPECT_EQ (valueAt (l.remainingMusic), c.remaining);
        EXPECT_EQ (completionText(), c.completion);
        EXPECT_EQ (valueAt (l.totalCues), juce::String ((int) c.cues.size()));
    }
}

// Days are counted from today or from a later start, up to the deadline, less the non-working
// days. A past deadline, a deadline before the start, or a missing start or deadline gives 0 days
// and 0:00 per day. A missing deadline also shows empty text.
TEST_F (ProjectSummaryPanelTest, WorkingDaysLeftFromTodayToTheDeadline)
{
    struct Case
    {
        const char* name;
        CalendarDate start, deadline;
        const char *daysLeft, *perDay, *deadlineText;
    };
    const Case cases[] = {
        { "ten days from today", { 2025, 3, 5 }, { 2025, 3, 14 }, "7", "0:09", "14-03-2025" },
        { "started before today", { 2025, 3, 1 }, { 2025, 3, 14 }, "7", "0:09", "14-03-2025" },
        { "starts after today", { 2025, 3, 10 }, { 2025, 3, 14 }, "4", "0:15", "14-03-2025" },
        { "deadline yesterday", { 2025, 3, 1 }, { 2025, 3, 4 }, "0", "0:00", "04-03-2025" },
        { "deadline before the start", { 2025, 3, 14 }, { 2025, 3, 10 }, "0", "0:00", "10-03-2025" },
        { "no deadline", { 2025, 3, 5 }, {}, "0", "0:00", "" },
        { "no start", {}, { 2025, 3, 14 }, "0", "0:00", "14-03-2025" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        model.data.scheduleCalendar.startDate = c.start;
        model.data.scheduleCalendar.deadline = c.deadline;
        screen->refreshFromModel();

        EXPECT_EQ (valueAt (l.workingDaysLeft), c.daysLeft);
        EXPECT_EQ (valueAt (l.averagePerDay), c.perDay);
        EXPECT_EQ (valueAt (l.summaryDeadline), c.deadlineText);
    }
}

TEST_F (ProjectSummaryPanelTest, RefreshKeepsTheSelectionOnACueAndTheListOnItsRow)
{
    auto project = makeSmallProject();
    project.cues.push_back (test::makeScreenCue ("cue-c", "1M3", 30.0, CueStatus::inProgress));
    open (std::move (project));

    // The list reports a row past the cues (as after cues were removed).
    screen->selectedRowsChanged (5);
    screen->refreshFromModel();
    EXPECT_EQ (screen->getSelectedCueIndex(), 0);
    EXPECT_EQ (cueList().getSelectedRow(), 0);
    EXPECT_EQ (screen->getCalendar().getSelectedCueId(), "cue-a");

    // A valid row survives the refresh unchanged and leaves exactly one list row selected.
    screen->selectedRowsChanged (2);
    screen->refreshFromModel();
    EXPECT_EQ (screen->getSelectedCueIndex(), 2);
    EXPECT_EQ (cueList().getSelectedRow(), 2);
    EXPECT_EQ (cueList().getNumSelectedRows(), 1);

    // Without cues nothing is selected, and the figures are all zero.
    model.data.cues.clear();
    screen->refreshFromModel();
    EXPECT_EQ (screen->getSelectedCueIndex(), -1);
    EXPECT_EQ (cueList().getNumSelectedRows(), 0);
    EXPECT_EQ (screen->getCalendar().getSelectedCueId(), "");
    for (const auto* slot : { &l.totalCues, &l.completedCues, &l.remainingCues })
        EXPECT_EQ (valueAt (*slot), "0");
    EXPECT_EQ (valueAt (l.averagePerDay), "0:00");
}
} // namespace
} // namespace vellumar
