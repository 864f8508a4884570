/*
 * Tests MainComponent directly: its starting size and look, the guide overlay's slide and easing,
 * when the animation timer runs and what a tick repaints. It also covers screen switching, the
 * marker key, the manual link, the preferences dialog, the cached background and the save toast.
 * The clock is the fake services' millisecond counter, moved on by hand while timerCallback is
 * called directly, so every slide fraction is exact.
 */
#include "ui/calculator/MainComponent.h"

#include "app/DragToDawPreferencesComponent.h"
#include "app/GuideSlide.h"
#include "app/Settings.h"
#include "theme/AppLookAndFeel.h"
#include "theme/HeaderModeButtonLookAndFeel.h"
#include "theme/Palette.h"
#include "support/FakeUiServices.h"
#include "support/ModalWindows.h"
#include "support/PeerInput.h"
#include "support/TemporaryFolder.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

using test::currentModal;
using Kind = test::FakeUiServices::Kind;

// Records every area that the component or any of its children asks to have
// repainted, in the component's own coordinates, and passes the request on.
struct RepaintRecorder : juce::CachedComponentImage
{
    // Holds the component only to answer invalidateAll with its local bounds.
    explicit RepaintRecorder (juce::Component& c) : owner (c) {}

    // Draws nothing; the tests check only which areas were invalidated.
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        areas.add (owner.getLocalBounds());
        return true;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return true;
    }
    void releaseResources() override {}

    juce::Component& owner;
    juce::Array<juce::Rectangle<int>> areas;
};

class MainComponentTest : public ::testing::Test
{
protected:
    // Unlike the fixture, no size is set here, so the component keeps the 1280 x 860 it starts
    // with.
    void SetUp() override
    {
        test::ignoreX11Errors();
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        // Fixed start of the fake clock; tickAfter moves it on.
        services.millisecondCounter = 10000.0;
        main = std::make_unique<MainComponent> (services);
    }

    void TearDown() override
    {
        while (test::dismissModal())
        {
        }
        main.reset();
        settings.reset();
    }

    // One tick of the main component's animation timer, t ms later.
    void tickAfter (double ms)
    {
        services.millisecondCounter += ms;
        main->timerCallback();
    }

    // Step 3 of workflow 4, the step whose label names the marker key.
    const GuideStep& markerStep() { return main->getGuideOverlay().getWorkflows()[4].steps[3]; }

    // The guide slid fully open in a window of its own, so that clicks reach
    // the overlay as the window system delivers them.
    void openGuideOnTheDesktop()
    {
        main->addToDesktop (0);
        main->setVisible (true);
        main->toggleGuide();
        // 220 ms is a whole slide, so one tick brings the guide to rest.
        tickAfter (220.0);
        ASSERT_FALSE (main->isGuideSliding());
    }

    // A click on the overlay, at a point in its own coordinates.
    void clickOverlay (juce::Point<int> point)
    {
        test::clickThroughPeer (main->getGuideOverlay(), point);
    }

    void clickSection (int id)
    {
        // Section ids start at 1, so id n is target n - 1. The click lands on the centre of its
        // bounds and must select it.
        clickOverlay (main->getGuideOverlay().getCalculatorTargets()[(size_t) id - 1].bounds.getCentre());
        ASSERT_EQ (main->getGuideOverlay().getSelectedTargetId(), id);
    }

    test::TemporaryFolder root { "main-component-test" };
    std::optional<ScopedSettingsFile> settings;
    test::FakeUiServices services;
    std::unique_ptr<MainComponent> main;
};

