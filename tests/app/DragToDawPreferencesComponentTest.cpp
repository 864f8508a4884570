/*
 * Tests the Drag to DAW preferences panel against a temporary settings file: its ten child
 * controls and their layout, how the toggles read and write the three export keys, capturing a
 * marker key, which keys are refused, key names, and painting. The fixture opens a scoped settings
 * file on a fresh path for each test. makeWindow passes a starting marker key and a callback that
 * records each accepted key. Clicks are delivered through the message loop, so each click helper
 * waits until the button has handled it.
 */
#include "app/DragToDawPreferencesComponent.h"
#include "app/Settings.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using Prefs = DragToDawPreferencesComponent;

// The window's controls, in the order they are added.
struct Controls
{
    // Binds references by child index. A reference dynamic_cast throws std::bad_cast if the
    // panel's child order no longer matches these types.
    explicit Controls (Prefs& p)
        : title (label (p, 0)), description (label (p, 1)),
          tempoMap (toggle (p, 2)), meterMap (toggle (p, 3)), markers (toggle (p, 4)),
          tapTempo (label (p, 5)), markerKeyCaption (label (p, 6)), markerKeyValue (label (p, 7)),
          change (dynamic_cast<juce::TextButton&> (*p.getChildComponent (8))), status (label (p, 9))
    {
    }

    static juce::Label& label (Prefs& p, int i) { return dynamic_cast<juce::Label&> (*p.getChildComponent (i)); }
    static juce::ToggleButton& toggle (Prefs& p, int i) { return dynamic_cast<juce::ToggleButton&> (*p.getChildComponent (i)); }

    juce::Label& title;
    juce::Label& description;
    juce::ToggleButton& tempoMap;
    juce::ToggleButton& meterMap;
    juce::ToggleButton& markers;
    juce::Label& tapTempo;
    juce::Label& markerKeyCaption;
    juce::Label& markerKeyValue;
    juce::TextButton& change;
    juce::Label& status;
};

// triggerClick only posts the click: wait until the button has handled it.
void click (juce::Button& button)
{
    // A local listener attached for this one click only, so it sees just the click triggered here.
    struct Waiter : juce::Button::Listener
    {
        bool clicked = false;
        void buttonClicked (juce::Button*) override { clicked = true; }
    } waiter;
    button.addListener (&waiter);
    button.triggerClick();
    // dispatchUntil returning false, because the click never arrived, fails the expectation.
    EXPECT_TRUE (test::dispatchUntil ([&] { return waiter.clicked; }));
    // The listener is removed before the waiter goes out of scope, so the button keeps no pointer
    // to a destroyed object.
    button.removeListener (&waiter);
}

class PreferencesTest : public ::testing::Test
{
protected:
    test::TemporaryFolder root { "preferences" };
    juce::File file = root.getChildFile ("Vellumar.settings");
    // Held in an optional so that SetUp, TearDown and the tests themselves can open and close the
    // settings file at chosen points.
    std::optional<ScopedSettingsFile> settings;
    // The keys handed to the panel's callback, in the order they were accepted.
    juce::Array<juce::KeyPress> reported;

    void SetUp() override { settings.emplace (file); }
    void TearDown() override { settings.reset(); }

    // The starting key defaults to 'm'. Tests pass another code to check the initial label.
    std::unique_ptr<Prefs> makeWindow (int markerKeyCode = 'm')
    {
        return std::make_unique<Prefs> (juce::KeyPress (markerKeyCode),
                                        [this] (const juce::KeyPress& key) { reported.add (key); });
    }

    // Reads the file's VALUE elements back into name/value pairs, so assertions see what reached
    // disk. A missing or unparsable file gives an empty set.
    juce::StringPairArray onDisk() const
    {
        juce::StringPairArray values;
        if (auto xml = juce::parseXML (file))
            for (auto* e : xml->getChildWithTagNameIterator ("VALUE"))
                values.set (e->getStringAttribute ("name"), e->getStringAttribute ("val"));
        return values;
    }
};

