/*
 * Tests how the main window looks: the colours of the header buttons by screen and guide state,
 * the header's layout from the logo image and the measured title, and pixel probes on rendered
 * images. renderWindow paints the component with its children into an ARGB image. renderOwnPaint
 * runs only the main component's paint, so card backgrounds can be compared between screens
 * without children on top. Colours are compared by channelDistance, and closestPixel scans an area
 * for the best match. Each guide toggle is followed by moving the fake clock 220 ms and a timer
 * callback, after which the overlay has settled.
 */
#include "MainComponentFixture.h"

#include "theme/Palette.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

// Largest absolute difference over red, green and blue, alpha ignored, so 0 to 255; for example
// (10, 20, 30) against (13, 10, 30) gives 10.
int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}

class MainWindowFrameTest : public test::MainComponentFixture
{
protected:
    // The whole window as it shows, children included.
    juce::Image renderWindow()
    {
        juce::Image image (juce::Image::ARGB, main->getWidth(), main->getHeight(), true);
        juce::Graphics g (image);
        main->paintEntireComponent (g, true);
        return image;
    }

    // The main component's own painting, without its children.
    juce::Image renderOwnPaint()
    {
        juce::Image image (juce::Image::ARGB, main->getWidth(), main->getHeight(), true);
        juce::Graphics g (image);
        main->paint (g);
        return image;
    }

    // The pixel in the area closest to the colour, and how close it is.
    static std::pair<juce::Point<int>, int> closestPixel (const juce::Image& image, R area, juce::Colour colour)
    {
        // Starting at 256, above any possible distance, means an empty area returns the default
        // point with 256.
        std::pair<juce::Point<int>, int> best { {}, 256 };
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (const auto d = channelDistance (image.getPixelAt (x, y), colour); d < best.second)
                    best = { { x, y }, d };
        return best;
    }

    // The title's superscript at full coverage over the header card: the card
    // beside the logo, on the same row, shows what lies under it.
    std::pair<juce::Point<int>, int> findSuperscript (const juce::Image& image, juce::uint32 colour)
    {
        const auto title = main->getTitleLabel().getBounds();
        // The search band starts 5 px above the title, is 16 rows tall and reaches 40 px past its
        // right edge.
        const R area (title.getX(), title.getY() - 5, title.getWidth() + 40, 16);

        std::pair<juce::Point<int>, int> best { {}, 256 };
        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            // The pixel 30 px left of the logo on the same row is taken as the card under the
            // superscript; the colour sought is that card with the superscript colour laid over
            // it, so each row is matched against its own background.
            const auto card = image.getPixelAt (main->getHeaderLogo().getX() - 30, y);
            const auto found = closestPixel (image, area.withY (y).withHeight (1), card.overlaidWith (juce::Colour (colour)));
            if (found.second < best.second)
                best = found;
        }
        return best;
    }
};

struct HeaderState
{
    juce::uint32 fill, outline, textOff;
};

// ARGB fill, outline and text colours of a header button that marks the current screen or the open
// guide, and of one that does not.
const HeaderState marked { 0xd1247355, 0x8f3a8c6c, 0xffe5ebe6 };
const HeaderState plain { 0xd1141a1c, 0x8f2a3533, 0xe6b3bfb7 };

TEST_F (MainWindowFrameTest, HeaderButtonsMarkTheScreenAndTheOpenGuide)
{
    struct Case
    {
        AppMode mode;
        bool guideOpen;
        HeaderState calculator, project, guide;
        const char* guideText;
    };
    const Case cases[] = {
        { AppMode::calculator, false, marked, plain, plain, "Guide" },
        { AppMode::project, false, plain, marked, plain, "Guide" },
        { AppMode::project, true, plain, marked, marked, "Guide: ON" },
        { AppMode::calculator, true, marked, plain, marked, "Guide: ON" },
    };

    for (const auto& c : cases)
    {
        main->setAppMode (c.mode);
        // Cases run in sequence on one window, so the guide is toggled only when its state differs
        // from the case's.
        if (main->getGuideOverlay().isVisible() != c.guideOpen)
        {
            main->toggleGuide();
            services.millisecondCounter += 220.0;
            main->timerCallback();
        }

        const std::pair<juce::TextButton*, HeaderState> buttons[] = { { &main->getCalculatorModeButton(), c.calculator },
                                                                      { &main->getProjectModeButton(), c.project },
                                                                      { &main->getGuideButton(), c.guide } };
        for (const auto& [button, state] : buttons)
        {
            const auto where = button->getButtonText() + (c.mode == AppMode::project ? " on Project" : " on Calculator");
            EXPECT_EQ (button->findColour (juce::TextButton::buttonColourId), juce::Colour (state.fill)) << where;
            EXPECT_EQ (button->findColour (juce::ComboBox::outlineColourId), juce::Colour (state.outline)) << where;
            EXPECT_EQ (button->findColour (juce::TextButton::textColourOffId), juce::Colour (state.textOff)) << where;
            EXPECT_EQ (button->findColour (juce::TextButton::textColourOnId), theme::textPrimary) << where;
        }
        EXPECT_EQ (main->getGuideButton().getButtonText(), c.guideText);

        // The target duration is the Calculator's: dimmed on the Project screen.
        const bool project = c.mode == AppMode::project;
        EXPECT_EQ (main->getTargetDurationCaption().findColour (juce::Label::textColourId),
                   project ? juce::Colour (0x947e8d86) : theme::textPrimary);
        // On the Project screen the label is faded to 0.48 alpha; the tolerance is half a step of
        // 8-bit alpha.
        EXPECT_NEAR (main->getTargetDurationLabel().getAlpha(), project ? 0.48f : 1.0f, 0.5f / 255.0f);
        EXPECT_TRUE (main->getTargetDurationLabel().isVisible());
    }
}

