// The Project screen's CUE DETAILS panel, the schedule fields it fills, and
// New Shell Cue.
#include "ui/project/ProjectModeComponent.h"

#include "calculator/NumberText.h"
#include "export/CueTextFormat.h"
#include "project/DisplayDate.h"
#include "project/UniqueCueId.h"
#include "ui/project/ApproximateDuration.h"
#include "ui/project/CueBlockList.h"
#include "ui/project/NewCueDefaults.h"
#include "ui/project/ProjectScreenDefaults.h"
#include "ui/project/ProjectScreenText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vellumar
{
namespace
{
// Passes an explicit byte count, so the whole std::string is read as UTF-8 up to its size.
juce::String toText (const std::string& text)
{
    return juce::String::fromUTF8 (text.c_str(), (int) text.size());
}
} // namespace

std::vector<const ScheduleAssignment*> ProjectModeComponent::getCueBlocks (const Cue& cue) const
{
    // Uses the numbering cueBlocksInOrder gives, so selectedBlockIndex is a position in this list.
    return cueBlocksInOrder (model.data, cue.id);
}

void ProjectModeComponent::refreshCueDetails (FocusedEditor focusedEditor)
{
    // While isUpdatingControls is true, commitCueDetails and commitTypedCueDetails do nothing, so
    // filling the fields here cannot write them back into the cue; the setter restores the old
    // value on every return.
    const juce::ScopedValueSetter<bool> updating (isUpdatingControls, true);

    const auto* cue = selectedCue();
    const auto blocks = cue != nullptr ? getCueBlocks (*cue) : std::vector<const ScheduleAssignment*>();
    // Keeps the selected block inside the list: with 3 blocks an index of 5 becomes 2, and with
    // none it becomes 0, so "Block 1" stays selected.
    selectedBlockIndex = std::clamp (selectedBlockIndex, 0, std::max (0, (int) blocks.size() - 1));
    const auto* block = blocks.empty() ? nullptr : blocks[(size_t) selectedBlockIndex];

    const auto hasCue = cue != nullptr;

    // Every control in this list follows whether a cue is selected; the timecode and duration
    // editors are not in it.
    for (auto* control : std::initializer_list<juce::Component*> { &cueNameEditor, &cueNumberEditor, &reelEditor,
                                                                   &scheduleStartEditor, &scheduleEndEditor, &notesEditor,
                                                                   &difficultyCombo, &statusCombo, &scheduleBlockCombo,
                                                                   &assignScheduleButton })
        control->setEnabled (hasCue);

    // Removing needs an actual block, while assigning needs only a cue.
    removeScheduleButton.setEnabled (block != nullptr);
    assignScheduleButton.setAlpha (hasCue ? 0.95f : 0.35f);
    removeScheduleButton.setAlpha (block != nullptr ? 0.95f : 0.35f);
    updateDragButtonState();

    // Compared before cueShownInDetails is overwritten, so sameCue tells whether the panel is
    // refreshing the cue it already showed.
    const auto sameCue = hasCue && cue->id.text() == cueShownInDetails;
    cueShownInDetails = hasCue ? cue->id.text() : std::string();

    // A field keeps what the user is typing only when the same cue is refreshed, the field has
    // focus and overwrite was not asked for; showing another cue always replaces the text.
    auto show = [focusedEditor, sameCue] (juce::TextEditor& editor, const juce::String& text) {
        if (focusedEditor == FocusedEditor::overwrite || ! sameCue || ! editor.hasKeyboardFocus (true))
            editor.setText (text, juce::dontSendNotification);
    };

    show (cueNameEditor, hasCue ? toText (cue->cueName) : juce::String());
    identityLabel.setText (hasCue ? formatCueIdentity (*cue) : juce::String(), juce::dontSendNotification);
    show (cueNumberEditor, hasCue ? toText (cue->cueNumber) : juce::String());
    show (reelEditor, hasCue ? juce::String (cue->reelNumber) : juce::String());
    // Timecodes and duration are set directly, not through show, so they are replaced even while
    // focused.
    timecodeInEditor.setText (hasCue ? toText (cue->timecodeIn) : juce::String(), juce::dontSendNotification);
    timecodeOutEditor.setText (hasCue ? toText (cue->timecodeOut) : juce::String(), juce::dontSendNotification);
    durationEditor.setText (hasCue ? formatSeconds (cue->durationSeconds) : juce::String(), juce::dontSendNotification);
    show (notesEditor, hasCue ? toText (cue->notes) : juce::String());

    // By item position, which follows the order of the enumerations.
    difficultyCombo.setSelectedItemIndex (hasCue ? (int) cue->difficulty : 0, juce::dontSendNotification);
    statusCombo.setSelectedItemIndex (hasCue ? (int) cue->status : 0, juce::dontSendNotification);

    // Block 1 is listed even without blocks, or without a cue.
    scheduleBlockCombo.clear (juce::dontSendNotification);
    for (int k = 1; k <= std::max (1, (int) blocks.size()); ++k)
        scheduleBlockCombo.addItem ("Block " + juce::String (k), k);
    // Ids are the block position plus one because a combo item id cannot be 0; index 0 selects
    // "Block 1".
    scheduleBlockCombo.setSelectedId (selectedBlockIndex + 1, juce::dontSendNotification);

    juce::String startText, endText;

    if (block != nullptr)
    {
        startText = formatDisplayDate (block->startDate);
        endText = formatDisplayDate (block->endDate);
    }
    else if (hasCue)
    {
        // A cue without blocks proposes the date projectStartOrToday gives, as both start and end.
        startText = endText = formatDisplayDate (projectStartOrToday (model.data, services.getToday()));
    }

    show (scheduleStartEditor, startText);
    show (scheduleEndEditor, endText);
}

bool ProjectModeComponent::cueDetailsEdited() const
{
    // The combos commit as soon as they change, so only the text fields can
    // hold something the cue does not have yet.
    const auto* cue = selectedCue();

    // The reel is compared as text with the stored number, so typing "03" for reel 3 counts as an
    // edit.
    return cue != nullptr
        && (cueNameEditor.getText() != toText (cue->cueName) || cueNumberEditor.getText() != toText (cue->cueNumber)
            || reelEditor.getText() != juce::String (cue->reelNumber) || notesEditor.getText() != toText (cue->notes));
}

bool ProjectModeComponent::commitTypedCueDetails()
{
    // Only typing is committed here: a cue merely looked at is left exactly
    // as it is stored.
    if (! isUpdatingControls && cueDetailsEdited())
        return commitCueDetails();

    return true;
}

bool ProjectModeComponent::commitCueDetails()
{
    // Returns true during a refresh, so callers treat it as nothing to commit rather than as a
    // failure.
    if (isUpdatingControls)
        return true;

    const auto cue = cueFromDetails();
    // No cue to build, because none is selected or the fields belong to another cue, counts as
    // success; only a failed update returns false.
    return ! cue.has_value() || storeCueDetails (*cue);
}

std::optional<Cue> ProjectModeComponent::cueFromDetails() const
{
    const auto* stored = selectedCue();

    // Fields filled for another cue are never written into this one.
    if (stored == nullptr || stored->id.text() != cueShownInDetails)
        return std::nullopt;

    auto cue = *stored;
    // Name and number are trimmed, but notes are kept exactly as typed.
    cue.cueName = cueNameEditor.getText().trim().toStdString();
    cue.cueNumber = cueNumberEditor.getText().trim().toStdString();
    cue.notes = notesEditor.getText().toStdString();
    cue.difficulty = cueDifficultyFromInt (difficultyCombo.getSelectedItemIndex());
    cue.status = cueStatusFromInt (statusCombo.getSelectedItemIndex());
    cue.reelNumber = cueReelFromText (reelEditor.getText(), cue.reelNumber);
    return cue;
}

bool ProjectModeComponent::storeCueDetails (const Cue& cue)
{
    const auto updated = model.updateCue (cue);

    // On failure the warning shows the model's message, or a fixed one when that is empty, and the
    // panel is refreshed from the model.
    if (! updated.isOk())
    {
        const auto message = toText (updated.message);
        services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "Cue Details",
                                   message.isEmpty() ? juce::String ("Cue could not be updated.") : message });
        refreshCueDetails();
        return false;
    }

    // On success the whole screen is refreshed, not only this panel.
    refreshFromModel();
    return true;
}