TEST_F (MainComponentTest, StartsAt1280By860WithItsOwnLookAndHiddenOverlayAndToast)
{
    EXPECT_EQ (main->getBounds(), R (0, 0, 1280, 860));
    EXPECT_NE (dynamic_cast<theme::AppLookAndFeel*> (&main->getLookAndFeel()), nullptr);
    EXPECT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), &main->getLookAndFeel());
    EXPECT_TRUE (main->isOpaque());
    EXPECT_TRUE (main->getWantsKeyboardFocus());

    // The five header buttons all use the shared header look and feel, not the window's own.
    for (auto* button : { &main->getCalculatorModeButton(), &main->getProjectModeButton(), &main->getGuideButton(),
                          &main->getGuideModeTabButton(), &main->getGuideWorkflowsTabButton() })
        EXPECT_EQ (&button->getLookAndFeel(), &theme::getHeaderModeButtonLookAndFeel()) << button->getButtonText();

    EXPECT_TRUE (main->getCalculatorModeButton().isVisible());
    EXPECT_FALSE (main->getGuideModeTabButton().isVisible());
    EXPECT_FALSE (main->getGuideWorkflowsTabButton().isVisible());
    EXPECT_EQ (main->getGuideButton().getButtonText(), "Guide");
    EXPECT_EQ (main->getCalculatorModeButton().findColour (juce::TextButton::buttonColourId), juce::Colour (0xd1247355));
    EXPECT_EQ (main->getProjectModeButton().findColour (juce::ComboBox::outlineColourId), juce::Colour (0x8f2a3533));

    auto& overlay = main->getGuideOverlay();
    EXPECT_EQ (overlay.getParentComponent(), main.get());
    EXPECT_FALSE (overlay.isVisible());
    // The overlay's manual callback is set up when the component is built.
    EXPECT_TRUE ((bool) overlay.onOpenUserManual);
    EXPECT_EQ (main->getSaveToast().getParentComponent(), main.get());
    EXPECT_FALSE (main->getSaveToast().isVisible());
    EXPECT_EQ (main->getMarkerKey(), juce::KeyPress ('m'));
    EXPECT_EQ (markerStep().label, "Press M While Tapping");
}

TEST_F (MainComponentTest, EveryLayoutPushesTheCalculatorSectionsInOverlayCoordinates)
{
    for (const auto& size : { juce::Point<int> (1280, 860), juce::Point<int> (1400, 900) })
    {
        main->setSize (size.x, size.y);
        // Expected bounds come from the layout itself. The overlay sits 100 pixels below the
        // window's top, so each target is moved up by 100.
        const auto expected = computeMainLayout (size.x, size.y).calculatorGuideTargets;
        const auto& targets = main->getGuideOverlay().getCalculatorTargets();

        ASSERT_EQ (targets.size(), 16u);
        for (size_t i = 0; i < 16; ++i)
        {
            EXPECT_EQ (targets[i].id, (int) i + 1);
            EXPECT_EQ (targets[i].bounds, expected[i].translated (0, -100)) << "target " << i + 1;
        }
    }

    // After the loop the size is 1400 x 900. There the first section lies at x 274, y 26 in
    // overlay coordinates, which is y 126 in the window.
    EXPECT_EQ (main->getGuideOverlay().getCalculatorTargets()[0].bounds, R (274, 26, 1102, 38));
}

