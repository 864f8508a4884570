/*
 * Builds the Learn button's caption and the MIDI tap status line; learning is checked before a
 * chosen but unopened input, so it wins over device missing.
 */
#include "ui/calculator/MidiTapLabels.h"

namespace vellumar
{
juce::String midiLearnButtonText (bool learning)
{
    return learning ? "Learning" : "Learn";
}

juce::String midiTapStatusText (bool learning, const juce::String& midiInputIdentifier, bool inputOpen,
                                const MidiTapBinding& binding)
{
    if (learning)
        return "MIDI Tap: Waiting...";

    if (midiInputIdentifier.isNotEmpty() && ! inputOpen)
        return "MIDI Tap: Device missing";

    return binding.describeMidiTapBinding();
}
} // namespace vellumar
