#include "app/GuideSlide.h"
#include "theme/EmbeddedFonts.h"
#include "ui/calculator/MainComponentFixture.h"

#include <cstdlib>

namespace vellumar
{
namespace
{
int distance (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen()) + std::abs (a.getBlue() - b.getBlue());
}

// A frame of the guide's slide is drawn from what was painted once when the
// slide began (the window beneath, the overlay's unchanging layers); it must
// look as the frame painted in full does, within the guide's tolerance for
// layers blended into images first.
class GuideSlideFrameTest : public test::MainComponentFixture
{
protected:
    juce::Image paint()
    {
        juce::Image image (juce::Image::RGB, main->getWidth(), main->getHeight(), true);
        juce::Graphics g (image);
        main->paintEntireComponent (g, true);
        return image;
    }

    // How many pixels differ by more than the tolerance, and the worst of them.
    static std::pair<int, int> compare (const juce::Image& a, const juce::Image& b)
    {
        int count = 0, worst = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
            {
                const auto d = distance (a.getPixelAt (x, y), b.getPixelAt (x, y));
                worst = std::max (worst, d);
                count += d > 8 ? 1 : 0;
            }
        return { count, worst };
    }

    // The frame at that time of a slide, drawn as the slide draws it and in full.
    void expectFrameAsPaintedInFull (double elapsedMs, const std::string& what)
    {
        services.millisecondCounter += elapsedMs;
        main->timerCallback();
        ASSERT_TRUE (main->isGuideSliding()) << what;
        ASSERT_TRUE (main->getGuideOverlay().hasBackdrop()) << what;
        const auto sliding = paint();

        main->getGuideOverlay().clearBackdrop();
        const auto full = paint();

        const auto [count, worst] = compare (sliding, full);
        EXPECT_EQ (count, 0) << what << " at " << main->getGuideSlideFraction() << ": worst " << worst;
    }

    theme::EmbeddedFonts fonts;
};

TEST_F (GuideSlideFrameTest, OpeningFramesLookAsPaintedInFull)
{
    main->setSize (1280, 920);

    for (const auto elapsed : { 16.0, 60.0, 110.0, 200.0 })
    {
        // Each frame from a fresh slide, so that the picture beneath is taken anew.
        main->toggleGuide();
        expectFrameAsPaintedInFull (elapsed, "opening");

        services.millisecondCounter += guideSlideDurationMs;
        main->timerCallback();
        main->toggleGuide();
        services.millisecondCounter += guideSlideDurationMs;
        main->timerCallback();
        ASSERT_FALSE (main->getGuideOverlay().isVisible());
    }
}

TEST_F (GuideSlideFrameTest, ClosingFramesOnTheProjectScreenWithASectionSelected)
{
    main->setSize (1400, 900);
    main->setAppMode (AppMode::project);
    main->toggleGuide();
    services.millisecondCounter += guideSlideDurationMs;
    main->timerCallback();
    ASSERT_FALSE (main->getGuideOverlay().hasBackdrop()) << "at rest the overlay is painted over what lies beneath";

    // A section's frame and panel show while the overlay slides away.
    auto& overlay = main->getGuideOverlay();
    const auto target = overlay.getProjectTargets()[4].bounds;
    const auto pos = target.getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    overlay.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos, {},
                                         juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &overlay,
                                         &overlay, now, pos, now, 1, false));
    ASSERT_NE (overlay.getSelectedTargetId(), 0);

    main->toggleGuide();
    expectFrameAsPaintedInFull (70.0, "closing");
}

TEST_F (GuideSlideFrameTest, APictureThatWentStaleIsDroppedAndTheRestIsPaintedLive)
{
    main->setSize (1280, 920);
    main->toggleGuide();
    services.millisecondCounter += 40.0;
    main->timerCallback();
    ASSERT_TRUE (main->getGuideOverlay().hasBackdrop());
    EXPECT_TRUE (main->getGuideOverlay().isOpaque());

    // A change of the window's layout under the slide: painted live from now on.
    main->setSize (1300, 920);
    EXPECT_FALSE (main->getGuideOverlay().hasBackdrop());
    EXPECT_FALSE (main->getGuideOverlay().isOpaque());

    // At rest the overlay lets the window show through, as it always did.
    main->toggleGuide();
    main->toggleGuide();
    services.millisecondCounter += guideSlideDurationMs;
    main->timerCallback();
    EXPECT_FALSE (main->isGuideSliding());
    EXPECT_EQ (main->getGuideSlideFraction(), 1.0f);
    EXPECT_FALSE (main->getGuideOverlay().hasBackdrop());
    EXPECT_FALSE (main->getGuideOverlay().isOpaque());
}
} // namespace
} // namespace vellumar
