#include "app/Settings.h"
#include "ui/calculator/MainComponent.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/PeerInput.h"
#include "support/PlainWindow.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using Mods = juce::ModifierKeys;

// Tap keys in the main component on the display, pressed through the window's
// peer as the window system delivers them: to the focused component, whose
// key listeners see them first.
class TapKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ignoreX11Errors();
        root.deleteRecursively();
        ASSERT_TRUE (root.createDirectory());
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        services.millisecondCounter = 10000.0;
    }

    void TearDown() override
    {
        main.reset();
        window.removeFromDesktop();
        settings.reset();
        root.deleteRecursively();
    }

    void show()
    {
        main = std::make_unique<MainComponent> (services);
        ASSERT_TRUE (test::showInPlainWindow (window, *main));
        pump();
    }

    void enterTapTempo()
    {
        test::clickThroughPeer (main->getTapTempoModeButton(), main->getTapTempoModeButton().getLocalBounds().getCentre());
        pump();
        ASSERT_TRUE (selected().isTapTempoMode);
    }

    void pump() { ASSERT_TRUE (test::dispatchPending()); }

    bool press (const juce::KeyPress& key) { return test::pressKeyThroughPeer (window, key); }
    bool pressAt (double t, const juce::KeyPress& key)
    {
        services.millisecondCounter = t;
        return press (key);
    }

    static juce::KeyPress space() { return juce::KeyPress (juce::KeyPress::spaceKey, {}, ' '); }
    static juce::KeyPress letter (juce::juce_wchar c, Mods mods = {}) { return juce::KeyPress ((int) c, mods, c); }

    const SegmentData& selected() { return *main->getAppState().getSelectedSegment(); }
    int segments() { return (int) main->getAppState().getSegments().size(); }

    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("vellumar-tap-keys-test-" + juce::String (juce::Random::getSystemRandom().nextInt()));
    std::optional<ScopedSettingsFile> settings;
    test::FakeUiServices services;
    juce::Component window;
    std::unique_ptr<MainComponent> main;
};

TEST_F (TapKeysTest, SpaceTapsUnlessATextFieldHasTheFocus)
{
    show();

    // Timecode input: Space is not a tap and is left to others.
    EXPECT_FALSE (pressAt (10000, space()));
    EXPECT_FALSE (main->getTapRecorder().getTracker().hasTaps());

    enterTapTempo();
    EXPECT_TRUE (main->hasKeyboardFocus (false)) << "the Tap Tempo button hands the keys to the window";
    EXPECT_TRUE (pressAt (10000, space()));
    EXPECT_TRUE (pressAt (10500, space()));
    pump();
    EXPECT_EQ (selected().tempo, 120.0);

    // In a text field Space belongs to the field, even in Tap Tempo input.
    auto& tempo = main->getTempoEditor();
    test::clickThroughPeer (tempo, tempo.getLocalBounds().getCentre());
    ASSERT_TRUE (tempo.hasKeyboardFocus (true));
    pressAt (11000, space());
    pump();
    EXPECT_EQ (main->getTapRecorder().getTracker().getTapCount(), 2);

    // On the Project screen Space does nothing here.
    main->setAppMode (AppMode::project);
    main->grabKeyboardFocus();
    EXPECT_FALSE (pressAt (11200, space()));
    EXPECT_EQ (main->getTapRecorder().getTracker().getTapCount(), 2);
}

TEST_F (TapKeysTest, TheMarkerKeyReachesTheWindowWhicheverChildHasTheFocus)
{
    show();
    enterTapTempo();
    pressAt (10000, space());
    pressAt (10500, space());

    // A focused field's key listener sees the marker before the field, which
    // would take the letter (and drop it).
    auto& tempo = main->getTempoEditor();
    test::clickThroughPeer (tempo, tempo.getLocalBounds().getCentre());
    ASSERT_TRUE (tempo.hasKeyboardFocus (true));
    const auto tempoText = tempo.getText();

    EXPECT_TRUE (pressAt (10600, letter ('m')));
    pump();
    EXPECT_EQ (main->getTapStatusLabel().getText(), "Segment recorded");
    EXPECT_EQ (tempo.getText(), tempoText);

    main->grabKeyboardFocus();
    pressAt (11000, space());
    pump();
    EXPECT_EQ (segments(), 2);
    EXPECT_EQ (selected().name, "Segment 2");
}

TEST_F (TapKeysTest, AStoredCapitalMIsTheSmallMAndAHeldMarkerSplitsAtTheTap)
{
    getSettings().setValue (settingsKeys::markerKeyCode, 77);
    show();
    EXPECT_EQ (main->getMarkerKey().getKeyCode(), 109);
    enterTapTempo();

    pressAt (10000, space());
    services.keysDown.insert ('M'); // as X11 may report the held letter
    pressAt (10400, space());
    services.keysDown.clear();
    pump();

    EXPECT_TRUE (main->getTapRecorder().isNewSegmentPending());
    EXPECT_DOUBLE_EQ (selected().durationSeconds, 0.4);

    // The auto-repeat of the key still held adds nothing: no second split.
    for (double t : { 10430.0, 10460.0, 10490.0 })
        EXPECT_TRUE (pressAt (t, letter ('m')));
    pressAt (10800, space());
    pressAt (11100, space());
    pump();
    EXPECT_EQ (segments(), 2);
    EXPECT_DOUBLE_EQ (selected().durationSeconds, 0.3);
}
} // namespace
} // namespace vellumar
