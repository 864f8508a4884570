// The Project screen's schedule commands: SCHEDULE BLOCK, "Assign Schedule",
// "Remove Schedule" and the "Working Days v" menu.
#include "ui/project/ProjectModeComponent.h"

#include "common/Utf8Text.h"
#include "project/DisplayDate.h"
#include "project/ScheduleValidation.h"
#include "ui/project/CueBlockList.h"
#include "ui/project/ProjectScreenText.h"
#include "ui/project/WorkingDays.h"

#include <algorithm>

namespace vellumar
{
namespace
{
const char* const overlapMessage = "Schedule blocks for the same cue cannot overlap.";

void showScheduledDaysRefusal (UiServices& services)
{
    services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "Scheduled Cues on Selected Days",
                               "One or more cues are already scheduled on days you are marking as non-working.\n\n"
                               "Please move or remove those schedules before changing these days to non-working." });
}
} // namespace

void ProjectModeComponent::selectScheduleBlock()
{
    if (isUpdatingControls)
        return;

    // Combo item ids count from 1 and block indices from 0, so id 3 selects block 2; getSelectedId
    // gives 0 when nothing is selected, which the max turns into block 0.
    selectedBlockIndex = std::max (0, scheduleBlockCombo.getSelectedId() - 1);
    // Only the cue details are refreshed here, for the block now chosen; the model is not touched.
    refreshCueDetails();
}

void ProjectModeComponent::assignSchedule()
{
    // Checked before committing the typed fields, so a command with no cue reports this message
    // and commits nothing.
    if (selectedCue() == nullptr)
    {
        showOperationError (services, "Assign Schedule",
                            OperationResult (ResultCode::invalidData, "Select a cue before assigning a schedule."));
        return;
    }

    // The dates are read first: taking the other typing along refills them.
    const auto start = parseDisplayDate (scheduleStartEditor.getText().trim());
    const auto end = parseDisplayDate (scheduleEndEditor.getText().trim());

    // A failed commit ends the command here, with no message from this method.
    if (! commitTypedFields())
        return;

    // Looked up again after the commit, since committing may change the model behind the first
    // pointer; a cue that is gone by now ends the command quietly.
    const auto* selected = selectedCue();

    if (selected == nullptr)
        return;

    // The dates are checked only after the commit, so the other edits are kept even when a date is
    // unreadable; the refresh then refills the fields.
    if (! isValidDate (start) || ! isValidDate (end))
    {
        showOperationError (services, "Assign Schedule",
                            OperationResult (ResultCode::invalidData, "Schedule dates must use DD-MM-YYYY format."));
        refreshCueDetails();
        return;
    }

    // A copy, so applyScheduleBlock works on a value that the model calls inside it cannot change.
    const auto cue = *selected;
    const auto result = applyScheduleBlock (cue, start, end);

    if (result.isOk())
    {
        // Success refreshes the whole screen from the model; every refusal below refreshes only
        // the cue details.
        refreshFromModel();
        return;
    }

    const juce::String message (toJuceString (result.message));

    // The message box is chosen by phrases in the returned text, so these phrases must match the
    // validation messages word for word; any other text takes the generic error.
    if (message.contains ("outside the project date range"))
        services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "Assign Schedule",
                                   "This schedule is outside the project date range.\n\n"
                                   "Please adjust the schedule or extend the project dates." });
    else if (message.contains ("non-working day"))
        services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "Non-Working Day",
                                   "This schedule includes one or more non-working days.\n\n"
                                   "Please choose working days or change the selected days back to working days." });
    else
        showOperationError (services, "Assign Schedule", result);

    // Runs after whichever of the three refusal boxes was shown.
    refreshCueDetails();
}

// Validates the candidate against the whole model, then creates the cue's first block or rewrites
// the block picked in the combo, keeping the others.
OperationResult ProjectModeComponent::applyScheduleBlock (const Cue& cue, const CalendarDate& start, const CalendarDate& end)
{
    const ScheduleAssignment candidate { cue.id, start, end };

    // Only the first issue found is reported, as an invalidData result.
    if (const auto issues = validateScheduleAssignment (model, candidate); ! issues.empty())
        return { ResultCode::invalidData, issues.front().message };

    const auto blocks = getCueBlocks (cue);

    // With no blocks yet this is a plain assignment, and selectedBlockIndex plays no part.
    if (blocks.empty())
        return model.assignCueSchedule (cue.id, start, end);

    // Clamped so a stale index still names a real block: index 5 with 3 blocks edits block 2, and
    // a negative index edits block 0.
    const auto selected = (size_t) std::clamp (selectedBlockIndex, 0, (int) blocks.size() - 1);

    // A clash reported by overlapsAnotherBlock for the selected position refuses the change before
    // anything is written.
    if (overlapsAnotherBlock (blocks, selected, start, end))
        return { ResultCode::invalidData, overlapMessage };

    // The dates the block already has: nothing to record.
    if (*blocks[selected] == candidate)
        return {};

    // Every block is copied in its stored order and only the selected one is replaced, so the
    // other blocks keep their dates and places.
    std::vector<ScheduleAssignment> updated;
    for (const auto* block : blocks)
        updated.push_back (*block);
    updated[selected] = candidate;

    // Undo puts back every block the cue had, in its place, including any
    // whose dates are unusable and which the new list therefore leaves out.
    return model.replaceCueSchedule (cue.id, model.getCueBlocks (cue.id), std::move (updated), "Assign Cue Schedule");
}