TEST_F (PreferencesTest, BuildsItsControlsAndLayout)
{
    auto window = makeWindow();
    Controls c (*window);

    EXPECT_EQ (window->getWidth(), 420);
    EXPECT_EQ (window->getHeight(), 270);
    EXPECT_TRUE (window->getWantsKeyboardFocus());
    // Ten children, which the Controls indices 0 to 9 depend on.
    EXPECT_EQ (window->getNumChildComponents(), 10);

    EXPECT_EQ (c.title.getText(), "Drag to DAW Export");
    EXPECT_EQ (c.tempoMap.getButtonText(), "Export Tempo Map");
    EXPECT_EQ (c.meterMap.getButtonText(), "Export Meter Map");
    EXPECT_EQ (c.markers.getButtonText(), "Export Markers");
    EXPECT_EQ (c.tapTempo.getText(), "Tap Tempo");
    EXPECT_EQ (c.markerKeyCaption.getText(), "Marker Key");
    EXPECT_EQ (c.markerKeyValue.getText(), "M");
    EXPECT_EQ (c.change.getButtonText(), "Change");
    EXPECT_TRUE (c.status.getText().isEmpty());

    EXPECT_TRUE (c.title.getFont().isBold());
    EXPECT_FLOAT_EQ (c.title.getFont().getHeight(), 17.0f);
    EXPECT_FALSE (c.description.getFont().isBold());
    EXPECT_EQ (c.markerKeyValue.getFont().getTypefaceName(), juce::String ("JetBrains Mono"));
    EXPECT_EQ (c.markerKeyValue.findColour (juce::Label::backgroundColourId), theme::fieldBackground);
    EXPECT_EQ (c.tempoMap.findColour (juce::ToggleButton::tickColourId), theme::accent);
    EXPECT_EQ (c.change.findColour (juce::ComboBox::outlineColourId), theme::outline);

    // Rows stack at x 18 with width 384, which is 420 - 2 × 18. The key row splits into a caption
    // of 96, a value of 72 at x 114, and Change at x 196, leaving a 10 px gap after the value.
    const std::pair<juce::Component*, juce::Rectangle<int>> layout[] = {
        { &c.title, { 18, 16, 384, 24 } },      { &c.description, { 18, 40, 384, 34 } },
        { &c.tempoMap, { 18, 82, 384, 26 } },   { &c.meterMap, { 18, 108, 384, 26 } },
        { &c.markers, { 18, 134, 384, 26 } },   { &c.tapTempo, { 18, 178, 384, 24 } },
        { &c.markerKeyCaption, { 18, 202, 96, 30 } }, { &c.markerKeyValue, { 114, 202, 72, 30 } },
        { &c.change, { 196, 202, 92, 30 } },    { &c.status, { 18, 232, 384, 22 } },
    };
    for (const auto& [component, bounds] : layout)
        EXPECT_EQ (component->getBounds(), bounds) << component->getBounds().toString();

    // A tiny window squeezes rows instead of giving them negative sizes.
    window->setSize (30, 20);
    // A width of 30 is less than the two 18 px margins, so the width and height clamp to 0 instead
    // of going negative.
    EXPECT_EQ (c.title.getBounds(), juce::Rectangle<int> (18, 16, 0, 0));
}

