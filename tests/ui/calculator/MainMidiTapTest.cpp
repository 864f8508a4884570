/*
 * Drives the MIDI tap input of MainComponent through the fixture's fake services. Tests set the
 * devices on offer and write settings, then call restart() so a new window reads them at
 * construction. The fake reports which input is open, its callback, how many inputs were closed
 * and the clock value. Messages are handed to the callback on a separate thread, and their effects
 * only show after the message loop runs, so each send is followed by pump() or dispatchUntil.
 */
#include "MainComponentFixture.h"

#include "support/MessageLoop.h"
#include "theme/AppLookAndFeel.h"
#include "theme/HeaderModeButtonLookAndFeel.h"

#include <gtest/gtest.h>

#include <thread>

namespace vellumar
{
namespace
{
const juce::MidiDeviceInfo keyboard { "Keyboard", "hw:1,0" };
const juce::MidiDeviceInfo padKit { "Pad Kit", "hw:2,0" };
const juce::MidiDeviceInfo footSwitch { "Foot Switch", "hw:4,0" };

// MIDI tap through the fake provider: devices, the stored choice and the
// learned binding in the test's settings file, and messages sent from a
// thread of their own as the MIDI input thread sends them.
class MainMidiTapTest : public test::MainComponentFixture
{
protected:
    // A new window over the devices and settings as they are now.
    void restart()
    {
        // The old window goes first, so its input is closed before the new one opens the stored
        // device.
        main.reset();
        main = std::make_unique<MainComponent> (services);
        main->setSize (1400, 900);
    }

    void enterTapTempo()
    {
        // Calls the handler directly, and pump() lets any posted work finish.
        main->getTapTempoModeButton().onClick();
        pump();
    }

    // A synchronous notification runs the combo's change handler before choose returns.
    void choose (int itemId) { main->getMidiInputCombo().setSelectedId (itemId, juce::sendNotificationSync); }

    // Handed over on another thread; arrives once the message loop runs.
    void sendFromMidiThread (const juce::MidiMessage& message)
    {
        // A failed ASSERT here returns only from this helper, not from the test.
        ASSERT_NE (services.midiCallback, nullptr) << "no MIDI input open";
        auto* callback = services.midiCallback;
        // The thread copies the pointer and the message, and join waits only for the handover. The
        // handling itself waits for the message loop.
        std::thread midiThread ([callback, message] { callback->handleIncomingMidiMessage (nullptr, message); });
        midiThread.join();
    }

    juce::StringArray comboItems()
    {
        juce::StringArray items;
        auto& combo = main->getMidiInputCombo();
        for (int i = 0; i < combo.getNumItems(); ++i)
            items.add (combo.getItemText (i) + "=" + juce::String (combo.getItemId (i)));
        return items;
    }

