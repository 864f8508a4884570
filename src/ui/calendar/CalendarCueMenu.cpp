// The timeline's cue menu: opening a cue in the Calculator, copying its texts,
// writing its tempo map to a file, duplicating and deleting it, and adding and
// deleting schedule blocks. The menu, the block form and the save dialog are
// answered later; their callbacks reach the calendar through a safe pointer
// and look the cue up again, since the project may have changed meanwhile.
#include "ui/calendar/CalendarScheduleComponent.h"

#include "export/MidiTempoMap.h"
#include "project/DisplayDate.h"
#include "project/ScheduleValidation.h"
#include "project/UniqueCueId.h"
#include "ui/calendar/CalendarText.h"
#include "ui/calendar/CueClipboardText.h"
#include "ui/calendar/CueMenu.h"
#include "ui/calendar/TempoMapExport.h"

#include <algorithm>

namespace vellumar
{
// Opens the timeline's context menu for a cue at a screen point; the chosen item is handled later
// in handleCueMenuResult, after the menu answers.
void CalendarScheduleComponent::showCueContextMenu (const Cue& cue, juce::Point<int> screenPosition, bool withBlockItems,
                                                    int blockIndex)
{
    // Copied: the reference may point into the project's list.
    const auto cueId = cue.id;
    // Looks the cue up by id again and shows no menu when the project no longer holds it.
    const auto* current = findCue (cueId);
    if (current == nullptr)
        return;

    // Block items are asked for only when the caller wants them and the cue has at least one
    // visible block; whether the cue has musical structure is passed as well.
    const auto menu = makeCueMenu (withBlockItems && ! getVisibleBlocks (cueId).empty(), current->hasMusicalStructure());
    // A 1 by 1 pixel target area at the press point makes the menu open at that point.
    const auto options = juce::PopupMenu::Options().withTargetScreenArea ({ screenPosition.x, screenPosition.y, 1, 1 });

    // The safe pointer turns null if the calendar is deleted before the menu answers, so the
    // callback then does nothing; the id and block index are captured by value.
    juce::Component::SafePointer<CalendarScheduleComponent> safeThis (this);
    services.showPopupMenu (menu, options, [safeThis, cueId, blockIndex] (int result) {
        if (safeThis != nullptr)
            safeThis->handleCueMenuResult (result, cueId, blockIndex);
    });
}

// Runs the chosen menu item on the cue by id; each handler looks the cue up again itself, since
// the project may have changed while the menu was open.
void CalendarScheduleComponent::handleCueMenuResult (int result, const CueId& cueId, int blockIndex)
{
    switch (result)
    {
        case openInCalculatorItem:
            // The open request is only sent when a handler has been assigned.
            if (onOpenInCalculator)
                onOpenInCalculator (cueId);
            break;

        case copyTimecodesItem: copyCueTimecodes (cueId); break;
        case copyMusicalStructureItem: copyMusicalStructureText (cueId); break;
        case exportTempoMapItem: exportCueTempoMap (cueId); break;
        case duplicateCueItem: duplicateCue (cueId); break;
        case deleteCueItem: deleteCue (cueId); break;
        // The block index is passed on so the form can start from that block's dates.
        case addScheduleBlockItem: showAddBlockDialog (cueId, blockIndex); break;
        case deleteBlockItem: deleteBlock (cueId, blockIndex); break;
        default: break; // dismissed
    }
}

//==============================================================================
void CalendarScheduleComponent::copyCueTimecodes (const CueId& cueId)
{
    // Does nothing when the cue is no longer in the project.
    if (const auto* cue = findCue (cueId))
        services.copyTextToClipboard (formatCueTimecodesText (*cue));
}

void CalendarScheduleComponent::copyMusicalStructureText (const CueId& cueId)
{
    // The project's frames per second are passed to the formatter along with the cue.
    if (const auto* cue = findCue (cueId))
        services.copyTextToClipboard (formatMusicalStructureText (*cue, model->data.info.fps.framesPerSecond));
}

//==============================================================================
void CalendarScheduleComponent::exportCueTempoMap (const CueId& cueId)
{
    // An invalid id skips the lookup and gets the same warning as a cue that is gone.
    const auto* cue = cueId.isValid() ? findCue (cueId) : nullptr;

    if (cue == nullptr)
    {
        services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "No Cue Selected",
                                   "Select a cue with musical structure before exporting a tempo map." });
        return;
    }

    // Checks run in order: cue present, musical structure present, then that structure passing the
    // MIDI validation; each failure shows its own message and stops.
    if (! cue->hasMusicalStructure())
    {
        services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "No Musical Structure",
                                   "This cue does not contain Calculator-generated musical structure.\n\n"
                                   "Open the cue in Calculator or send it from Calculator before exporting a tempo map." });
        return;
    }

    if (const auto checked = validateMusicalStructureForMidi (*cue); ! checked.isOk())
    {
        showBlockAlert ("Export MIDI Tempo Map", checked.message, "This cue contains invalid musical structure.");
        return;
    }

    // The suggested file lies in the documents folder, named from the cue.
    const auto initialFile = services.getDocumentsFolder().getChildFile (makeTempoMapFileName (*cue));

    juce::Component::SafePointer<CalendarScheduleComponent> safeThis (this);
    // The chooser is kept in fileChooser until writeTempoMapTo resets it; the callback reaches the
    // calendar through a safe pointer and passes only the cue id.
    fileChooser = services.launchFileChooser (makeTempoMapChooser (initialFile),
                                              [safeThis, cueId] (const juce::File& chosen) {
                                                  if (safeThis != nullptr)
                                                      safeThis->writeTempoMapTo (cueId, chosen);
                                              });
}

