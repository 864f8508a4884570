/*
 * Builds the MIDI input box's items once from a device list and keeps that list, so resolve maps
 * an id back to the device it was made from. The constructor sets the items and selected id, and
 * fill copies both into a ComboBox.
 */
#include "ui/calculator/MidiInputList.h"

namespace vellumar
{
MidiInputList::MidiInputList (juce::Array<juce::MidiDeviceInfo> devicesPresent, const juce::String& chosenIdentifier,
                              const juce::String& chosenName)
    : devices (std::move (devicesPresent))
{
    items.push_back ({ "No MIDI Input", noInputId });
    bool chosenFound = false;

    for (int i = 0; i < devices.size(); ++i)
    {
        const auto& device = devices.getReference (i);
        if (device.name.isEmpty())
            continue;

        // Ids follow array indices, so a skipped nameless device leaves a hole instead of
        // renumbering later ones.
        items.push_back ({ device.name, i + 2 });

        // Only the first device with the chosen identifier is selected.
        if (! chosenFound && chosenIdentifier.isNotEmpty() && device.identifier == chosenIdentifier)
        {
            selectedId = i + 2;
            chosenFound = true;
        }
    }

    if (! chosenFound && chosenIdentifier.isNotEmpty())
    {
        // One past the last device's id, so resolve never finds a device for it: with 3 devices it
        // is 5.
        selectedId = devices.size() + 2;
        items.push_back ({ "Missing: " + (chosenName.isNotEmpty() ? chosenName : chosenIdentifier), selectedId });
    }
}

MidiInputChoice MidiInputList::resolve (int itemId) const
{
    // Ids of 1 or less, including 0 for an empty selection, read as No MIDI Input.
    if (itemId <= noInputId)
        return { MidiInputChoice::Kind::noInput, {} };

    const auto index = itemId - 2;

    // Only a listed device: nameless ones have no item, and the "Missing: "
    // item's id lies past the end.
    if (index < devices.size() && devices.getReference (index).name.isNotEmpty())
        return { MidiInputChoice::Kind::device, devices.getReference (index) };

    // The default choice is unchanged.
    return {};
}

void MidiInputList::fill (juce::ComboBox& box) const
{
    box.clear (juce::dontSendNotification);

    for (const auto& item : items)
        box.addItem (item.text, item.id);

    box.setSelectedId (selectedId, juce::dontSendNotification);
}
} // namespace vellumar