TEST_F (MainComponentTest, GuideSlidesOpenAndClosedOnTheTimerWithCubicEasing)
{
    main->toggleGuide();
    auto& overlay = main->getGuideOverlay();

    // A toggle shows the overlay and starts the slide and its timer at once.
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_TRUE (main->isGuideOpening());
    EXPECT_TRUE (main->isTimerRunning());
    EXPECT_EQ (main->getTimerInterval(), 16);
    EXPECT_EQ (main->getGuideButton().getButtonText(), "Guide: ON");
    EXPECT_EQ (main->getGuideButton().findColour (juce::TextButton::buttonColourId), juce::Colour (0xd1247355));
    // Zero height at the start of the opening slide, 100 pixels below the top.
    EXPECT_EQ (overlay.getBounds(), R (0, 100, 1280, 0));

    tickAfter (110.0);
    // Cubic ease-out: halfway through the 220 ms slide, 1 - (1 - 0.5)^3 = 0.875, and the opacity
    // follows the same fraction.
    EXPECT_FLOAT_EQ (main->getGuideSlideFraction(), 0.875f);
    EXPECT_FLOAT_EQ (overlay.getOpacity(), 0.875f);
    // The open height is 860 - 100 = 760, and 760 x 0.875 = 665.
    EXPECT_EQ (overlay.getBounds(), R (0, 100, 1280, 665));

    tickAfter (110.0);
    EXPECT_FLOAT_EQ (main->getGuideSlideFraction(), 1.0f);
    EXPECT_EQ (overlay.getBounds(), R (0, 100, 1280, 760));

    // Open with nothing selected, nothing moves: the timer has stopped.
    EXPECT_FALSE (main->isGuideSliding());
    EXPECT_FALSE (main->isTimerRunning());

    // While closing, the button keeps its on text until the overlay is hidden.
    main->toggleGuide();
    EXPECT_TRUE (main->isTimerRunning());
    EXPECT_FALSE (main->isGuideOpening());
    tickAfter (110.0);
    // Closing runs the curve backwards: (1 - 0.5)^3 = 0.125 after half the slide.
    EXPECT_FLOAT_EQ (main->getGuideSlideFraction(), 0.125f);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (main->getGuideButton().getButtonText(), "Guide: ON");

    tickAfter (110.0);
    EXPECT_FLOAT_EQ (main->getGuideSlideFraction(), 0.0f);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (main->isTimerRunning());
    EXPECT_EQ (main->getGuideButton().getButtonText(), "Guide");
    EXPECT_EQ (main->getGuideButton().findColour (juce::TextButton::buttonColourId), juce::Colour (0xd1141a1c));
}

TEST_F (MainComponentTest, TheTimerRunsOnlyWhileTheSlideOrASelectionFrameMoves)
{
    openGuideOnTheDesktop();
    auto& overlay = main->getGuideOverlay();
    EXPECT_FALSE (main->isTimerRunning());

    // A click on a section starts the frame's pulse; it goes on tick after tick.
    clickSection (5);
    EXPECT_TRUE (main->isTimerRunning());
    EXPECT_EQ (main->getTimerInterval(), 16);
    tickAfter (500.0);
    EXPECT_TRUE (main->isTimerRunning());

    // A click on the mode tab clears the selection: the next tick stops.
    clickOverlay (overlay.getTabBounds (0).getCentre());
    ASSERT_EQ (overlay.getSelectedTargetId(), 0);
    tickAfter (16.0);
    EXPECT_FALSE (main->isTimerRunning());

    // The Workflows tab has no frame either, nor has a click beside every section.
    clickSection (2);
    clickOverlay (overlay.getTabBounds (1).getCentre());
    ASSERT_EQ (overlay.getActiveTab(), GuideTab::workflows);
    // Waits until the workflows page has been painted, which is when its close button gets bounds.
    ASSERT_TRUE (test::dispatchUntil ([&] { return ! overlay.getCloseButtonBounds().isEmpty(); })) << "the page is painted";
    tickAfter (16.0);
    EXPECT_FALSE (main->isTimerRunning());
    clickOverlay ({ 2, 2 });
    EXPECT_FALSE (main->isTimerRunning());

    // Back on the sections, the remembered selection pulses again. Switching
    // screens clears it, and a closing slide with a selection ends the timer.
    clickOverlay (overlay.getCloseButtonBounds().getCentre());
    ASSERT_EQ (overlay.getSelectedTargetId(), 2);
    EXPECT_TRUE (main->isTimerRunning());
    main->toggleGuide();
    tickAfter (220.0);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (main->isTimerRunning());
}