void CalendarScheduleComponent::writeTempoMapTo (const CueId& cueId, const juce::File& chosen)
{
    const auto* cue = findCue (cueId);

    // A default File means the dialog was cancelled; that case, and a cue deleted meanwhile, only
    // release the chooser.
    if (chosen == juce::File() || cue == nullptr)
    {
        fileChooser.reset();
        return;
    }

    // The chooser is released after the write whether it succeeded or not; only a failure shows an
    // alert.
    const auto written = exportMidiTempoMap (*cue, chosen, calendarTempoMapOptions);
    fileChooser.reset();

    if (! written.isOk())
        showBlockAlert ("Export MIDI Tempo Map", written.message, "The MIDI tempo map could not be exported.");
}

//==============================================================================
void CalendarScheduleComponent::duplicateCue (const CueId& cueId)
{
    const auto* cue = findCue (cueId);
    if (cue == nullptr)
        return;

    // The copy takes every field of the cue and gets a new unique id; a cue named "Intro" gives
    // "Intro Copy", an unnamed one gives "Copy".
    auto copy = *cue;
    copy.id = CueId (makeUniqueCueId (*model));
    copy.cueName = cue->cueName.empty() ? std::string ("Copy") : cue->cueName + " Copy";

    // On failure the alert is shown and the calendar is not refreshed.
    const auto added = model->addCue (std::move (copy));

    if (! added.isOk())
    {
        showBlockAlert ("Duplicate Cue", added.message, "Cue could not be duplicated.");
        return;
    }

    refreshAfterScheduleChange();
}

void CalendarScheduleComponent::deleteCue (const CueId& cueId)
{
    // On failure nothing else changes: the selection stays and no refresh happens.
    const auto deleted = model->deleteCue (cueId);

    if (! deleted.isOk())
    {
        showBlockAlert ("Delete Cue", deleted.message, "Cue could not be deleted.");
        return;
    }

    // After a delete the selection is cleared and listeners hear an empty CueId with 0.
    setSelectedCueId ({});

    if (onSelectionChanged)
        onSelectionChanged (CueId(), 0);

    refreshAfterScheduleChange();
}

