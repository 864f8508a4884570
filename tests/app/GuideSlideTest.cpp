#include "app/GuideSlide.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
TEST (GuideSlide, EasesOutWhenOpeningAndMirrorsWhenClosing)
{
    const double start = 50000.0;
    struct Frame
    {
        double elapsedMs;
        float opening;
        float closing;
    };
    const Frame frames[] = {
        { -16.0, 0.0f, 1.0f },       // a clock read before the start counts as the start
        { 0.0, 0.0f, 1.0f },
        { 16.0, 0.20270f, 0.79730f }, // 1 - (1 - 16/220)^3
        { 110.0, 0.875f, 0.125f },    // half time: 1 - 0.5^3
        { 219.0, 1.0f, 0.0f },
        { 220.0, 1.0f, 0.0f },
        { 5000.0, 1.0f, 0.0f },
    };

    for (const auto& f : frames)
    {
        EXPECT_NEAR (guideSlideFraction (start + f.elapsedMs, start, true), f.opening, 1.0e-4) << f.elapsedMs;
        EXPECT_NEAR (guideSlideFraction (start + f.elapsedMs, start, false), f.closing, 1.0e-4) << f.elapsedMs;
    }

    EXPECT_FALSE (isGuideSlideFinished (start + 219.9, start));
    EXPECT_TRUE (isGuideSlideFinished (start + 220.0, start));
    EXPECT_EQ (guideSlideFraction (start + 220.0, start, true), 1.0f);
    EXPECT_EQ (guideSlideFraction (start + 220.0, start, false), 0.0f);

    // A broken clock ends the slide rather than leaving it half open.
    EXPECT_EQ (guideSlideFraction (std::numeric_limits<double>::quiet_NaN(), start, true), 1.0f);
}

TEST (GuideSlide, AReversedSlideGoesOnFromWhereItStands)
{
    const double now = 10000.0;

    // Opening from closed takes the full 220 ms.
    EXPECT_DOUBLE_EQ (guideSlideStartForToggle (now, 0.0f, true), now);

    // Closing while open at 0.875: as if 12.5% of the closing slide had passed.
    const auto closingStart = guideSlideStartForToggle (now, 0.875f, false);
    EXPECT_DOUBLE_EQ (closingStart, now - 0.125 * 220.0);
    EXPECT_NEAR (guideSlideFraction (now, closingStart, false), 0.875f * 0.875f * 0.875f, 1.0e-5);
    EXPECT_TRUE (isGuideSlideFinished (now + 192.5, closingStart));

    // Opening again while closing at 0.5.
    const auto openingStart = guideSlideStartForToggle (now, 0.5f, true);
    EXPECT_DOUBLE_EQ (openingStart, now - 110.0);
    EXPECT_NEAR (guideSlideFraction (now, openingStart, true), 0.875f, 1.0e-5);
}

TEST (GuideSlide, OverlayGrowsDownFromBelowTheHeader)
{
    using R = juce::Rectangle<int>;
    EXPECT_EQ (guideOverlayBounds (1280, 860, 1.0f), R (0, 100, 1280, 760));
    EXPECT_EQ (guideOverlayBounds (1280, 860, 0.0f), R (0, 100, 1280, 0));
    EXPECT_EQ (guideOverlayBounds (1280, 860, 0.875f), R (0, 100, 1280, 665));
    EXPECT_EQ (guideOverlayBounds (1280, 861, 0.5f), R (0, 100, 1280, 380)); // 380.5: halves go to even
    EXPECT_EQ (guideOverlayBounds (1280, 80, 1.0f), R (0, 100, 1280, 0));
    EXPECT_EQ (guideOverlayBounds (1280, 860, 1.5f), R (0, 100, 1280, 760));
}
} // namespace
} // namespace vellumar