void ProjectModeComponent::removeSchedule()
{
    // As in assignSchedule, the missing cue is reported before any typed field is committed.
    if (selectedCue() == nullptr)
    {
        showOperationError (services, "Remove Schedule",
                            OperationResult (ResultCode::invalidData, "Select a cue before removing a schedule."));
        return;
    }

    if (! commitTypedFields())
        return;

    // Fetched again after the commit, which may have changed the model.
    const auto* cue = selectedCue();

    if (cue == nullptr)
        return;

    // Only the cue id is passed; selectedBlockIndex is not used by this command.
    const auto removed = model.removeCueSchedule (cue->id);

    if (! removed.isOk())
    {
        showOperationError (services, "Remove Schedule", removed);
        // A failed removal only refreshes the cue details; success refreshes the whole screen.
        refreshCueDetails();
        return;
    }

    refreshFromModel();
}

//==============================================================================
void ProjectModeComponent::showWorkingDaysMenu()
{
    // Item ids start at 1 because JUCE reports a dismissed menu as 0; handleWorkingDaysMenuResult
    // matches on these numbers, so the two lists must change together.
    juce::PopupMenu menu;
    menu.addItem (1, "Toggle Selected Day(s)");
    menu.addItem (2, "Toggle Weekends");
    menu.addSeparator();
    menu.addItem (3, "Clear Non-Working Days");

    // The menu answers later through the callback; the SafePointer turns null if this component is
    // deleted first, and the callback then does nothing.
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    services.showPopupMenu (menu, juce::PopupMenu::Options().withTargetComponent (&workingDaysButton), [safeThis] (int itemId) {
        if (safeThis != nullptr)
            safeThis->handleWorkingDaysMenuResult (itemId);
    });
}

void ProjectModeComponent::handleWorkingDaysMenuResult (int itemId)
{
    // The default covers 0 for a dismissed menu and any other id.
    switch (itemId)
    {
        case 1: toggleSelectedDays(); break;
        case 2: toggleWeekends(); break;
        case 3: clearNonWorkingDays(); break;
        default: break; // dismissed
    }
}

void ProjectModeComponent::toggleSelectedDays()
{
    const auto days = calendar.getSelectedDates();

    // With no days selected an info box explains the need, and the calendar is left unchanged.
    if (days.empty())
    {
        services.showMessageBox ({ juce::MessageBoxIconType::InfoIcon, "No Dates Selected",
                                   "Select one or more days in the calendar before changing working-day status." });
        return;
    }

    const auto& current = model.data.scheduleCalendar;

    // Only days becoming non-working must be free of blocks.
    if (! allNonWorking (current, days) && anyCueScheduledOn (model.data, days))
    {
        // Refused when at least one chosen day is still working and any chosen day holds a block;
        // when every chosen day is already non-working the toggle only makes them working, so no
        // check is needed.
        showScheduledDaysRefusal (services);
        return;
    }

    // withDaysToggled flips each chosen day; the title is used only for an error box if storing
    // fails.
    storeWorkingDays (withDaysToggled (current, days), "Toggle Day");
}

void ProjectModeComponent::toggleWeekends()
{
    const auto& current = model.data.scheduleCalendar;
    const auto weekends = weekendDaysOf (current);

    // A calendar with no weekend days leaves nothing to toggle, and the command ends without a
    // message.
    if (weekends.empty())
        return;

    // The same rule as for selected days: blocks only stop the change when some weekend day would
    // turn non-working.
    if (! allNonWorking (current, weekends) && anyCueScheduledOn (model.data, weekends))
    {
        showScheduledDaysRefusal (services);
        return;
    }

    storeWorkingDays (withDaysToggled (current, weekends), "Toggle Weekends");
}

void ProjectModeComponent::clearNonWorkingDays()
{
    // No schedule check is made, since this only turns days back into working days.
    storeWorkingDays (withoutNonWorkingDaysInRange (model.data.scheduleCalendar), "Clear Non-Working Days");
}

// Stores the changed calendar in the model; success refreshes the whole screen, failure shows the
// error under the given title and leaves the screen as it was.
void ProjectModeComponent::storeWorkingDays (const ScheduleCalendar& changed, const juce::String& title)
{
    const auto stored = model.updateScheduleCalendar (changed);

    if (! stored.isOk())
    {
        showOperationError (services, title, stored);
        return;
    }

    refreshFromModel();
}
} // namespace vellumar