TEST_F (MainWindowFrameTest, TheHeaderIsLaidOutFromTheLogoImageAndTheMeasuredTitle)
{
    const auto& logo = main->getHeaderLogo();
    EXPECT_NE (main->getHeaderLogoDrawable(), nullptr);
    ASSERT_TRUE (logo.getImage().isValid());
    EXPECT_EQ (logo.getImage().getBounds(), R (0, 0, 1600, 118));
    EXPECT_EQ (logo.getParentComponent(), main.get());
    EXPECT_FALSE (logo.isVisible());

    const auto titleWidth = main->getTitleLabel().getWidth();
    EXPECT_GT (titleWidth, 100);
    // The expected layout is computed for a 1400 by 900 window from the measured title width and
    // the logo image's 1600 by 118 size.
    const auto expected = computeMainLayout (1400, 900, { titleWidth, 1600, 118 });
    // 190 by 14 keeps close to the image's aspect ratio: 1600 / 118 ≈ 13.56 and 190 / 14 ≈ 13.57.
    EXPECT_EQ (logo.getBounds(), R (605, 26, 190, 14));
    EXPECT_EQ (main->getTitleLabel().getBounds(), expected.titleLabel);
    EXPECT_EQ (main->getMidiInCaption().getBounds(), expected.midiInCaption);
    EXPECT_EQ (main->getMidiInputCombo().getBounds(), expected.midiInputCombo);
    EXPECT_EQ (main->getMidiLearnButton().getBounds(), expected.midiLearnButton);
}

