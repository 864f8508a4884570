/*
 * Turns a text button's press-and-move into at most one successful drag request per press, and
 * sets up the tooltips and the information badge used beside it.
 */
#include "ui/DragToDawButton.h"

#include <cmath>

namespace vellumar
{
DragToDawButton::DragToDawButton() : juce::TextButton ("DRAG TO DAW")
{
}

DragToDawButton::~DragToDawButton() = default;

void DragToDawButton::mouseDown (const juce::MouseEvent& event)
{
    // Each press starts fresh, so a drag started by the previous press does not block this one.
    dragStarted = false;
    juce::TextButton::mouseDown (event);
}

void DragToDawButton::mouseDrag (const juce::MouseEvent& event)
{
    juce::TextButton::mouseDrag (event);

    // Once a drag has started this press, further movement does nothing. Otherwise the threshold
    // below decides: a move of 3.5 px rounds to 4 and asks, while 3.4 px rounds to 3 and does not.
    if (dragStarted || ! isEnabled())
        return;

    // Rounded half away from zero, not to the even neighbour.
    if (std::lround (event.mouseDownPosition.getDistanceFrom (event.position)) < 4)
        return;

    // Set before asking, so the press asks only once; a false answer clears it, and the next
    // movement past the threshold asks again.
    dragStarted = true;

    if (onDragStart && ! onDragStart())
        dragStarted = false;
}

void DragToDawButton::mouseUp (const juce::MouseEvent& event)
{
    juce::TextButton::mouseUp (event);
    // Cleared on release, so isDragStarted reads false between presses.
    dragStarted = false;
}

juce::String dragToDawReadyTooltip()
{
    return "Drag tempo map into your DAW.";
}

juce::String dragToDawFailureTooltip()
{
    return "Could not create a MIDI tempo map for this cue.";
}

void makeDragToDawInfoBadge (juce::Button& button)
{
    // The badge's whole text is this one character.
    button.setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2139));
    button.setClickingTogglesState (false);
    button.setWantsKeyboardFocus (false);
    button.setMouseClickGrabsKeyboardFocus (false);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
}
} // namespace vellumar