TEST_F (MainComponentTest, APulseTickRepaintsOnlyTheFrameAndRestRepaintsNothing)
{
    openGuideOnTheDesktop();
    auto* recorder = new RepaintRecorder (*main);
    main->setCachedComponentImage (recorder);
    recorder->areas.clear(); // installing it asks for one full repaint

    // At rest the timer is stopped, and a tick that came all the same would
    // repaint nothing.
    EXPECT_FALSE (main->isTimerRunning());
    // Five ticks at rest must invalidate nothing.
    for (int tick = 0; tick < 5; ++tick)
        tickAfter (16.0);
    EXPECT_TRUE (recorder->areas.isEmpty()) << recorder->areas[0].toString();

    // With a section selected, every tick repaints the frame's strips only.
    clickSection (5);
    EXPECT_TRUE (main->isTimerRunning());
    juce::RectangleList<int> frame;
    // The frame bands are in overlay coordinates. guideOverlayTop moves them into the component's
    // coordinates, where the recorder's areas are.
    for (const auto& band : main->getGuideOverlay().getSelectionFrameBands())
        frame.add (band.translated (0, guideOverlayTop));

    for (int tick = 0; tick < 5; ++tick)
    {
        SCOPED_TRACE (tick);
        recorder->areas.clear();
        tickAfter (16.0);
        EXPECT_FALSE (recorder->areas.isEmpty());
        // Every invalidated area must lie inside the frame's bands, so a pulse tick never repaints
        // the whole overlay.
        for (const auto& area : recorder->areas)
            EXPECT_TRUE (frame.containsRectangle (area)) << area.toString();
    }

    // The component owns the recorder once it is set with setCachedComponentImage; passing null
    // here deletes it.
    main->setCachedComponentImage (nullptr);
}

TEST_F (MainComponentTest, AClickDuringASlideTurnsItAround)
{
    main->toggleGuide();
    tickAfter (110.0);
    ASSERT_FLOAT_EQ (main->getGuideSlideFraction(), 0.875f);

    // Closing from 0.875 goes on as if (1 - 0.875) x 220 ms had passed.
    main->toggleGuide();
    // A tick with no time passing shows where the reversed slide starts.
    tickAfter (0.0);
    // The close therefore starts at an elapsed fraction of 0.125, and (1 - 0.125)^3 = 0.875^3,
    // about 0.670.
    EXPECT_FLOAT_EQ (main->getGuideSlideFraction(), 0.875f * 0.875f * 0.875f);

    // Reopening while it closes goes on from 1 - (1 - f)^3.
    const auto f = main->getGuideSlideFraction();
    main->toggleGuide();
    EXPECT_TRUE (main->isGuideOpening());
    tickAfter (0.0);
    EXPECT_NEAR (main->getGuideSlideFraction(), 1.0f - std::pow (1.0f - f, 3.0f), 1e-6);

    // Either way the rest of the slide is shorter than 220 ms.
    tickAfter (150.0);
    EXPECT_FLOAT_EQ (main->getGuideSlideFraction(), 1.0f);
}

TEST_F (MainComponentTest, ScreenSwitchAndHeaderTabsDriveTheOverlay)
{
    auto& overlay = main->getGuideOverlay();

    // Hidden, the overlay is not told the screen; it learns it when opened.
    main->getProjectModeButton().onClick();
    EXPECT_EQ (main->getAppMode(), AppMode::project);
    EXPECT_EQ (overlay.getAppMode(), AppMode::calculator);
    EXPECT_EQ (main->getProjectModeButton().findColour (juce::TextButton::buttonColourId), juce::Colour (0xd1247355));
    EXPECT_EQ (main->getCalculatorModeButton().findColour (juce::TextButton::textColourOffId), juce::Colour (0xe6b3bfb7));
    // The guide's mode tab is named after the current screen.
    EXPECT_EQ (main->getGuideModeTabButton().getButtonText(), "Project");

    main->toggleGuide();
    // Opening hands the overlay the current screen and selects that screen's tab.
    EXPECT_EQ (overlay.getAppMode(), AppMode::project);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::project);

    main->getGuideWorkflowsTabButton().onClick();
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::workflows);
    main->getGuideModeTabButton().onClick();
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::project);

    // Switching screens while the guide is open also moves the overlay to that screen's tab. On
    // the Calculator the mode tab button is not visible.
    main->getCalculatorModeButton().onClick();
    EXPECT_EQ (main->getAppMode(), AppMode::calculator);
    EXPECT_EQ (overlay.getAppMode(), AppMode::calculator);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator);
    EXPECT_FALSE (main->getGuideModeTabButton().isVisible());

    // The same screen again changes nothing, not even the overlay's tab.
    main->getGuideWorkflowsTabButton().onClick();
    main->getCalculatorModeButton().onClick();
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::workflows);
}