TEST_F (PreferencesTest, TogglesStartFromTheSettingsAndEachClickWritesAllThreeKeys)
{
    auto window = makeWindow();
    Controls c (*window);
    // With no settings file, the tempo and meter maps start on and markers start off.
    EXPECT_TRUE (c.tempoMap.getToggleState());
    EXPECT_TRUE (c.meterMap.getToggleState());
    EXPECT_FALSE (c.markers.getToggleState());
    EXPECT_FALSE (file.exists()) << "opening the window writes nothing";

    click (c.meterMap);
    auto values = onDisk();
    // A single click writes all three keys as "1" or "0", not only the key that changed.
    EXPECT_EQ (values.size(), 3);
    EXPECT_EQ (values[settingsKeys::exportTempoMap], "1");
    EXPECT_EQ (values[settingsKeys::exportMeterMap], "0");
    EXPECT_EQ (values[settingsKeys::exportMarkers], "0");

    click (c.markers);
    values = onDisk();
    EXPECT_EQ (values[settingsKeys::exportMeterMap], "0");
    EXPECT_EQ (values[settingsKeys::exportMarkers], "1");

    // Closing writes nothing; the next window shows the stored states.
    window.reset();
    // Reopening the settings file makes the next window read the stored values back from disk.
    settings.reset();
    settings.emplace (file);
    auto next = makeWindow();
    Controls n (*next);
    EXPECT_TRUE (n.tempoMap.getToggleState());
    EXPECT_FALSE (n.meterMap.getToggleState());
    EXPECT_TRUE (n.markers.getToggleState());
}