//==============================================================================
void CalendarScheduleComponent::showAddBlockDialog (const CueId& cueId, int blockIndex)
{
    // Builds the add-block form; when the cue has visible blocks, both date fields start from one
    // of them.
    UiServices::FormDialog form;
    form.icon = juce::MessageBoxIconType::NoIcon;
    form.title = "Add Schedule Block";

    juce::String startText, endText;
    if (const auto visible = getVisibleBlocks (cueId); ! visible.empty())
    {
        // The block index is clamped to the visible blocks: with 3 blocks, index 5 picks block 2
        // and -1 picks block 0; the list is non-empty here, so the upper bound is never negative.
        const auto& shown = *visible[(size_t) std::clamp (blockIndex, 0, (int) visible.size() - 1)];
        startText = formatDisplayDate (shown.startDate);
        endText = formatDisplayDate (shown.endDate);
    }

    form.fields = { UiServices::FormField::textEditor ("start", "New Schedule Start", startText),
                    UiServices::FormField::textEditor ("end", "New Schedule End", endText) };
    // Add answers 1 and is on Return; Cancel answers 0 and is on Escape.
    form.buttons = { { "Add Block", 1, juce::KeyPress (juce::KeyPress::returnKey) },
                     { "Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey) } };

    juce::Component::SafePointer<CalendarScheduleComponent> safeThis (this);
    services.showForm (form, [safeThis, cueId] (const UiServices::FormAnswer& answer) {
        if (safeThis != nullptr)
            safeThis->addScheduleBlockFromDialog (answer, cueId);
    });
}

void CalendarScheduleComponent::addScheduleBlockFromDialog (const UiServices::FormAnswer& answer, const CueId& cueId)
{
    // Any answer but 1 (Cancel, Escape or a dismissed form) adds nothing.
    if (answer.result != 1)
        return;

    // Both texts are parsed here; whether the dates make a valid block is left to
    // addScheduleBlock.
    const auto added = addScheduleBlock (cueId, parseDayMonthYear (answer.getText ("start")),
                                         parseDayMonthYear (answer.getText ("end")));

    if (! added.isOk())
    {
        showBlockAlert ("Add Schedule Block", added.message, "Schedule block could not be added.");
        return;
    }

    refreshAfterScheduleChange();
}

// Checks and stores a new block for the cue and returns the result; it neither alerts nor
// refreshes, which its callers do.
OperationResult CalendarScheduleComponent::addScheduleBlock (const CueId& cueId, CalendarDate start, CalendarDate end)
{
    const ScheduleAssignment added { cueId, start, end };

    // Only the first validation issue's message is returned.
    if (const auto issues = validateScheduleAssignment (*model, added); ! issues.empty())
        return { ResultCode::invalidData, issues.front().message };

    // Ends are inclusive: a block from day 1 to 5 and a new one from 5 to 8 overlap, since 1 <= 8
    // and 5 >= 5.
    for (const auto* block : getVisibleBlocks (cueId))
        if (block->startDate <= end && block->endDate >= start)
            return { ResultCode::invalidData, "Schedule blocks for the same cue cannot overlap." };

    // The new block is appended after the cue's existing assignments and the whole list is handed
    // to the model.
    auto blocks = getCueAssignments (cueId);
    blocks.push_back (added);
    return model->appendScheduleBlock (cueId, std::move (blocks), "Add Schedule Block");
}

void CalendarScheduleComponent::deleteBlock (const CueId& cueId, int blockIndex)
{
    // The index counts visible blocks; an index outside them deletes nothing.
    const auto visible = getVisibleBlocks (cueId);
    if (blockIndex < 0 || blockIndex >= (int) visible.size())
        return;

    // The target is copied before the lists are built; the first assignment with the same start
    // and end dates is removed, and if none matches the schedule is replaced by an unchanged list.
    const auto target = *visible[(size_t) blockIndex];
    const auto blocks = getCueAssignments (cueId);
    auto remaining = blocks;

    const auto found = std::find_if (remaining.begin(), remaining.end(), [&target] (const ScheduleAssignment& block) {
        return block.startDate == target.startDate && block.endDate == target.endDate;
    });
    if (found != remaining.end())
        remaining.erase (found);

    // Both the old and the new list are handed to the model.
    const auto deleted = model->replaceCueSchedule (cueId, blocks, std::move (remaining), "Delete Schedule Block");

    if (! deleted.isOk())
    {
        showBlockAlert ("Delete Block", deleted.message, "Schedule block could not be deleted.");
        return;
    }

    // The selected block index goes back to 0, since the deleted block's index may no longer
    // exist.
    selectedBlockIndex = 0;
    refreshAfterScheduleChange();
}
} // namespace vellumar
