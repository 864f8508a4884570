#pragma once

#include "common/DragToDawPreferences.h"
#include "project/Cue.h"
#include "ui/UiServices.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// The cue menu's tempo-map file always holds the tempo and meter maps and no
// markers, whatever the drag-to-DAW settings say.
inline constexpr DragToDawPreferences calendarTempoMapOptions { true, true, false };

// "R<reel>_C<number>_TempoMap.mid": the reel at least 1, the trimmed cue
// number or "-"; spaces and the characters \ / : * ? " < > | become "_". A
// long cue number is shortened so that the file system takes the name.
juce::String makeTempoMapFileName (const Cue& cue);

// The save dialog "Export MIDI Tempo Map" for "*.mid;*.midi", starting at
// `initialFile` and asking before an existing file is replaced.
UiServices::FileChooserRequest makeTempoMapChooser (const juce::File& initialFile);
} // namespace vellumar
