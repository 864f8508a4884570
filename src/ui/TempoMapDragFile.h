#pragma once

#include "project/Cue.h"
#include "ui/UiServices.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// The file a drag to a DAW hands over: prefix + the milliseconds since 1970
// + ".mid", in the services' temporary folder ("Vellumar_Cue_1700000000000.mid").
juce::File makeTempoMapDragFile (const UiServices& services, const juce::String& prefix);

// Writes the cue's tempo map into a new drag file with the drag-to-DAW
// settings as they stand now. The file's full path, or empty when the cue's
// structure cannot be written or the file is not there afterwards.
juce::String writeTempoMapDragFile (const UiServices& services, const Cue& cue, const juce::String& prefix);

// Drags the one file (not movable) to another program. A drag that could not
// start removes the file, so that the tries of one press leave nothing behind;
// a started drag leaves it for the program it is dropped on.
bool dragTempoMapFile (UiServices& services, const juce::String& path);

// A DRAG TO DAW button's drag: the file at `path` as dragTempoMapFile drags
// it, or, with no file (the empty path), the failure tooltip on the button and
// no drag.
bool dragTempoMapFileFrom (juce::SettableTooltipClient& button, UiServices& services, const juce::String& path);
} // namespace vellumar
