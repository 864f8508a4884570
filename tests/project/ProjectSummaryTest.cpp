/*
 * Tests computeProjectSummary, which sums cue durations and counts, splits them by completed
 * status, and spreads the remaining seconds over a given number of working days. completionRatio
 * divides the completed seconds by the total. The edge cases pin down an empty project, zero or
 * negative day counts, statuses outside the named values, negative durations, and sums that
 * overflow to infinity.
 */
#include "project/ProjectSummary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
// Builds a minimal cue with only the id, name, duration and status that the summary reads.
Cue makeCue (const char* id, double seconds, CueStatus status)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueName = id;
    cue.durationSeconds = seconds;
    cue.status = status;
    return cue;
}

// Three cues totalling 180 seconds, of which only b (90 seconds) is completed.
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
    // The remaining 90 seconds over 4 working days gives 22.5 seconds per day, and the ratio is 90
    // / 180 = 0.5.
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
    // With no cues, the per-day figure and the ratio are zero instead of 0/10 and 0/0, and the
    // working days are passed through unchanged.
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

    // Zero and negative day counts give zero per day instead of a division, but the remaining
    // seconds are still reported in full.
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
    // Casting 2 and -1 makes statuses that are neither named value. Both count as not completed,
    // leaving 90 seconds remaining over one day.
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

    // With nothing remaining, per-day is zero even though 5 days are available, and the ratio is
    // exactly 180 / 180.
    const ProjectSummary done = computeProjectSummary (project, 5);
    EXPECT_EQ (done.remainingCount, 0);
    EXPECT_EQ (done.remainingSeconds, 0.0);
    EXPECT_EQ (done.perDaySeconds, 0.0);
    EXPECT_DOUBLE_EQ (done.completionRatio(), 1.0);

    // A negative duration (only in an invalid project) is summed as it is.
    project.addCue (makeCue ("d", -90.0, CueStatus::inProgress));
    // The total becomes 60 + 90 + 30 - 90 = 90 while completed stays 180, so the ratio is 2.0 and
    // is not clamped to 1.
    const ProjectSummary odd = computeProjectSummary (project, 1);
    EXPECT_DOUBLE_EQ (odd.totalSeconds, 90.0);
    EXPECT_DOUBLE_EQ (odd.completionRatio(), 2.0);
}

TEST (ProjectSummary, RatioOfDurationsSummedPastTheDoubleRangeIsZero)
{
    // Both sums overflow to infinity: infinity over infinity is no ratio.
    ProjectData project;
    // Each duration is the largest finite double, so adding two of them exceeds the range.
    const auto huge = std::numeric_limits<double>::max();
    project.addCue (makeCue ("a", huge, CueStatus::completed));
    project.addCue (makeCue ("b", huge, CueStatus::completed));

    const ProjectSummary summary = computeProjectSummary (project, 1);
    ASSERT_TRUE (std::isinf (summary.totalSeconds));
    // The ratio falls back to zero instead of producing NaN from dividing two infinities.
    EXPECT_EQ (summary.completionRatio(), 0.0);

    // Only the total overflows: a finite share of an infinite total is 0 too.
    project.cues[1].status = CueStatus::inProgress;
    // Now completed is one finite maximum double while the total is still infinite.
    EXPECT_EQ (computeProjectSummary (project, 1).completionRatio(), 0.0);
}
} // namespace
} // namespace vellumar
