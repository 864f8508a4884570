/*
 * Drives TapTempoTracker with tap times in milliseconds and a 2500 ms timeout. A run's tempo is
 * its number of intervals divided by the time from first to last tap, so uneven taps average out.
 * A gap longer than the timeout starts a new run, and poll ends a run once the timeout has passed
 * since the last tap. finish ends a run at once, reset clears every reading, and start opens a run
 * without counting a tap.
 */
#include "calculator/TapTempoTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumar
{
namespace
{
constexpr double timeout = 2500.0;

TEST (TapTempoTracker, RunsAverageOverEveryInterval)
{
    struct Case
    {
        const char* what;
        std::vector<double> taps;
        int count;
        double elapsed;
        double bpm;
    };

    // Tempo is (taps − 1) × 60 / elapsed seconds. Three intervals over 1.5 s give 120 bpm, one
    // interval over 2.5 s gives 24, and eight over 4.8 s give 100. The gap from 500 to 3100 ms is
    // 2600 ms, past the timeout, so only the last two taps count.
    const Case cases[] {
        { "steady quarter notes", { 0.0, 500.0, 1000.0, 1500.0 }, 4, 1.5, 120.0 },
        { "uneven taps weigh every interval the same", { 0.0, 400.0, 1000.0, 1500.0 }, 4, 1.5, 120.0 },
        { "single tap", { 1000.0 }, 1, 0.0, 0.0 },
        { "two taps at once", { 700.0, 700.0 }, 2, 0.0, 0.0 },
        { "gap of exactly the timeout continues", { 0.0, 2500.0 }, 2, 2.5, 24.0 },
        { "gap beyond the timeout starts a new run", { 0.0, 500.0, 3100.0, 3600.0 }, 2, 0.5, 120.0 },
        { "long run keeps its first tap", { 0.0, 600.0, 1200.0, 1800.0, 2400.0, 3000.0, 3600.0, 4200.0, 4800.0 }, 9, 4.8, 100.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TapTempoTracker tracker;

        for (auto t : c.taps)
            tracker.registerTap (t, TapSource::keyboard, timeout);

        EXPECT_EQ (tracker.getTapCount(), c.count);
        EXPECT_DOUBLE_EQ (tracker.getElapsedSeconds(), c.elapsed);
        EXPECT_DOUBLE_EQ (tracker.getBpm(), c.bpm);
        EXPECT_EQ (tracker.getLastTapMs(), c.taps.back());
        // Registering taps alone leaves the run open; it only finishes through poll or finish.
        EXPECT_TRUE (tracker.isTapping());
        EXPECT_FALSE (tracker.isFinished());
    }
}

TEST (TapTempoTracker, PollFinishesTheRunOnceTheTimeoutHasPassed)
{
    TapTempoTracker tracker;
    EXPECT_FALSE (tracker.poll (10000.0, timeout)); // idle

    tracker.registerTap (1000.0, TapSource::mouse, timeout);
    tracker.registerTap (1500.0, TapSource::mouse, timeout);

    // The last tap was at 1500 ms, so 1500 + 2500 = 4000 ms is the first poll time that finishes
    // the run. poll returns true only on that call, not on later ones.
    EXPECT_FALSE (tracker.poll (3999.0, timeout));
    EXPECT_TRUE (tracker.isTapping());
    EXPECT_TRUE (tracker.poll (4000.0, timeout));
    EXPECT_TRUE (tracker.isFinished());
    EXPECT_FALSE (tracker.poll (4033.0, timeout));

    // The finished run stays readable.
    EXPECT_EQ (tracker.getTapCount(), 2);
    EXPECT_DOUBLE_EQ (tracker.getBpm(), 120.0);

    // The next tap starts a new run, even within the timeout.
    tracker.registerTap (4100.0, TapSource::mouse, timeout);
    EXPECT_TRUE (tracker.isTapping());
    EXPECT_EQ (tracker.getTapCount(), 1);
    EXPECT_EQ (tracker.getBpm(), 0.0);
}

TEST (TapTempoTracker, FinishAndReset)
{
    TapTempoTracker empty;
    EXPECT_FALSE (empty.finish (100.0));
    EXPECT_FALSE (empty.isTapping());
    EXPECT_FALSE (empty.isFinished());
    // Before any tap the source reads as mouse. Afterwards it follows the most recent tap.
    EXPECT_EQ (empty.getTapSource(), TapSource::mouse);

    TapTempoTracker tracker;
    tracker.registerTap (0.0, TapSource::keyboard, timeout);
    tracker.registerTap (400.0, TapSource::midi, timeout);
    EXPECT_EQ (tracker.getTapSource(), TapSource::midi);

    // finish returns true because taps exist. The tempo still comes from the taps alone, with one
    // 400 ms interval giving 150 bpm, and the 900 ms finish time plays no part.
    EXPECT_TRUE (tracker.finish (900.0));
    EXPECT_TRUE (tracker.isFinished());
    EXPECT_DOUBLE_EQ (tracker.getBpm(), 150.0);

    tracker.reset();
    EXPECT_EQ (tracker.getTapSource(), TapSource::mouse);
    EXPECT_FALSE (tracker.hasTaps());
    EXPECT_FALSE (tracker.isTapping());
    EXPECT_FALSE (tracker.isFinished());
    EXPECT_EQ (tracker.getBpm(), 0.0);
    EXPECT_EQ (tracker.getElapsedSeconds(), 0.0);
    EXPECT_EQ (tracker.getLastTapMs(), 0.0);
}

TEST (TapTempoTracker, StartOpensARunWithoutATap)
{
    TapTempoTracker tracker;
    tracker.start (250.0, TapSource::midi);
    EXPECT_TRUE (tracker.isTapping());
    EXPECT_FALSE (tracker.hasTaps());
    // start records its time as the last tap time even though no tap is counted.
    EXPECT_EQ (tracker.getLastTapMs(), 250.0);
    EXPECT_EQ (tracker.getTapSource(), TapSource::midi);
    // Without taps there is nothing for the timeout to finish.
    EXPECT_FALSE (tracker.poll (10000.0, timeout));
}
} // namespace
} // namespace vellumar
