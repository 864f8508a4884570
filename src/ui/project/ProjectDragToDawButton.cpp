#include "ui/project/ProjectDragToDawButton.h"

#include "ui/calendar/BlockTitle.h"

#include <cmath>

namespace vellumar
{
void ProjectDragToDawButton::mouseDown (const juce::MouseEvent& event)
{
    dragStarted = false;
    juce::TextButton::mouseDown (event);
}

void ProjectDragToDawButton::mouseDrag (const juce::MouseEvent& event)
{
    juce::TextButton::mouseDrag (event);

    if (dragStarted || ! isEnabled())
        return;

    // Rounded half away from zero, not to the even neighbour.
    if (std::lround (event.mouseDownPosition.getDistanceFrom (event.position)) < 4)
        return;

    dragStarted = true;

    if (onDragStart && ! onDragStart())
        dragStarted = false;
}

void ProjectDragToDawButton::mouseUp (const juce::MouseEvent& event)
{
    juce::TextButton::mouseUp (event);
    dragStarted = false;
}

DragToDawButtonState dragToDawButtonStateFor (const Cue* selectedCue)
{
    if (selectedCue != nullptr && selectedCue->hasMusicalStructure())
        return { true, 1.0f, "Drag tempo map into your DAW." };

    return { false, 0.44f, "Select a solved cue with musical structure before dragging to DAW." };
}

juce::String dragToDawFailureTooltip()
{
    return "Could not create a MIDI tempo map for this cue.";
}

juce::String buildDragToDawHelpText()
{
    const auto sign = juce::String::charToString (eighthNoteSign);

    return "Drag to DAW exports the selected musical cue directly to your DAW or desktop as a Standard MIDI File.\n\n"
           "Export options (Tempo Map, Meter Map and Markers) are configured in Settings.\n\n"
           "Only cues displaying the "
         + sign
         + " symbol are ready for Drag to DAW export.\n\nIf the "
         + sign
         + " symbol is not visible, open the cue in Calculator and select an export-ready solution using Perfect Fit or Cue Optimiser.";
}
} // namespace vellumar