// The window as a new user first sees it, written as MainWindow.png next to
// the test binaries for a look by eye, then probed.
TEST_F (MainWindowFrameTest, SnapshotShowsTheTitleTheCardsAndTheTapIndicator)
{
    const auto calculator = renderWindow();
    const auto file = juce::File (VELLUMAR_SNAPSHOT_DIR).getChildFile ("MainWindow.png");
    // Deleting first means the size check reads this run's file; the inner block closes the stream
    // before the size is read.
    file.deleteFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (calculator, out));
    }
    EXPECT_GT (file.getSize(), 10000);

    // The logo's white strokes, inside its bounds only.
    const auto logo = main->getHeaderLogo().getBounds();
    EXPECT_LE (closestPixel (calculator, logo, juce::Colours::white).second, 40);
    // 14 px up, one logo height, no pixel comes within 150 of white, so the strokes stay inside
    // the logo's bounds.
    EXPECT_GT (closestPixel (calculator, logo.translated (0, -14), juce::Colours::white).second, 150);

    // The superscript: green on the Calculator, blue on the Project screen.
    const auto green = findSuperscript (calculator, 0xc73a8c6c);
    EXPECT_LE (green.second, 6);

    // The cards are the Calculator's own: beside the time inputs' step number
    // the time-inputs card shows over the background, and not on the Project
    // screen.
    const auto own = renderOwnPaint();
    main->setAppMode (AppMode::project);
    const auto projectOwn = renderOwnPaint();
    const auto project = renderWindow();

    EXPECT_LE (findSuperscript (project, 0xc768b7f0).second, 6);
    // The very pixel that matched green differs by more than 40 on the Project screen, so the
    // superscript's colour changes with the screen.
    EXPECT_GT (channelDistance (project.getPixelAt (green.first.x, green.first.y), calculator.getPixelAt (green.first.x, green.first.y)), 40);

    const auto l = computeMainLayout (1400, 900);
    const R card (l.panelX, l.timeInputsTop + 19, l.panelWidth, l.timeInputsHeight - 10);
    for (const auto& at : { juce::Point<int> (l.panelX + 3, l.timeInputsTop + 50), juce::Point<int> (1000, l.timeInputsTop + 30) })
    {
        // Where the pixel's centre lies down the card, from 0 at its top to 1 at its bottom, sets
        // the blend of the card's vertical gradient.
        const auto proportion = ((float) at.y + 0.5f - (float) card.getY()) / (float) card.getHeight();
        const auto body = theme::panelBackground.withAlpha ((juce::uint8) 0x7a)
                              .interpolatedWith (theme::surface.withAlpha ((juce::uint8) 0x99), proportion);
        const auto under = projectOwn.getPixelAt (at.x, at.y);
        // The expected colour is the Project screen's own paint at that point, darkened by a
        // translucent black and then covered by the gradient body.
        const auto expected = under.overlaidWith (juce::Colour (0x66000000)).overlaidWith (body);
        EXPECT_LE (channelDistance (own.getPixelAt (at.x, at.y), expected), 2) << at.toString();
        // Within 2 of the expected colour and more than 2 from the bare background proves the card
        // is painted on the Calculator only.
        EXPECT_GT (channelDistance (own.getPixelAt (at.x, at.y), under), 2) << at.toString();
    }

    // The segment list's card, left of the Project screen's area.
    const auto listPoint = juce::Point<int> (18, 400);
    // At this point on the left the Calculator's own paint differs from the Project screen's.
    EXPECT_GT (channelDistance (own.getPixelAt (listPoint.x, listPoint.y), projectOwn.getPixelAt (listPoint.x, listPoint.y)), 2);
}

TEST_F (MainWindowFrameTest, TheTapIndicatorPulsesInItsColourOnTheClockAndIsMutedAfter)
{
    const auto button = main->getTapTempoModeButton().getBounds();
    // The dot's centre: 12 px in from the button's right edge and 3 px down, plus 4 px in each
    // direction.
    const auto dot = juce::Point<int> (button.getRight() - 12 + 4, button.getY() + 3 + 4);
    // The button's face on the dot's row, left of it and right of the caption.
    const auto beside = juce::Point<int> (dot.x - 6, dot.y);
    const juce::Colour purple (0xffb478ff);

    const auto before = renderWindow();
    // A muted dot is textMuted at 0.28 alpha over the button face just beside it.
    const auto muted = before.getPixelAt (beside.x, beside.y).overlaidWith (theme::textMuted.withAlpha (0.28f));
    EXPECT_LE (channelDistance (before.getPixelAt (dot.x, dot.y), muted), 3) << before.getPixelAt (dot.x, dot.y).toDisplayString (false);

    main->startTapPulse (1000.0, purple);
    // The clock is moved 10 ms into the 1000 ms pulse before rendering.
    services.millisecondCounter += 10.0;
    const auto pulsing = renderWindow();
    EXPECT_LE (channelDistance (pulsing.getPixelAt (dot.x, dot.y), purple), 14) << pulsing.getPixelAt (dot.x, dot.y).toDisplayString (false);

    // The open guide overlay lies over the dot.
    main->toggleGuide();
    services.millisecondCounter += 220.0;
    main->timerCallback();
    ASSERT_TRUE (main->getGuideOverlay().getBounds().contains (dot));
    // With the overlay open over the dot, the purple no longer shows there.
    EXPECT_GT (channelDistance (renderWindow().getPixelAt (dot.x, dot.y), purple), 60);
    main->toggleGuide();
    services.millisecondCounter += 220.0;
    main->timerCallback();
    ASSERT_FALSE (main->getGuideOverlay().isVisible());
    EXPECT_LE (channelDistance (renderWindow().getPixelAt (dot.x, dot.y), purple), 14);

    // Once the clock reaches the pulse's end the dot is muted again.
    services.millisecondCounter += 550.0;
    EXPECT_EQ (renderWindow().getPixelAt (dot.x, dot.y), before.getPixelAt (dot.x, dot.y));

    // Only on the Calculator screen.
    main->startTapPulse (500.0, purple);
    // On the Project screen a running pulse is not drawn.
    main->setAppMode (AppMode::project);
    EXPECT_GT (channelDistance (renderWindow().getPixelAt (dot.x, dot.y), purple), 60);
}
} // namespace
} // namespace vellumar