TEST_F (PreferencesTest, KeysAreOnlyTakenWhileListening)
{
    auto window = makeWindow();
    Controls c (*window);

    // Outside capture, keys are not consumed: keyPressed returns false, the marker key stays 'm',
    // and the callback is not called.
    EXPECT_FALSE (window->keyPressed (juce::KeyPress ('q')));
    EXPECT_FALSE (window->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (window->getMarkerKey().getKeyCode(), 'm');
    EXPECT_TRUE (reported.isEmpty());

    // Change starts listening: the value shows "...", the button reads Listening, and the status
    // asks for a key.
    click (c.change);
    EXPECT_TRUE (window->isListening());
    EXPECT_EQ (c.markerKeyValue.getText(), "...");
    EXPECT_EQ (c.change.getButtonText(), "Listening");
    EXPECT_EQ (c.status.getText(), "Press a key...");

    // Shift+A: stored as the small letter, without modifiers or text character.
    EXPECT_TRUE (window->keyPressed (juce::KeyPress ('A', juce::ModifierKeys::shiftModifier, 'A')));
    // Accepting a key ends listening and restores the value, button and status labels.
    EXPECT_FALSE (window->isListening());
    EXPECT_EQ (c.markerKeyValue.getText(), "A");
    EXPECT_EQ (c.change.getButtonText(), "Change");
    EXPECT_TRUE (c.status.getText().isEmpty());
    ASSERT_EQ (reported.size(), 1);
    // The shifted capital is stored as code 'a' with no modifiers and no text character, so the
    // stored key does not depend on Shift.
    EXPECT_EQ (reported[0].getKeyCode(), 'a');
    EXPECT_EQ (reported[0].getModifiers(), juce::ModifierKeys());
    EXPECT_EQ (reported[0].getTextCharacter(), 0);
    EXPECT_EQ (window->getMarkerKey(), reported[0]);
}

TEST_F (PreferencesTest, ReservedKeysAreRefusedAndCaptureGoesOn)
{
    using K = juce::KeyPress;
    const juce::ModifierKeys none;
    // These are refused: space, Escape, the left and right arrows, function keys up to F35, Ctrl
    // or Alt combinations, and a key with no code but a text character.
    const juce::KeyPress reserved[] = {
        K (K::spaceKey), K (K::escapeKey), K (K::leftKey), K (K::rightKey), K (K::F1Key), K (K::F12Key),
        K (K::F35Key), K ('A', juce::ModifierKeys::ctrlModifier, 0), K ('A', juce::ModifierKeys::altModifier, 0),
        K ('5', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 0), K (0, none, 'x'),
    };
    for (const auto& key : reserved)
        EXPECT_TRUE (Prefs::isReservedMarkerKey (key)) << key.getTextDescription();

    // These are allowed: the up and down arrows, digits, Tab, Return, Home, plain letters and a
    // letter with Shift only.
    const juce::KeyPress allowed[] = {
        K (K::upKey), K (K::downKey), K ('5'), K (K::tabKey), K (K::returnKey), K ('m'),
        K ('A', juce::ModifierKeys::shiftModifier, 'A'), K (K::homeKey),
    };
    for (const auto& key : allowed)
        EXPECT_FALSE (Prefs::isReservedMarkerKey (key)) << key.getTextDescription();

    auto window = makeWindow();
    Controls c (*window);
    click (c.change);

    // A refused key is still consumed, but listening stays on, the value stays "...", and nothing
    // is reported.
    EXPECT_TRUE (window->keyPressed (K (K::spaceKey)));
    EXPECT_TRUE (window->isListening());
    EXPECT_EQ (c.status.getText(), "That key is reserved.");
    EXPECT_EQ (c.status.findColour (juce::Label::textColourId), theme::warning);
    EXPECT_EQ (c.markerKeyValue.getText(), "...");
    EXPECT_TRUE (reported.isEmpty());

    // A new capture keeps the warning colour until a key is accepted.
    click (c.change);
    EXPECT_EQ (c.status.getText(), "Press a key...");
    EXPECT_EQ (c.status.findColour (juce::Label::textColourId), theme::warning);

    // Accepting a key switches the status back to the muted colour and shows the key's name, here
    // "cursor up".
    EXPECT_TRUE (window->keyPressed (K (K::upKey)));
    EXPECT_EQ (c.status.findColour (juce::Label::textColourId), theme::textMuted);
    EXPECT_EQ (c.markerKeyValue.getText(), "cursor up");
    ASSERT_EQ (reported.size(), 1);
    EXPECT_EQ (reported[0].getKeyCode(), K::upKey);
}

TEST_F (PreferencesTest, MarkerKeyNames)
{
    // Letters of either case show in upper case, other keys show their descriptive names, and code
    // 0 falls back to "M".
    const std::pair<int, const char*> names[] = {
        { 'm', "M" }, { 'M', "M" }, { 'a', "A" }, { 'Z', "Z" }, { '5', "5" },
        { juce::KeyPress::returnKey, "return" }, { juce::KeyPress::tabKey, "tab" },
        { juce::KeyPress::downKey, "cursor down" }, { 0, "M" },
    };
    for (const auto& [code, name] : names)
        EXPECT_EQ (Prefs::describeMarkerKey (code), juce::String (name)) << code;

    // The box shows the name of the key it was opened with.
    auto window = makeWindow ('Q');
    // The key passed to the constructor, 'Q', sets the value label before any capture.
    EXPECT_EQ (Controls (*window).markerKeyValue.getText(), "Q");
}

TEST_F (PreferencesTest, PaintsOnTheWindowBackgroundWithTheFrameworksLook)
{
    theme::EmbeddedFonts fonts;
    auto window = makeWindow();
    // The snapshot is taken at scale 1, so pixel positions match the layout coordinates checked
    // above.
    const auto image = window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f);

    EXPECT_EQ (image.getPixelAt (3, 3), theme::windowBackground);
    EXPECT_EQ (image.getPixelAt (410, 260), theme::windowBackground);
    // Inside the key box, away from its letter: the field colour.
    EXPECT_EQ (image.getPixelAt (118, 217), theme::fieldBackground);

    // Counts pixels whose green channel is above 150, which separates light text from the dark
    // background.
    auto bright = [&image] (juce::Rectangle<int> area) {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += image.getPixelAt (x, y).getGreen() > 150 ? 1 : 0;
        return n;
    };

    EXPECT_GT (bright ({ 18, 16, 200, 24 }), 100);  // the title
    EXPECT_GT (bright ({ 140, 206, 24, 22 }), 10);  // the letter in the key box
    EXPECT_EQ (bright ({ 18, 160, 384, 18 }), 0);   // the gap above "Tap Tempo"
}
} // namespace
} // namespace vellumar
