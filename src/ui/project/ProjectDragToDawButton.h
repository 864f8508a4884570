#pragma once

#include "project/Cue.h"
#include "ui/DragToDawButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The Project screen's "DRAG TO DAW" button: the gesture is the Calculator's.
using ProjectDragToDawButton = DragToDawButton;

// How the button shows for the selected cue (null for none): ready, at full
// opacity and inviting the drag, when the cue has a musical structure with a
// segment (not validated here); otherwise disabled at 0.44 and saying why.
struct DragToDawButtonState
{
    bool enabled = false;
    float alpha = 0.44f;
    juce::String tooltip;
};

DragToDawButtonState dragToDawButtonStateFor (const Cue* selectedCue);

// The help of the button's information badge; it names the eighth-note sign
// that marks cues with a musical structure on the timeline.
juce::String buildDragToDawHelpText();
} // namespace vellumar
