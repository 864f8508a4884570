#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace vellumar
{
// What a choice in the MIDI input box asks for.
struct MidiInputChoice
{
    enum class Kind
    {
        noInput,   // "No MIDI Input": forget the chosen device
        device,    // take this device
        unchanged  // the "Missing: " item, or an id no item has
    };

    Kind kind = Kind::unchanged;
    juce::MidiDeviceInfo device;
};

// The items of the MIDI input box for the devices present when it was filled:
// "No MIDI Input" (id 1), each named device under its name (id = its index in
// the list + 2), and, when the chosen device is not among them, "Missing: "
// and its name (or identifier) after the last one.
//
// The box's ids stay tied to the devices they were made from: a choice is
// resolved against this list, not against the devices present when the user
// picks, which may have changed since.
class MidiInputList
{
public:
    static constexpr int noInputId = 1;

    struct Item
    {
        juce::String text;
        int id = 0;

        bool operator== (const Item&) const = default;
    };

    MidiInputList() = default;
    MidiInputList (juce::Array<juce::MidiDeviceInfo> devicesPresent, const juce::String& chosenIdentifier,
                   const juce::String& chosenName);

    const std::vector<Item>& getItems() const noexcept { return items; }
    int getSelectedId() const noexcept { return selectedId; }

    MidiInputChoice resolve (int itemId) const;

    // Refills the box and selects the chosen item, without a change message.
    void fill (juce::ComboBox& box) const;

private:
    juce::Array<juce::MidiDeviceInfo> devices;
    std::vector<Item> items;
    int selectedId = noInputId;
};
} // namespace vellumar
