/*
 * Tests the two duration formats. Cue durations round half away from zero to whole seconds and add
 * an hours field from one hour on. Summary durations keep counting minutes past an hour and show
 * plain seconds below one minute. Negative and NaN input read as zero in both.
 */
#include "common/DurationText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
TEST (DurationText, CueDurationRoundsHalfAwayFromZeroAndShowsHoursFromOneHour)
{
    const std::pair<double, const char*> cases[] {
        { 0.0, "0:00" },
        { 0.5, "0:01" },
        { 2.5, "0:03" },
        { 59.4, "0:59" },
        { 59.6, "1:00" },
        { 754.0, "12:34" },
        { 3599.4, "59:59" },
        { 3599.5, "1:00:00" },
        { 3725.0, "1:02:05" },
        { 3725.4, "1:02:05" },
        { 36000.0 * 3, "30:00:00" },
        { -4.0, "0:00" },
        { std::numeric_limits<double>::quiet_NaN(), "0:00" },
        { std::numeric_limits<double>::infinity(), "0:00" },
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ (formatCueDuration (seconds), expected) << seconds;

    // Saturates instead of wrapping.
    EXPECT_EQ (formatCueDuration (1.0e12), "596523:14:07");
}

TEST (DurationText, SummaryDurationKeepsCountingMinutesAndShowsSecondsBelowOne)
{
    // 59.49 rounds to 59, still under a minute, so it shows as seconds, while 59.5 rounds to 60
    // and shows 1:00. Infinity comes out as 10^15 seconds: 16666666666666 minutes and 40 seconds.
    const std::pair<double, const char*> durations[] = {
        { 59.5, "1:00" }, { 59.49, "59 s" }, { 3725, "62:05" }, { 12, "12 s" }, { 0.4, "0 s" },
        { -5, "0 s" }, { 60, "1:00" }, { std::nan (""), "0 s" },
        { std::numeric_limits<double>::infinity(), "16666666666666:40" },
    };

    for (const auto& [seconds, text] : durations)
        EXPECT_EQ (formatSummaryDuration (seconds), text) << seconds;
}
} // namespace
} // namespace vellumar