TEST_F (MainComponentTest, MarkerKeyIsFoldedStoredAndNamedInTheGuideAndTheTapHelp)
{
    struct Case
    {
        int keyCode;
        int stored;
        juce::String name;
    };
    // Each key is set with shift and a text character, neither of which may be stored. Codes are
    // folded to lower case, 0 and negative codes fall back to 'm', and F5 is kept and named by its
    // own description.
    for (const auto& c : { Case { 'Q', 'q', "Q" }, Case { 'k', 'k', "K" }, Case { 0, 'm', "M" }, Case { -5, 'm', "M" },
                           Case { juce::KeyPress::F5Key, juce::KeyPress::F5Key, juce::KeyPress (juce::KeyPress::F5Key).getTextDescription() } })
    {
        main->setMarkerKey (juce::KeyPress (c.keyCode, juce::ModifierKeys::shiftModifier, 'x'));
        EXPECT_EQ (main->getMarkerKey(), juce::KeyPress (c.stored, juce::ModifierKeys(), 0)) << c.keyCode;
        EXPECT_EQ (settings->getFile().getIntValue (settingsKeys::markerKeyCode), c.stored) << c.keyCode;
        // The setting is written to the file at once, so nothing is left pending.
        EXPECT_FALSE (settings->getFile().needsToBeSaved());
        EXPECT_EQ (markerStep().label, "Press " + c.name + " While Tapping") << c.keyCode;
        // The input-mode help tooltip names the key as well.
        EXPECT_TRUE (main->getInputModeInfoButton().getTooltip().contains ("\n\nPress " + c.name + " while tapping to begin"))
            << c.keyCode;
    }

    // The stored key is the one a new window starts with.
    main->setMarkerKey (juce::KeyPress ('Z'));
    // Another component, built with the default constructor, reads the key from the same settings.
    MainComponent another;
    EXPECT_EQ (another.getMarkerKey(), juce::KeyPress ('z'));
}

TEST_F (MainComponentTest, UserManualOpensInTheBrowserOrSaysWhyNot)
{
    auto& overlay = main->getGuideOverlay();
    overlay.setActiveTab (GuideTab::workflows);

    // The fake browser opens the link, so no message box is shown.
    overlay.onOpenUserManual();
    const auto* opened = services.last (Kind::browser);
    ASSERT_NE (opened, nullptr);
    // The link that reaches the browser is the one from getUserManualUrl, over https.
    EXPECT_EQ (opened->url.toString (false), MainComponent::getUserManualUrl().toString (false));
    EXPECT_TRUE (opened->url.toString (false).startsWith ("https://"));
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    // Makes the fake browser fail, so the component falls back to a warning box.
    services.browserOpens = false;
    overlay.onOpenUserManual();
    const auto* alert = services.last (Kind::messageBox);
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->title, "Help");
    EXPECT_EQ (alert->text, "The online user manual could not be opened in the default browser.");
    EXPECT_EQ (alert->icon, juce::MessageBoxIconType::WarningIcon);
    // The failure leaves the guide on the tab it was on.
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::workflows);
}

