#include "project/ProjectSummary.h"

#include "project/Today.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
Cue makeCue (const char* id, double seconds, CueStatus status)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueName = id;
    cue.durationSeconds = seconds;
    cue.status = status;
    return cue;
}

ProjectData makeSmallProject()
{
    ProjectData project;
    project.addCue (makeCue ("a", 60.0, CueStatus::inProgress));
    project.addCue (makeCue ("b", 90.0, CueStatus::completed));
    project.addCue (makeCue ("c", 30.0, CueStatus::inProgress));
    return project;
}

TEST (ProjectSummary, SmallProject)
{
    const ProjectSummary summary = computeProjectSummary (makeSmallProject(), 4);
    EXPECT_DOUBLE_EQ (summary.totalSeconds, 180.0);
    EXPECT_DOUBLE_EQ (summary.completedSeconds, 90.0);
    EXPECT_DOUBLE_EQ (summary.remainingSeconds, 90.0);
    EXPECT_EQ (summary.cueCount, 3);
    EXPECT_EQ (summary.completedCount, 1);
    EXPECT_EQ (summary.remainingCount, 2);
    EXPECT_EQ (summary.workingDays, 4);
    EXPECT_DOUBLE_EQ (summary.perDaySeconds, 22.5);
    EXPECT_DOUBLE_EQ (summary.completionRatio(), 0.5);
}

TEST (ProjectSummary, EmptyProjectAndNoWorkingDaysGiveZeros)
{
    const ProjectSummary empty = computeProjectSummary (ProjectData {}, 10);
    EXPECT_EQ (empty.totalSeconds, 0.0);
    EXPECT_EQ (empty.completedSeconds, 0.0);
    EXPECT_EQ (empty.remainingSeconds, 0.0);
    EXPECT_EQ (empty.cueCount, 0);
    EXPECT_EQ (empty.completedCount, 0);
    EXPECT_EQ (empty.remainingCount, 0);
    EXPECT_EQ (empty.workingDays, 10);
    EXPECT_EQ (empty.perDaySeconds, 0.0);
    EXPECT_EQ (empty.completionRatio(), 0.0);

    for (const int days : { 0, -3 })
    {
        const ProjectSummary summary = computeProjectSummary (makeSmallProject(), days);
        EXPECT_EQ (summary.workingDays, days);
        EXPECT_EQ (summary.perDaySeconds, 0.0) << days;
        EXPECT_DOUBLE_EQ (summary.remainingSeconds, 90.0);
    }
}

TEST (ProjectSummary, OnlyStatusCompletedCounts)
{
    ProjectData project = makeSmallProject();
    project.cues[0].status = static_cast<CueStatus> (2);
    project.cues[2].status = static_cast<CueStatus> (-1);

    const ProjectSummary summary = computeProjectSummary (project, 1);
    EXPECT_EQ (summary.completedCount, 1);
    EXPECT_DOUBLE_EQ (summary.completedSeconds, 90.0);
    EXPECT_DOUBLE_EQ (summary.perDaySeconds, 90.0);
}

TEST (ProjectSummary, AllCompletedAndUnclampedRatio)
{
    ProjectData project = makeSmallProject();
    for (auto& cue : project.cues)
        cue.status = CueStatus::completed;

    const ProjectSummary done = computeProjectSummary (project, 5);
    EXPECT_EQ (done.remainingCount, 0);
    EXPECT_EQ (done.remainingSeconds, 0.0);
    EXPECT_EQ (done.perDaySeconds, 0.0);
    EXPECT_DOUBLE_EQ (done.completionRatio(), 1.0);

    // A negative duration (only in an invalid project) is summed as it is.
    project.addCue (makeCue ("d", -90.0, CueStatus::inProgress));
    const ProjectSummary odd = computeProjectSummary (project, 1);
    EXPECT_DOUBLE_EQ (odd.totalSeconds, 90.0);
    EXPECT_DOUBLE_EQ (odd.completionRatio(), 2.0);
}

TEST (WorkingDays, CountsTheSpanWithoutItsNonWorkingDays)
{
    ScheduleCalendar calendar;
    // Stored directly, so the list keeps a repeat, an invalid date and days
    // outside the span; none of them may change the count twice or at all.
    calendar.nonWorkingDays = { { 2024, 3, 9 }, { 2024, 3, 2 }, { 2024, 3, 9 }, { 0, 0, 0 },
                                { 2024, 2, 29 }, { 2024, 3, 11 }, { 2024, 3, 10 } };

    EXPECT_EQ (countWorkingDays (calendar, { 2024, 3, 1 }, { 2024, 3, 10 }), 7);
    EXPECT_EQ (countWorkingDays (calendar, { 2024, 3, 4 }, { 2024, 3, 4 }), 1);
    EXPECT_EQ (countWorkingDays (calendar, { 2024, 3, 9 }, { 2024, 3, 9 }), 0);
    EXPECT_EQ (countWorkingDays (calendar, { 2024, 2, 28 }, { 2024, 3, 1 }), 2);
    EXPECT_EQ (countWorkingDays (calendar, { 2024, 3, 10 }, { 2024, 3, 1 }), 0);
    EXPECT_EQ (countWorkingDays (calendar, { 2023, 2, 29 }, { 2024, 3, 1 }), 0);
    EXPECT_EQ (countWorkingDays (calendar, { 2024, 3, 1 }, {}), 0);
    EXPECT_EQ (countWorkingDays ({}, { 1, 1, 1 }, { 9999, 12, 31 }), 3652059);
}

TEST (WorkingDays, DaysLeftCountFromTodayOrTheStart)
{
    ProjectData project;
    project.scheduleCalendar.startDate = { 2024, 3, 1 };
    project.scheduleCalendar.deadline = { 2024, 3, 31 };
    project.scheduleCalendar.setNonWorkingDays ({ { 2024, 3, 20 }, { 2024, 3, 5 } });

    const struct
    {
        CalendarDate today;
        std::int32_t daysLeft;
    } cases[] = {
        { { 2024, 2, 1 }, 29 },  // before the start: the whole schedule
        { { 2024, 3, 1 }, 29 },
        { { 2024, 3, 6 }, 25 },
        { { 2024, 3, 31 }, 1 },
        { { 2024, 4, 1 }, 0 },   // past the deadline
    };

    for (const auto& c : cases)
    {
        const ScopedFixedToday fixed (c.today);
        EXPECT_EQ (countWorkingDaysLeft (project), c.daysLeft) << formatIsoDate (c.today);
    }

    const ScopedFixedToday fixed ({ 2024, 3, 10 });
    project.scheduleCalendar.startDate = { 2024, 4, 1 }; // after the deadline
    EXPECT_EQ (countWorkingDaysLeft (project), 0);
    project.scheduleCalendar.startDate = {};
    EXPECT_EQ (countWorkingDaysLeft (project), 0);
}
} // namespace
} // namespace vellumar
