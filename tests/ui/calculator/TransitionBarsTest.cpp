#include "ui/calculator/TransitionBars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
constexpr auto intMax = std::numeric_limits<std::int32_t>::max();
const auto infinity = std::numeric_limits<double>::infinity();
const auto nan = std::numeric_limits<double>::quiet_NaN();

SegmentData segment (double tempo, double seconds, std::int32_t numerator = 4, std::int32_t denominator = 4,
                     double tolerance = 3.0)
{
    SegmentData s;
    s.tempo = tempo;
    s.effectiveDurationSeconds = seconds;
    s.meterNumerator = numerator;
    s.meterDenominator = denominator;
    s.cueOptimiserToleranceBpm = tolerance;
    return s;
}

// Whether the engineered tempo after bar i lies within the tolerance, worked
// out step by step for one bar.
bool qualifies (const SegmentData& s, std::int64_t i)
{
    const auto total = (double) transitionTotalBars (s);
    const auto q = 4.0 / std::max (s.meterDenominator, 1) * std::max (s.meterNumerator, 1);
    const auto t = (double) toleranceSteps (s.cueOptimiserToleranceBpm);
    const auto original = s.tempo > 0.0 ? (double) i * q * 60.0 / s.tempo : 0.0;
    const auto remaining = s.effectiveDurationSeconds - original;
    const auto engineered = remaining > 0.0 ? (total - (double) i) * q * 60.0 / remaining : 0.0;
    return std::max (s.tempo - t, 0.001) <= engineered && engineered <= s.tempo + t;
}

// Every bar visited, first and last that qualify kept.
TransitionRange rangeByVisitingEveryBar (const SegmentData& s)
{
    const auto total = transitionTotalBars (s);
    std::int64_t first = -1, last = -1;

    for (std::int64_t i = 1; i <= total - 1; ++i)
        if (qualifies (s, i))
        {
            if (first < 0)
                first = i;
            last = i;
        }

    if (first < 0)
        return { 1, std::max (total - 1, 1) };

    return { (std::int32_t) first, (std::int32_t) last };
}

TEST (TransitionBars, TotalBarsRoundHalvesAwayFromZeroAndNeverFallBelowTwo)
{
    struct Case
    {
        double tempo, seconds;
        std::int32_t numerator, denominator, total;
    };
    const Case cases[] = {
        { 120.0, 10.0, 4, 4, 5 },
        { 60.0, 10.0, 4, 4, 3 },   // 2.5 bars: 3, not the even 2
        { 60.0, 14.0, 4, 4, 4 },   // 3.5 bars
        { 120.0, 10.0, 6, 8, 7 },  // 6.67 bars of 3 quarters
        { 120.0, 10.0, 0, 0, 5 },  // a meter of 0/0 counts as 1/1: 4 quarters
        { 60.0, 1.0, 4, 4, 2 },
        { 0.0, 10.0, 4, 4, 2 },
        { -120.0, 10.0, 4, 4, 2 },
        { 120.0, -10.0, 4, 4, 2 },
        { infinity, 10.0, 4, 4, 2 },
        { nan, 10.0, 4, 4, 2 },
        { 120.0, infinity, 4, 4, 2 },
        { 120.0, nan, 4, 4, 2 },
        { 1.0e12, 10.0, 4, 4, intMax },   // 4.2e10 bars saturate
        { 1.0e200, 1.0e200, 4, 4, intMax }, // the product overflows to infinity
    };
    for (const auto& c : cases)
        EXPECT_EQ (transitionTotalBars (segment (c.tempo, c.seconds, c.numerator, c.denominator)), c.total)
            << c.tempo << " BPM, " << c.seconds << " s, " << c.numerator << "/" << c.denominator;
}

TEST (TransitionBars, BisectionFindsTheSameRangeAsVisitingEveryBar)
{
    // A grid of small cues: rising and falling engineered tempos, ranges at
    // either end, in the middle and empty, odd meters and every tolerance.
    int compared = 0, empty = 0, partial = 0;

    for (const auto tempo : { 40.0, 60.0, 87.5, 120.0, 133.3, 200.0, 0.5 })
        for (const auto seconds : { 0.4, 3.0, 7.25, 10.0, 31.0, 31.7, 61.3, 200.0 })
            for (const auto& [numerator, denominator] : { std::pair { 4, 4 }, { 3, 4 }, { 6, 8 }, { 7, 16 }, { 5, 2 } })
                for (const auto tolerance : { 0.0, 1.0, 3.0, 15.0 })
                {
                    const auto s = segment (tempo, seconds, numerator, denominator, tolerance);
                    const auto expected = rangeByVisitingEveryBar (s);
                    ASSERT_EQ (transitionBarRange (s), expected)
                        << tempo << " BPM, " << seconds << " s, " << numerator << "/" << denominator << ", tolerance " << tolerance
                        << ": got (" << transitionBarRange (s).first << ", " << transitionBarRange (s).last << "), expected ("
                        << expected.first << ", " << expected.last << ")";

                    ++compared;
                    const auto total = transitionTotalBars (s);
                    empty += ! qualifies (s, expected.first) ? 1 : 0;
                    partial += qualifies (s, expected.first) && (expected.first > 1 || expected.last < total - 1) ? 1 : 0;
                }

    // The grid really holds both kinds of range.
    EXPECT_GT (empty, 50);
    EXPECT_GT (partial, 50);
    EXPECT_EQ (compared, 7 * 8 * 5 * 4);
}

