#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The ids of the timeline's cue menu.
enum CueMenuItem
{
    openInCalculatorItem = 1,
    copyTimecodesItem = 2,
    copyMusicalStructureItem = 3,
    exportTempoMapItem = 4,
    duplicateCueItem = 5,
    deleteCueItem = 6,
    addScheduleBlockItem = 7,
    deleteBlockItem = 8
};

// The menu opened on a cue's label or block: "Open in Calculator", "Copy
// Timecodes", then the two block items when `withBlockItems`, "Copy Musical
// Structure", "Export MIDI Tempo Map..." (greyed unless `canExportTempoMap`),
// "Duplicate Cue" and "Delete Cue", with a separator after the first, the
// second, the block items and the export.
juce::PopupMenu makeCueMenu (bool withBlockItems, bool canExportTempoMap);
} // namespace vellumar
