/*
 * Writes a cue's tempo map to a time-stamped temporary MIDI file and drags it out to another
 * program, deleting the file when the drag cannot start. writeTempoMapDragFile returns the file's
 * path or an empty string, and dragTempoMapFileFrom turns an empty path into the failure tooltip
 * instead of a drag.
 */
#include "ui/TempoMapDragFile.h"

#include "app/Settings.h"
#include "export/MidiTempoMap.h"
#include "ui/DragToDawButton.h"

namespace vellumar
{
juce::File makeTempoMapDragFile (const UiServices& services, const juce::String& prefix)
{
    // Two files made in the same millisecond with the same prefix get the same name.
    return services.getTemporaryFolder().getChildFile (prefix + juce::String (services.getCurrentTimeMillis()) + ".mid");
}

juce::String writeTempoMapDragFile (const UiServices& services, const Cue& cue, const juce::String& prefix)
{
    if (! validateMusicalStructureForMidi (cue).isOk())
        return {};

    const auto file = makeTempoMapDragFile (services, prefix);

    if (! exportMidiTempoMap (cue, file, loadDragToDawPreferences()).isOk())
        return {};

    // The file is checked again after a successful export, so an empty result alone signals every
    // failure.
    return file.existsAsFile() ? file.getFullPathName() : juce::String();
}

bool dragTempoMapFile (UiServices& services, const juce::String& path)
{
    if (services.dragFilesToOtherApps (juce::StringArray (path), false))
        return true;

    juce::File (path).deleteFile();
    return false;
}

bool dragTempoMapFileFrom (juce::SettableTooltipClient& button, UiServices& services, const juce::String& path)
{
    if (path.isEmpty())
    {
        button.setTooltip (dragToDawFailureTooltip());
        // No drag is attempted, so there is no file to remove.
        return false;
    }

    return dragTempoMapFile (services, path);
}
} // namespace vellumar
