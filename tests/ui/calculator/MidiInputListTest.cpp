/*
 * Tests that MidiInputList turns the system's MIDI devices, plus a stored device identifier and
 * name, into combo-box items and a selected id, and turns ids back into choices. From the cases,
 * "No MIDI Input" takes id 1 and the device at index i takes id i + 2. A nameless device keeps its
 * id but shows no item, and a stored device that is absent gets the next id after the last device
 * under a "Missing: " label. resolve answers from the device list the object was built with, not
 * from the system's current list. fill rewrites a ComboBox without firing its onChange.
 */
#include "ui/calculator/MidiInputList.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using Item = MidiInputList::Item;
using Kind = MidiInputChoice::Kind;

const juce::MidiDeviceInfo padKit { "Pad Kit", "hw:1,0" };
const juce::MidiDeviceInfo keyboard { "Keyboard", "hw:2,0" };
// The empty name is what makes this device take an id slot without getting an item in the cases
// below.
const juce::MidiDeviceInfo nameless { "", "hw:3,0" };
const juce::MidiDeviceInfo footSwitch { "Foot Switch", "hw:4,0" };

// Wraps a brace list in a juce::Array so each case can spell its devices inline.
juce::Array<juce::MidiDeviceInfo> devices (std::initializer_list<juce::MidiDeviceInfo> list)
{
    return juce::Array<juce::MidiDeviceInfo> (list);
}

TEST (MidiInputList, ItemsAndTheSelection)
{
    struct Case
    {
        const char* what;
        juce::Array<juce::MidiDeviceInfo> present;
        const char* identifier;
        const char* name;
        std::vector<Item> items;
        int selected;
    };

    // Missing-device ids follow the last slot: with two devices at ids 2 and 3 the missing one is
    // 4, and with only the nameless device at 2 it is 3.
    const Case cases[] = {
        { "nothing chosen, no devices", {}, "", "", { { "No MIDI Input", 1 } }, 1 },
        { "nothing chosen", devices ({ padKit, keyboard }), "", "",
          { { "No MIDI Input", 1 }, { "Pad Kit", 2 }, { "Keyboard", 3 } }, 1 },
        { "the chosen device is selected", devices ({ padKit, keyboard }), "hw:2,0", "Keyboard",
          { { "No MIDI Input", 1 }, { "Pad Kit", 2 }, { "Keyboard", 3 } }, 3 },
        { "a nameless device keeps its id slot but has no item", devices ({ padKit, nameless, keyboard }), "hw:2,0", "Keyboard",
          { { "No MIDI Input", 1 }, { "Pad Kit", 2 }, { "Keyboard", 4 } }, 4 },
        { "a missing device is named after the list", devices ({ padKit, keyboard }), "hw:9,0", "Old Pads",
          { { "No MIDI Input", 1 }, { "Pad Kit", 2 }, { "Keyboard", 3 }, { "Missing: Old Pads", 4 } }, 4 },
        { "a missing device without a name shows its identifier", devices ({ nameless }), "hw:9,0", "",
          { { "No MIDI Input", 1 }, { "Missing: hw:9,0", 3 } }, 3 },
    };

    for (const auto& c : cases)
    {
        // A fresh list per case, so no selection carries over from the previous case.
        const MidiInputList list (c.present, c.identifier, c.name);
        EXPECT_EQ (list.getItems(), c.items) << c.what;
        EXPECT_EQ (list.getSelectedId(), c.selected) << c.what;
    }
}

TEST (MidiInputList, ChoicesResolveAgainstTheDevicesThatFilledTheBox)
{
    // Filled with two devices and a stored one that was unplugged.
    const MidiInputList list (devices ({ padKit, nameless, keyboard }), "hw:4,0", "Foot Switch");
    // The three devices hold ids 2 to 4, so the unplugged Foot Switch lands on 5.
    ASSERT_EQ (list.getSelectedId(), 5);

    // Id 0, the box's "nothing selected", resolves the same way as the explicit "No MIDI Input"
    // item.
    EXPECT_EQ (list.resolve (0).kind, Kind::noInput);
    EXPECT_EQ (list.resolve (1).kind, Kind::noInput);

    const auto pads = list.resolve (2);
    EXPECT_EQ (pads.kind, Kind::device);
    EXPECT_EQ (pads.device, padKit);
    EXPECT_EQ (list.resolve (4).device, keyboard);

    // Ids with no device behind them, whether a skipped slot, the missing entry or out of range,
    // all leave the current input as it is.
    EXPECT_EQ (list.resolve (3).kind, Kind::unchanged) << "the nameless device had no item";
    EXPECT_EQ (list.resolve (5).kind, Kind::unchanged) << "\"Missing: \" changes nothing";
    EXPECT_EQ (list.resolve (99).kind, Kind::unchanged);

    // The system's list changes after the box was filled (a device plugged
    // in before the others, the stored one back): the box's ids still name
    // what they showed, and "Missing: " still picks nothing.
    const auto replugged = devices ({ footSwitch, padKit, nameless, keyboard });
    // `replugged` is never handed to `list`, so these ids still map through the devices the box
    // was filled from.
    EXPECT_EQ (list.resolve (2).device, padKit);
    EXPECT_EQ (list.resolve (4).device, keyboard);
    EXPECT_EQ (list.resolve (5).kind, Kind::unchanged);

    // Filled again from the new list, the stored device is found.
    const MidiInputList refilled (replugged, "hw:4,0", "Foot Switch");
    // Foot Switch is now first in the list, so it takes id 2 and is selected.
    EXPECT_EQ (refilled.getSelectedId(), 2);
    EXPECT_EQ (refilled.resolve (2).device, footSwitch);
}

TEST (MidiInputList, FillsTheBoxQuietly)
{
    juce::ComboBox box;
    // A leftover item with a foreign id shows that fill clears what the box held.
    box.addItem ("stale", 7);
    int changes = 0;
    box.onChange = [&] { ++changes; };

    MidiInputList (devices ({ padKit, keyboard }), "hw:9,0", "Old Pads").fill (box);

    // No onChange call, although fill replaced the items and set a selection.
    EXPECT_EQ (changes, 0);
    // Four items: "No MIDI Input", the two devices and the "Missing: Old Pads" entry.
    ASSERT_EQ (box.getNumItems(), 4);
    EXPECT_EQ (box.getItemText (0), "No MIDI Input");
    EXPECT_EQ (box.getItemText (3), "Missing: Old Pads");
    EXPECT_EQ (box.getSelectedId(), 4);
}
} // namespace
} // namespace vellumar
