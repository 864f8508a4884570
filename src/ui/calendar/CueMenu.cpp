/*
 * Builds the timeline's cue popup from the CueMenuItem ids, adding the block items and enabling
 * the tempo-map export only as the two flags ask.
 */
#include "ui/calendar/CueMenu.h"

namespace vellumar
{
juce::PopupMenu makeCueMenu (bool withBlockItems, bool canExportTempoMap)
{
    juce::PopupMenu menu;
    menu.addItem (openInCalculatorItem, "Open in Calculator");
    menu.addSeparator();
    menu.addItem (copyTimecodesItem, "Copy Timecodes");
    menu.addSeparator();

    if (withBlockItems)
    {
        menu.addItem (addScheduleBlockItem, "Add Schedule Block...");
        menu.addItem (deleteBlockItem, "Delete Block");
        menu.addSeparator();
    }

    menu.addItem (copyMusicalStructureItem, "Copy Musical Structure");
    // The third argument enables the item, so without canExportTempoMap it is shown but cannot be
    // chosen.
    menu.addItem (exportTempoMapItem, "Export MIDI Tempo Map...", canExportTempoMap);
    menu.addSeparator();
    menu.addItem (duplicateCueItem, "Duplicate Cue");
    menu.addItem (deleteCueItem, "Delete Cue");
    return menu;
}
} // namespace vellumar