//==============================================================================
void ProjectModeComponent::showNewCueDialog()
{
    // The new cue becomes the selected one.
    commitTypedCueDetails();

    // A project that stores 0 or fewer reels still offers reel 1.
    const auto reelCount = std::max<std::int32_t> (1, model.data.info.reels);
    const auto defaultReel = defaultReelForNewCue (model.data, selectedCueIndex);

    std::vector<std::pair<juce::String, int>> reels;
    // Each choice shows its reel number and uses the reel as its combo id, so the selected id in
    // the answer is the reel.
    for (const auto reel : newCueReelChoices (reelCount, defaultReel))
        reels.emplace_back (juce::String (reel), reel);

    UiServices::FormDialog form;
    form.icon = juce::MessageBoxIconType::NoIcon;
    form.title = "New Cue";
    form.text = "Create a new empty project cue.";
    form.fields = { UiServices::FormField::textEditor ("cueName", "Cue Name", "New Cue"),
                    UiServices::FormField::comboBox ("reelNumber", "Reel Number", std::move (reels), defaultReel),
                    UiServices::FormField::textEditor ("cueNumber", "Cue Number", suggestNextCueNumber (model.data, defaultReel)),
                    UiServices::FormField::textEditor ("approximateDuration", "Approx. Duration", "1:30") };
    form.buttons = { { "Create", 1, juce::KeyPress (juce::KeyPress::returnKey) },
                     { "Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey) } };
    form.owner = this;

    // The form answers later; the SafePointer becomes null if this component is deleted first, and
    // the answer is then ignored.
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    services.showForm (form, [safeThis] (const UiServices::FormAnswer& answer) {
        if (safeThis != nullptr)
            safeThis->handleNewCueResult (answer);
    });
}

void ProjectModeComponent::handleNewCueResult (const UiServices::FormAnswer& answer)
{
    // Only the Create button's result, 1, creates a cue; Cancel's 0 or any other result does
    // nothing.
    if (answer.result != 1)
        return;

    // A selected id below 1 becomes reel 1.
    createShellCue (answer.getText ("cueName").trim(), std::max (1, answer.getSelectedId ("reelNumber")),
                    answer.getText ("cueNumber").trim(), answer.getText ("approximateDuration").trim());
}

void ProjectModeComponent::createShellCue (const juce::String& name, int reel, const juce::String& number,
                                           const juce::String& durationText)
{
    // Trimming again makes the empty checks hold whatever text a caller passes.
    const auto trimmedName = name.trim();
    const auto trimmedNumber = number.trim();

    if (trimmedName.isEmpty() || trimmedNumber.isEmpty())
    {
        showOperationError (services, "New Cue", OperationResult (ResultCode::invalidData, "Cue Name and Cue Number are required."));
        return;
    }

    // The duration is checked only after the name and number, so one error is reported at a time.
    const auto duration = parseApproximateDuration (durationText);

    if (! duration.ok)
    {
        showOperationError (services, "New Cue", OperationResult (ResultCode::invalidData, "Please enter an approximate duration."));
        return;
    }

    Cue cue;
    cue.id = CueId (makeUniqueCueId (model));
    cue.cueName = trimmedName.toStdString();
    cue.cueNumber = trimmedNumber.toStdString();
    cue.reelNumber = std::max (1, reel);
    cue.durationSeconds = duration.seconds;

    // The id is copied before the cue is moved into the model, since cue must not be read after
    // the move.
    const auto id = cue.id;
    const auto added = model.addCue (std::move (cue));

    if (! added.isOk())
    {
        showOperationError (services, "New Cue", added);
        return;
    }

    // The new cue is looked up by id to find its position, then selected in this screen and in the
    // calendar before the refresh.
    selectedCueIndex = findCueIndex (id);
    calendar.setSelectedCueId (id.text());
    refreshFromModel();
}
} // namespace vellumar
