// Taps from a MIDI controller: the input chosen in MIDI IN, the note or
// controller learnt with Learn, both kept in the settings, and the messages
// handed from the MIDI input thread to the message thread.
#include "ui/calculator/MainComponent.h"

#include "app/Settings.h"
#include "ui/calculator/MidiTapLabels.h"

namespace vellumar
{
void MainComponent::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    // The MIDI input thread: copies of the pointer and the message, posted.
    juce::MessageManager::callAsync ([target = safeThisForMidi, message] {
        if (auto* main = target.getComponent())
            main->handleMidiTapMessage (message);
    });
}

void MainComponent::handleMidiTapMessage (const juce::MidiMessage& message)
{
    if (! isMidiTapMessage (message))
        return;

    if (isLearningMidiTap)
    {
        if (const auto learned = learnMidiTapBinding (message))
            midiTapBinding = *learned;

        isLearningMidiTap = false;
        saveMidiTapSettings();
        updateMidiTapLabel();
        return;
    }

    if (midiTapBinding.matchesMidiTapBinding (message))
        registerTap (TapSource::midi, true);
}

void MainComponent::chooseMidiInput (int itemId)
{
    const auto choice = midiInputList.resolve (itemId);

    if (choice.kind == MidiInputChoice::Kind::noInput)
    {
        midiInputIdentifier = {};
        midiInputName = {};
    }
    else if (choice.kind == MidiInputChoice::Kind::device)
    {
        midiInputIdentifier = choice.device.identifier;
        midiInputName = choice.device.name;
    }

    saveMidiTapSettings();
    openMidiTapInput();
    // Filled anew, the box shows what is chosen now ("Missing: " goes once
    // another choice replaces it) and whatever was plugged in since.
    refreshMidiInputList();
    updateMidiTapLabel();
    updateControlEnablement();
}

void MainComponent::updateMidiTapLabel()
{
    const auto learnText = midiLearnButtonText (isLearningMidiTap);

    if (midiLearnButton.getButtonText() != learnText)
    {
        midiLearnButton.setButtonText (learnText);
        midiLearnButton.repaint();
    }

    midiTapStatusLabel.setText (midiTapStatusText (isLearningMidiTap, midiInputIdentifier, midiTapInput != nullptr, midiTapBinding),
                                juce::dontSendNotification);
}

void MainComponent::saveMidiTapSettings()
{
    writeMidiTapSettings ({ midiInputIdentifier, midiInputName, midiTapBinding });
}

void MainComponent::loadMidiTapSettings()
{
    const auto stored = readMidiTapSettings();
    midiInputIdentifier = stored.midiInputIdentifier;
    midiInputName = stored.midiInputName;
    midiTapBinding = stored.binding;
    refreshMidiInputList();
}

void MainComponent::openMidiTapInput()
{
    closeMidiTapInput();

    if (midiInputIdentifier.isEmpty())
        return;

    // A device that is not connected stays closed: the label says so.
    midiTapInput = services.openMidiInput (midiInputIdentifier, *this);
}

void MainComponent::closeMidiTapInput()
{
    midiTapInput.reset();
}

void MainComponent::refreshMidiInputList()
{
    midiInputList = MidiInputList (services.getMidiInputDevices(), midiInputIdentifier, midiInputName);
    midiInputList.fill (midiInputCombo);
}
} // namespace vellumar