TEST (TransitionBars, AWorkedCueRisingTowardsItsEnd)
{
    // 31 s at 120 BPM in 4/4 is 15.5 bars, so 16: e(i) = 120 (16 - i) / (15.5 - i)
    // rises from 124.1 BPM; within 15 BPM it stays up to bar 11 (133.3 BPM).
    EXPECT_EQ (transitionBarRange (segment (120.0, 31.0, 4, 4, 15.0)), (TransitionRange { 1, 11 }));
    EXPECT_EQ (transitionBarRange (segment (120.0, 31.0, 4, 4, 5.0)), (TransitionRange { 1, 3 }));
    EXPECT_EQ (transitionBarRange (segment (120.0, 31.0, 4, 4, 4.0)), (TransitionRange { 1, 15 })) << "none qualifies";
}

TEST (TransitionBars, HugeAndNonFiniteValuesAnswerAtOnce)
{
    // Before, every bar of 2^31 was visited on each refresh: the window froze.
    // A range found by bisection must have qualifying ends with failing
    // neighbours (how soon it comes back is measured in
    // CalculatorEngineBenchmark).
    // Saturated with no bar qualifying; saturated just above the 32-bit range,
    // where the engineered tempo leaves the tolerance some 67 million bars
    // before the end; 1.3e9 bars that turn away only in the last few hundred;
    // and half a billion bars that all qualify.
    int partial = 0;
    for (const auto& s : { segment (1.0e9, 1000.0, 4, 4, 3.0), segment (1.0e6, 515396.315, 4, 4, 15.0),
                           segment (1000.3, 3.1e8, 4, 4, 1.0), segment (120.0, 1.0e9, 4, 4, 3.0) })
    {
        const auto range = transitionBarRange (s);
        const auto total = transitionTotalBars (s);
        ASSERT_GE (range.first, 1);
        ASSERT_LE (range.last, total - 1);
        ASSERT_LE (range.first, range.last);

        if (qualifies (s, range.first))
        {
            partial += range.last < total - 1 ? 1 : 0;
            EXPECT_TRUE (qualifies (s, range.last)) << s.tempo;
            EXPECT_TRUE (range.first == 1 || ! qualifies (s, range.first - 1)) << s.tempo;
            EXPECT_TRUE (range.last == total - 1 || ! qualifies (s, range.last + 1)) << s.tempo;
        }
        else
        {
            EXPECT_EQ (range, (TransitionRange { 1, total - 1 })) << s.tempo;
        }
    }
    EXPECT_EQ (partial, 2);

    for (const auto& s : { segment (infinity, 10.0), segment (nan, 10.0), segment (120.0, nan), segment (120.0, infinity),
                           segment (120.0, 10.0, 4, 4, nan), segment (120.0, 10.0, 4, 4, infinity) })
    {
        const auto range = transitionBarRange (s);
        EXPECT_GE (range.first, 1);
        EXPECT_LE (range.first, range.last);
        EXPECT_LE (range.last, std::max (transitionTotalBars (s) - 1, 1));
    }
}

TEST (TransitionBars, ToleranceStepsAreWholeBpmFromZeroToFifteen)
{
    const std::pair<double, std::int32_t> cases[] = { { 3.0, 3 },  { 2.5, 3 },      { 2.49, 2 },     { -1.0, 0 },
                                                      { 20.0, 15 }, { infinity, 15 }, { -infinity, 0 }, { nan, 0 } };
    for (const auto& [bpm, steps] : cases)
        EXPECT_EQ (toleranceSteps (bpm), steps) << bpm;
}

TEST (TransitionBars, ThePointIsTheStoredBarOrTheMiddleOneWithinTheRange)
{
    struct Case
    {
        std::int32_t stored, total;
        TransitionRange range;
        std::int32_t point;
    };
    const Case cases[] = {
        { 0, 9, { 1, 8 }, 5 },       { -5, 10, { 2, 4 }, 4 },  { 12, 16, { 3, 7 }, 7 },
        { 2, 16, { 3, 7 }, 3 },      { 5, 16, { 3, 7 }, 5 },   { 0, 2, { 1, 1 }, 1 },
        { 0, intMax, { 1, intMax - 1 }, 1073741824 }, // the middle of a saturated total, without wrapping
    };
    for (const auto& c : cases)
        EXPECT_EQ (transitionPointWithin (c.stored, c.total, c.range), c.point) << c.stored << " of " << c.total;
}

TEST (TransitionBars, MovingTheToleranceClampsTheStoredPointIntoTheNewRange)
{
    struct Case
    {
        std::int32_t stored;
        double slider;
        double tolerance;
        std::int32_t point;
    };
    // The worked cue of 16 bars: tolerance 15 allows bars 1 to 11, 5 bars 1
    // to 3; 3 allows none, which leaves the whole of 1 to 15. Without a
    // stored point the middle bar, 8, is taken.
    const Case cases[] = {
        { 14, 15.0, 15.0, 11 }, { 14, 3.0, 3.0, 14 }, { 0, 5.0, 5.0, 3 }, { 0, 3.0, 3.0, 8 }, { 9, 14.6, 15.0, 9 },
    };
    for (const auto& c : cases)
    {
        auto s = segment (120.0, 31.0, 4, 4, 0.0);
        s.cueOptimiserTransitionOriginalBars = c.stored;
        applyToleranceChange (s, c.slider);
        EXPECT_EQ (s.cueOptimiserToleranceBpm, c.tolerance) << c.stored << " at " << c.slider;
        EXPECT_EQ (s.cueOptimiserTransitionOriginalBars, c.point) << c.stored << " at " << c.slider;
    }
}
} // namespace
} // namespace vellumar
