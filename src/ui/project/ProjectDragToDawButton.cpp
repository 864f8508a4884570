/*
 * Decides how the Project screen's drag-to-DAW button looks for the selected cue and builds the
 * button's help text. The button is enabled only for a non-null cue whose hasMusicalStructure
 * returns true. The help text puts in the eighth-note sign twice, so it shows the same mark the
 * timeline draws.
 */
#include "ui/project/ProjectDragToDawButton.h"

#include "ui/calendar/BlockTitle.h"

namespace vellumar
{
DragToDawButtonState dragToDawButtonStateFor (const Cue* selectedCue)
{
    if (selectedCue != nullptr && selectedCue->hasMusicalStructure())
        return { true, 1.0f, dragToDawReadyTooltip() };

    return { false, 0.44f, "Select a solved cue with musical structure before dragging to DAW." };
}

juce::String buildDragToDawHelpText()
{
    // The sign is turned into a one-character string once and then joined into two sentences.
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
