#include "platform/RepaintFallback.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (RepaintFallback, PassesOnOnlyWhatWaitsWithoutAVerticalBlankAtAboutAFramesPace)
{
    constexpr auto never = repaintFallback::never;
    constexpr auto rest = repaintFallback::restCheckMs;

    const struct
    {
        const char* what;
        RepaintFallbackState window;
        RepaintFallbackStep expected;
    } cases[] = {
        // At rest the fallback only looks in a few times a second.
        { "nothing pending, no vertical blank ever", { false, never, never }, { false, rest } },
        { "nothing pending, blanks arriving", { false, 3.0, never }, { false, rest } },
        // Blanks arriving: the framework passes the areas on at the next one.
        { "pending, blank 3 ms ago", { true, 3.0, never }, { false, rest } },
        { "pending, blank just inside the grace", { true, 49.9, 0.0 }, { false, rest } },
        // No blank for the grace period: passed on at once...
        { "pending, blank 50 ms ago", { true, 50.0, never }, { true, rest } },
        { "pending, no blank ever, never passed", { true, never, never }, { true, rest } },
        { "pending, no blank ever, passed a frame ago", { true, never, 16.0 }, { true, rest } },
        { "pending, blanks stopped long ago", { true, 60000.0, 400.0 }, { true, rest } },
        // ...unless the window was passed on less than a frame ago: then when
        // the frame is up, rounded up to the next millisecond.
        { "pending, passed 3 ms ago", { true, never, 3.0 }, { false, 13 } },
        { "pending, passed 0 ms ago", { true, 200.0, 0.0 }, { false, 16 } },
        { "pending, passed 15.5 ms ago", { true, never, 15.5 }, { false, 1 } },
    };

    for (const auto& c : cases)
    {
        const auto step = decideRepaintFallback (c.window);
        EXPECT_EQ (step.passOnNow, c.expected.passOnNow) << c.what;
        EXPECT_EQ (step.checkAgainInMs, c.expected.checkAgainInMs) << c.what;
    }
}
} // namespace
} // namespace vellumar