    juce::String midiLabel() { return main->getMidiTapStatusLabel().getText(); }
    int taps() { return main->getTapRecorder().getTracker().getTapCount(); }
};

TEST_F (MainMidiTapTest, TheStoredDeviceOpensAtStartOrShowsAsMissing)
{
    writeMidiTapSettings ({ padKit.identifier, padKit.name, { MidiTapType::note, 10, 36 } });
    services.midiDevices = { keyboard, padKit };
    restart();

    // Id 1 is always the empty choice and the devices follow from 2 in list order.
    EXPECT_EQ (comboItems(), juce::StringArray ({ "No MIDI Input=1", "Keyboard=2", "Pad Kit=3" }));
    EXPECT_EQ (main->getMidiInputCombo().getSelectedId(), 3);
    EXPECT_TRUE (main->isMidiTapInputOpen());
    EXPECT_EQ (services.openMidiIdentifier, padKit.identifier);
    EXPECT_EQ (midiLabel(), "MIDI Tap: CH 10 Note 36");
    EXPECT_EQ (main->getMidiLearnButton().getButtonText(), "Learn");

    // Unplugged before the next start.
    services.midiDevices = { keyboard };
    restart();
    // The missing device keeps id 3 and stays selected, but nothing is opened.
    EXPECT_EQ (comboItems(), juce::StringArray ({ "No MIDI Input=1", "Keyboard=2", "Missing: Pad Kit=3" }));
    EXPECT_EQ (main->getMidiInputCombo().getSelectedId(), 3);
    EXPECT_FALSE (main->isMidiTapInputOpen());
    EXPECT_EQ (midiLabel(), "MIDI Tap: Device missing");
}

TEST_F (MainMidiTapTest, ChoicesNameTheDevicesTheBoxShowedEvenAfterAHotPlug)
{
    writeMidiTapSettings ({ "hw:9,0", "Old Pads", {} });
    services.midiDevices = { keyboard, padKit };
    restart();
    ASSERT_EQ (comboItems(), juce::StringArray ({ "No MIDI Input=1", "Keyboard=2", "Pad Kit=3", "Missing: Old Pads=4" }));

    // A device is plugged in ahead of the others while the box stays as it was.
    services.midiDevices = { footSwitch, keyboard, padKit };

    choose (4);
    EXPECT_EQ (readMidiTapSettings().midiInputIdentifier, "hw:9,0") << "\"Missing: \" changes nothing";
    EXPECT_FALSE (main->isMidiTapInputOpen());
    EXPECT_EQ (midiLabel(), "MIDI Tap: Device missing");

    choose (2);
    // Choosing a new device stores it with an empty binding.
    EXPECT_EQ (readMidiTapSettings(), (MidiTapSettings { keyboard.identifier, keyboard.name, {} }));
    EXPECT_EQ (services.openMidiIdentifier, keyboard.identifier);
    EXPECT_EQ (midiLabel(), "MIDI Tap: Not learned");
    // Filled anew: the missing device is gone, the new one listed.
    EXPECT_EQ (comboItems(), juce::StringArray ({ "No MIDI Input=1", "Foot Switch=2", "Keyboard=3", "Pad Kit=4" }));
    // After the refill, Keyboard moves to id 3 behind Foot Switch.
    EXPECT_EQ (main->getMidiInputCombo().getSelectedId(), 3);

    const auto closedBefore = services.midiInputsClosed;
    choose (1);
    // No input: the identifier is cleared and exactly one input is closed.
    EXPECT_EQ (readMidiTapSettings().midiInputIdentifier, "");
    EXPECT_FALSE (main->isMidiTapInputOpen());
    EXPECT_EQ (services.midiInputsClosed, closedBefore + 1);
    EXPECT_EQ (midiLabel(), "MIDI Tap: Not learned");
}

TEST_F (MainMidiTapTest, LearnThenTapFromTheMidiThread)
{
    services.midiDevices = { padKit };
    restart();
    enterTapTempo();
    auto& learn = main->getMidiLearnButton();
    EXPECT_FALSE (learn.isEnabled()) << "nothing to learn from without an open input";

    // With only the pad kit on offer, id 2 is that device.
    choose (2);
    ASSERT_TRUE (main->isMidiTapInputOpen());
    EXPECT_TRUE (learn.isEnabled());

    learn.onClick();
    // A second click in a row still leaves the button learning.
    learn.onClick();
    EXPECT_EQ (learn.getButtonText(), "Learning");
    EXPECT_EQ (midiLabel(), "MIDI Tap: Waiting...");

    // A release is not learned; the next note-on is, on whatever channel.
    sendFromMidiThread (juce::MidiMessage::noteOff (3, 40));
    pump();
    EXPECT_EQ (learn.getButtonText(), "Learning");
    sendFromMidiThread (juce::MidiMessage::noteOn (3, 40, (juce::uint8) 90));
    // Runs the message loop until the learned binding has come back from the MIDI thread.
    ASSERT_TRUE (test::dispatchUntil ([&] { return learn.getButtonText() == "Learn"; }));
    EXPECT_EQ (main->getMidiTapBinding(), (MidiTapBinding { MidiTapType::note, 3, 40 }));
    EXPECT_EQ (midiLabel(), "MIDI Tap: CH 3 Note 40");
    EXPECT_EQ (readMidiTapSettings().binding, main->getMidiTapBinding());
    EXPECT_EQ (taps(), 0) << "the learned message is no tap";

    // Taps are timed when the message thread handles them.
    services.millisecondCounter = 20000;
    sendFromMidiThread (juce::MidiMessage::noteOn (3, 40, (juce::uint8) 100));
    ASSERT_TRUE (test::dispatchUntil ([&] { return taps() == 1; }));

    // A velocity-0 note-on, another channel, and a controller with the same number: none of these
    // match the note binding.
    for (const auto& other : { juce::MidiMessage::noteOn (3, 40, (juce::uint8) 0), juce::MidiMessage::noteOn (4, 40, (juce::uint8) 100),
                               juce::MidiMessage::controllerEvent (3, 40, 127) })
        sendFromMidiThread (other);
    pump();
    EXPECT_EQ (taps(), 1);

    services.millisecondCounter = 20500;
    // Even velocity 1 counts as a tap.
    sendFromMidiThread (juce::MidiMessage::noteOn (3, 40, (juce::uint8) 1));
    ASSERT_TRUE (test::dispatchUntil ([&] { return taps() == 2; }));
    EXPECT_EQ (main->getTapStatusLabel().getText(), "Taps 2  |  120.0 BPM  |  0.500 s");

    // A controller learned at value 0 taps at value 0.
    learn.onClick();
    sendFromMidiThread (juce::MidiMessage::controllerEvent (16, 64, 0));
    // Waits until the binding is no longer a note.
    ASSERT_TRUE (test::dispatchUntil ([&] { return ! main->getMidiTapBinding().describeMidiTapBinding().contains ("Note"); }));
    EXPECT_EQ (midiLabel(), "MIDI Tap: CH 16 CC 64");
    services.millisecondCounter = 21000;
    sendFromMidiThread (juce::MidiMessage::controllerEvent (16, 64, 0));
    ASSERT_TRUE (test::dispatchUntil ([&] { return taps() == 3; }));
}

TEST_F (MainMidiTapTest, AMessageStillQueuedWhenTheWindowGoesIsDropped)
{
    writeMidiTapSettings ({ padKit.identifier, padKit.name, { MidiTapType::note, 1, 36 } });
    services.midiDevices = { padKit };
    restart();
    enterTapTempo();

    // The tap is queued, then the window is destroyed before the loop runs.
    sendFromMidiThread (juce::MidiMessage::noteOn (1, 36, (juce::uint8) 100));
    main.reset();
    EXPECT_EQ (services.midiCallback, nullptr);
    EXPECT_EQ (services.midiInputsClosed, 1);
    // The queued message must find no window and do nothing.
    pump(); // the posted message finds nobody
}

TEST_F (MainMidiTapTest, TheDestructorClosesTheInputBeforeAnythingElse)
{
    writeMidiTapSettings ({ padKit.identifier, padKit.name, {} });
    services.midiDevices = { padKit };
    restart();
    ASSERT_TRUE (main->isMidiTapInputOpen());

    // Kept so the hook can inspect the window while it is being destroyed.
    auto* dying = main.get();
    bool lookStillInPlace = false;
    // Fires when the fake input closes and records whether both look-and-feels are still set at
    // that moment.
    services.onMidiInputClosed = [&] {
        lookStillInPlace = &dying->getCalculatorModeButton().getLookAndFeel() == &theme::getHeaderModeButtonLookAndFeel()
                        && dynamic_cast<theme::AppLookAndFeel*> (&dying->getLookAndFeel()) != nullptr;
    };

    main.reset();
    // Cleared because the hook refers to locals of this test.
    services.onMidiInputClosed = nullptr;
    EXPECT_EQ (services.midiInputsClosed, 1);
    EXPECT_TRUE (lookStillInPlace) << "the input closed after the teardown had begun";
}
} // namespace
} // namespace vellumar
