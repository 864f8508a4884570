#pragma once

#include "ui/calculator/MidiTapBinding.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// The Learn button's caption: "Learning" while it waits for a message.
juce::String midiLearnButtonText (bool learning);

// The MIDI tap status line: "MIDI Tap: Waiting..." while learning, "MIDI Tap:
// Device missing" when an input is chosen but none is open, else the binding.
juce::String midiTapStatusText (bool learning, const juce::String& midiInputIdentifier, bool inputOpen,
                                const MidiTapBinding& binding);
} // namespace vellumar
