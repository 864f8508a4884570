/*
 * Tests SaveToastComponent against a clock it reads through an injected function, so each frame is
 * driven by setting nowMs and calling timerCallback directly instead of waiting. show() makes the
 * toast visible at full opacity and starts a 16 ms timer. The frames check that it stays opaque
 * until 1400 ms, fades to nothing by 2000 ms, and then hides and stops its timer. Painting is
 * checked pixel by pixel on an image.
 */
#include "app/SaveToastComponent.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
class SaveToastTest : public ::testing::Test
{
protected:
    double nowMs = 10000.0;
    // The lambda captures this, so the toast sees every later change to nowMs; nowMs is declared
    // first so it exists before the toast is built.
    SaveToastComponent toast { [this] { return nowMs; } };

    void SetUp() override { toast.setBounds (0, 0, 128, 46); }

    // Elapsed times count from 10000 ms, the clock value at the first show(); a later show passes
    // its own start.
    void tickAt (double msAfterStart, double startMs = 10000.0)
    {
        nowMs = startMs + msAfterStart;
        toast.timerCallback();
    }

    // Opacity as a 0 to 255 byte: an alpha of 0.75 gives 191.25, which rounds to 191.
    int alphaByte() const { return juce::roundToInt (toast.getAlpha() * 255.0f); }
};

TEST_F (SaveToastTest, StartsHiddenAndNeverTakesClicksOrFocus)
{
    EXPECT_FALSE (toast.isVisible());
    bool self = true, children = true;
    toast.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
    EXPECT_FALSE (toast.getWantsKeyboardFocus());
}

TEST_F (SaveToastTest, ShowsFullyThenFadesAndHidesAfterTwoSeconds)
{
    toast.show();
    EXPECT_TRUE (toast.isVisible());
    EXPECT_TRUE (toast.isTimerRunning());
    EXPECT_EQ (toast.getTimerInterval(), 16);
    EXPECT_EQ (alphaByte(), 255);

    // A linear fade from 1400 to 2000 ms: at 1550 ms a quarter of it has passed, giving 0.75 ×
    // 255, about 191; at 1700 ms 127.5 rounds to 128; at 1880 ms 0.2 × 255 is 51; at 1999 ms about
    // 0.4 rounds to 0.
    const std::pair<double, int> frames[] = {
        { 16.0, 255 }, { 1400.0, 255 }, { 1550.0, 191 }, { 1700.0, 128 }, { 1880.0, 51 }, { 1999.0, 0 },
    };
    for (const auto& [elapsed, alpha] : frames)
    {
        tickAt (elapsed);
        EXPECT_TRUE (toast.isVisible()) << elapsed;
        EXPECT_EQ (alphaByte(), alpha) << elapsed;
    }

    tickAt (2000.0);
    EXPECT_FALSE (toast.isVisible());
    EXPECT_FALSE (toast.isTimerRunning());
    // Hiding restores full alpha, ready for the next show.
    EXPECT_EQ (alphaByte(), 255);
}

TEST_F (SaveToastTest, ASecondSaveRestartsTheTwoSecondsAtFullOpacity)
{
    toast.show();
    tickAt (1500.0);
    EXPECT_LT (alphaByte(), 255);

    toast.show();
    EXPECT_EQ (alphaByte(), 255);

    // Times now count from the second show at 11500 ms, so 1400 ms after it the toast is still
    // fully opaque.
    tickAt (1400.0, 11500.0);
    EXPECT_TRUE (toast.isVisible());
    EXPECT_EQ (alphaByte(), 255);
    tickAt (1999.0, 11500.0);
    EXPECT_TRUE (toast.isVisible());
    tickAt (2000.0, 11500.0);
    EXPECT_FALSE (toast.isVisible());
}

TEST_F (SaveToastTest, PaintsADarkBadgeWithTheWordInTheMiddle)
{
    toast.show();
    juce::Image image (juce::Image::ARGB, 128, 46, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colours::white);
        toast.paintEntireComponent (g, true);
    }

    // Black at alpha 184 over white, inside the rounded corners.
    const auto body = image.getPixelAt (10, 23);
    // Black at 184/255 over white leaves about 255 − 184 = 71 in each channel, with red equal to
    // blue, so the result is grey.
    EXPECT_NEAR (body.getRed(), 71, 2);
    EXPECT_EQ (body.getRed(), body.getBlue());
    // Corners stay outside the rounded badge.
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::white);

    // The text sits in the centre and nowhere near the edges.
    int brightInCentre = 0;
    for (int y = 12; y < 34; ++y)
        for (int x = 30; x < 98; ++x)
            brightInCentre += image.getPixelAt (x, y).getGreen() > 160 ? 1 : 0;
    EXPECT_GT (brightInCentre, 60);

    // The column at x = 12 lies inside the badge but left of the text, so no pixel there may be
    // bright.
    for (int y = 4; y < 42; ++y)
        EXPECT_LT (image.getPixelAt (12, y).getGreen(), 100) << y;
}
} // namespace
} // namespace vellumar
