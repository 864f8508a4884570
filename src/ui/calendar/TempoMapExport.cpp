#include "ui/calendar/TempoMapExport.h"

#include "export/CueTextFormat.h"

#include <algorithm>

namespace vellumar
{
juce::String makeTempoMapFileName (const Cue& cue)
{
    auto number = trimmedString (cue.cueNumber);
    if (number.isEmpty())
        number = "-";

    auto name = "R" + juce::String (std::max (cue.reelNumber, 1)) + "_C" + number + "_TempoMap.mid";
    name = name.replaceCharacter (' ', '_');

    for (const auto character : juce::String ("\\/:*?\"<>|"))
        name = name.replaceCharacter (character, '_');

    return name;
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