TEST_F (MainComponentTest, PreferencesOpenFromTheShortcutAndHandBackTheMarkerKey)
{
    // Without the command modifier the comma is not handled, and nothing opens.
    EXPECT_FALSE (main->keyPressed (juce::KeyPress (',')));
    EXPECT_EQ (currentModal(), nullptr);

    EXPECT_TRUE (main->keyPressed (juce::KeyPress (',', juce::ModifierKeys::commandModifier, 0)));
    auto* dialog = dynamic_cast<juce::DialogWindow*> (currentModal());
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "Preferences");
    EXPECT_EQ (dialog->getBackgroundColour(), theme::windowBackground);
    EXPECT_TRUE (dialog->isUsingNativeTitleBar());
    EXPECT_FALSE (dialog->isResizable());

    // The dialog's content is the drag-to-DAW preferences component.
    auto* prefs = dynamic_cast<DragToDawPreferencesComponent*> (dialog->getContentComponent());
    ASSERT_NE (prefs, nullptr);
    // The dialog starts with the current marker key.
    EXPECT_EQ (prefs->getMarkerKey(), juce::KeyPress ('m'));

    // The window holds the content at its designed size, whatever the
    // framework's launcher reserved for a title bar of its own.
    ASSERT_TRUE (test::dispatchPending());
    EXPECT_EQ (prefs->getBounds(), R (0, 0, 420, 270));
    EXPECT_EQ (dialog->getWidth(), 420);
    EXPECT_EQ (dialog->getHeight(), 270);

    // "Change" listens for the next key, which comes back through setMarkerKey.
    auto* change = [&]() -> juce::Button* {
        for (auto* child : prefs->getChildren())
            if (auto* b = dynamic_cast<juce::TextButton*> (child); b != nullptr && b->getButtonText() == "Change")
                return b;
        return nullptr;
    }();
    ASSERT_NE (change, nullptr);
    change->onClick();
    ASSERT_TRUE (prefs->isListening());
    prefs->keyPressed (juce::KeyPress ('T'));
    // The key comes back folded to lower case, and the guide's step is renamed at once.
    EXPECT_EQ (main->getMarkerKey(), juce::KeyPress ('t'));
    EXPECT_EQ (markerStep().label, "Press T While Tapping");

    EXPECT_TRUE (test::dismissModal());
}

TEST_F (MainComponentTest, TheBackgroundKeptAsAnImageFollowsTheScreenAndTheSize)
{
    auto snapshot = [] (MainComponent& c) { return c.createComponentSnapshot (c.getLocalBounds()); };
    // Counts the pixels that differ at all, with no tolerance.
    auto differingPixels = [] (const juce::Image& a, const juce::Image& b) {
        int n = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
        return n;
    };

    // Painted once on the Calculator, then switched, then resized: each paint
    // must look like that of a window that started out that way.
    snapshot (*main);
    // The snapshot just above only makes main paint, and keep its background, on the Calculator
    // first. This second component on the same fake services is set to Project before it ever
    // paints.
    MainComponent fresh (services);
    fresh.setAppMode (AppMode::project);

    main->setAppMode (AppMode::project);
    EXPECT_EQ (differingPixels (snapshot (*main), snapshot (fresh)), 0) << "the title's superscript takes the screen's colour";

    main->setSize (1400, 900);
    fresh.setSize (1400, 900);
    // After the resize both repaint at the new size and must still match pixel for pixel.
    EXPECT_EQ (differingPixels (snapshot (*main), snapshot (fresh)), 0);
}

TEST_F (MainComponentTest, SavedToastIsCentredInTheWindow)
{
    main->setSize (1400, 900);
    main->showSaveToast();
    EXPECT_TRUE (main->getSaveToast().isVisible());
    // Centred: (1400 - 128) / 2 = 636 and (900 - 46) / 2 = 427, for a 128 x 46 toast.
    EXPECT_EQ (main->getSaveToast().getBounds(), R (636, 427, 128, 46));
}
} // namespace
} // namespace vellumar
