/*
 * Builds the file name and the save-dialog request for exporting a cue's MIDI tempo map.
 */
#include "ui/calendar/TempoMapExport.h"

#include "export/CueTextFormat.h"
#include "platform/FileNameLength.h"

#include <algorithm>

namespace vellumar
{
juce::String makeTempoMapFileName (const Cue& cue)
{
    // An empty number still gives a visible "C-" part.
    auto number = trimmedString (cue.cueNumber);
    if (number.isEmpty())
        number = "-";

    const juce::String tail ("_TempoMap.mid");
    // A reel of 0 or below becomes 1; for example, reel 0 with number "12 A" gives
    // "R1_C12_A_TempoMap.mid".
    auto stem = "R" + juce::String (std::max (cue.reelNumber, 1)) + "_C" + number;
    stem = stem.replaceCharacter (' ', '_');

    // The characters Windows forbids in file names are replaced on every platform.
    for (const auto character : juce::String ("\\/:*?\"<>|"))
        stem = stem.replaceCharacter (character, '_');

    // A long cue number is shortened so that the file system takes the name.
    return fitProposedFileStem (stem, tail) + tail;
}

UiServices::FileChooserRequest makeTempoMapChooser (const juce::File& initialFile)
{
    UiServices::FileChooserRequest request;
    request.title = "Export MIDI Tempo Map";
    request.initialFile = initialFile;
    request.patterns = "*.mid;*.midi";
    request.mode = UiServices::FileChooserRequest::Mode::save;
    request.warnAboutOverwriting = true;
    return request;
}
} // namespace vellumar
