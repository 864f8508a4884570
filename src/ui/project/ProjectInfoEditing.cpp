// The project information fields: building them, showing the model's values,
// and committing what was typed as one undoable edit.
#include "ui/project/ProjectModeComponent.h"

#include "calculator/FrameRate.h"
#include "common/Utf8Text.h"
#include "theme/Palette.h"
#include "project/DisplayDate.h"
#include "ui/project/ProjectControlStyle.h"
#include "ui/project/ProjectScreenDefaults.h"
#include "ui/project/ProjectScreenText.h"

namespace vellumar
{
// Every caption and editor is added as a child before type, director and composer are hidden.
// Hidden editors still hold text, so loadProjectInfo and commitProjectInfo read and write them
// like the visible ones.
void ProjectModeComponent::setupProjectInfoEditors()
{
    styleFieldCaption (projectNameCaption, "PROJECT NAME");
    styleFieldCaption (projectTypeCaption, "PROJECT TYPE");
    styleFieldCaption (directorCaption, "DIRECTOR");
    styleFieldCaption (composerCaption, "COMPOSER");
    styleFieldCaption (fpsCaption, "FPS");
    styleFieldCaption (reelsCaption, "REELS");
    styleFieldCaption (startDateCaption, "START DATE");
    styleFieldCaption (deadlineCaption, "DEADLINE");

    for (auto* label : { &projectNameCaption, &projectTypeCaption, &directorCaption, &composerCaption, &fpsCaption,
                         &reelsCaption, &startDateCaption, &deadlineCaption })
        addAndMakeVisible (*label);

    // Type, director and composer are kept with the project but not shown.
    projectTypeCaption.setVisible (false);
    directorCaption.setVisible (false);
    composerCaption.setVisible (false);

    for (auto* editor : { &projectNameEditor, &projectTypeEditor, &directorEditor, &composerEditor })
        styleTextEditor (*editor, false, false);

    for (auto* editor : { &reelsEditor, &startDateEditor, &deadlineEditor })
        styleTextEditor (*editor, false, true);

    // Reels accept digits only, and -1 sets no length limit.
    reelsEditor.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (-1, "0123456789"), true);

    for (auto* editor : { &projectNameEditor, &projectTypeEditor, &directorEditor, &composerEditor, &reelsEditor,
                          &startDateEditor, &deadlineEditor })
        addAndMakeVisible (*editor);

    projectTypeEditor.setVisible (false);
    directorEditor.setVisible (false);
    composerEditor.setVisible (false);

    styleComboBox (fpsCombo, true);
    // Item ids run from 1 in frameRateTable order. Id 0 is therefore left only for text that
    // matches no row.
    for (const auto& row : frameRateTable())
        fpsCombo.addItem (row.label, fpsCombo.getNumItems() + 1);
    addAndMakeVisible (fpsCombo);
}

void ProjectModeComponent::loadProjectInfo (FocusedEditor focusedEditor)
{
    // While the flag is set, handlers that check isUpdatingControls ignore the changes made here;
    // the ScopedValueSetter restores the old value on return.
    const juce::ScopedValueSetter<bool> updating (isUpdatingControls, true);
    const auto& info = model.data.info;

    auto show = [focusedEditor] (juce::TextEditor& editor, const juce::String& text) {
        // With keep, a focused editor keeps what the user is typing; overwrite replaces every
        // editor's text with the model's.
        if (focusedEditor == FocusedEditor::overwrite || ! editor.hasKeyboardFocus (true))
            editor.setText (text, juce::dontSendNotification);
    };

    show (projectNameEditor, toJuceString (info.projectName));
    show (projectTypeEditor, toJuceString (info.projectType));
    show (directorEditor, toJuceString (info.director));
    show (composerEditor, toJuceString (info.composer));

    // A label outside the table shows as text with no item selected.
    fpsCombo.setText (toJuceString (info.fps.label), juce::dontSendNotification);

    show (reelsEditor, juce::String (info.reels));
    show (startDateEditor, formatDisplayDate (info.startDate));
    show (deadlineEditor, formatDisplayDate (info.deadline));

    // The header shows "Untitled Project" for an empty name and adds " *" in the warning colour
    // while the model has unsaved changes.
    auto name = info.projectName.empty() ? juce::String ("Untitled Project") : toJuceString (info.projectName);
    if (model.isModified())
        name << " *";

    projectNameLabel.setText (name, juce::dontSendNotification);
    projectNameLabel.setColour (juce::Label::textColourId, model.isModified() ? theme::warning : theme::blue);
}

bool ProjectModeComponent::commitTypedFields()
{
    // Each commit refills both panels, so the cue's typing is read before
    // PROJECT INFO's is committed.
    const auto typedCue = ! isUpdatingControls && cueDetailsEdited() ? cueFromDetails() : std::nullopt;

    // Project info is committed only if a visible field differs from the model. A refusal, or the
    // date-range question being opened, returns false so the calling command stops.
    if (projectInfoEdited() && ! commitProjectInfo())
        return false;

    // With no typed cue the result is true; otherwise it is the result of storing the cue.
    return ! typedCue.has_value() || storeCueDetails (*typedCue);
}

bool ProjectModeComponent::projectInfoEdited() const
{
    // The frame rate commits as soon as it is picked; the hidden fields take no typing.
    const auto& info = model.data.info;

    // Each field is compared against the model's value in the same format loadProjectInfo writes,
    // so a freshly loaded field never counts as edited.
    return projectNameEditor.getText() != toJuceString (info.projectName)
        || reelsEditor.getText() != juce::String (info.reels)
        || startDateEditor.getText() != formatDisplayDate (info.startDate)
        || deadlineEditor.getText() != formatDisplayDate (info.deadline);
}

bool ProjectModeComponent::commitProjectInfo()
{
    // Nothing the user typed is pending during a refill, so the commit reports success without
    // touching the model.
    if (isUpdatingControls)
        return true;

    // Id 0 means the box's text matches no frame rate row; reloading puts the model's rate and
    // values back into the fields.
    if (fpsCombo.getSelectedId() == 0)
    {
        showOperationError (services, "Project Info", OperationResult (ResultCode::invalidData, "FPS selection is invalid."));
        loadProjectInfo();
        return false;
    }

    // Starts from a copy of the current info, so any member not read from a field keeps its value.
    auto info = model.data.info;
    info.projectName = projectNameEditor.getText().trim().toStdString();
    info.projectType = projectTypeEditor.getText().trim().toStdString();
    info.director = directorEditor.getText().trim().toStdString();
    info.composer = composerEditor.getText().trim().toStdString();
    info.fps = fpsSettingForLabel (fpsCombo.getText());
    info.reels = parseReelCount (reelsEditor.getText());
    info.startDate = parseDisplayDate (startDateEditor.getText());
    info.deadline = parseDisplayDate (deadlineEditor.getText());

    const auto& calendarDates = model.data.scheduleCalendar;

    // The blocks are checked only when a new date differs from the schedule calendar's start or
    // deadline.
    if (info.startDate != calendarDates.startDate || info.deadline != calendarDates.deadline)
    {
        const auto& blocks = model.data.scheduleAssignments;
        const auto outside = std::any_of (blocks.begin(), blocks.end(), [&info] (const ScheduleAssignment& block) {
            // Invalid blocks are skipped. A valid block falls outside if it starts before the new
            // start or ends after the new deadline: with a block running days 10–15 and a new
            // deadline of day 12, it falls outside.
            return block.isValid() && (block.startDate < info.startDate || info.deadline < block.endDate);
        });

        if (outside)
        {
            // The fields are reset to the model before asking, and the edited info travels in the
            // callback, so Continue can still apply it while the command that asked has already
            // stopped.
            loadProjectInfo();

            UiServices::QuestionBox question;
            question.icon = juce::MessageBoxIconType::WarningIcon;
            question.title = "Project Date Range Changed";
            question.text = "One or more scheduled cues would fall outside the new project date range.\n\nContinue anyway?";
            question.buttons = okCancelButtons ("Continue", "Cancel");
            question.owner = this;

            juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
            services.askQuestion (question, [safeThis, info] (int result) {
                if (safeThis != nullptr)
                    safeThis->handleProjectRangeConfirmation (result, info);
            });
            return false;
        }
    }

    // On success the whole screen, including the summary and calendar, is refilled from the model.
    const auto updated = model.updateProjectInfo (info);

    if (! updated.isOk())
    {
        showOperationError (services, "Project Info", updated);
        loadProjectInfo();
        return false;
    }

    refreshFromModel();
    return true;
}

void ProjectModeComponent::handleProjectRangeConfirmation (int result, const ProjectInfo& info)
{
    // 0 is the Cancel button; the fields already show the model's values from the reload before
    // the question.
    if (result == 0)
        return;

    // The info is applied as it was when the question was asked, without checking the blocks
    // again.
    const auto updated = model.updateProjectInfo (info);

    if (! updated.isOk())
    {
        showOperationError (services, "Project Info", updated);
        loadProjectInfo();
        return;
    }

    refreshFromModel();
}
} // namespace vellumar
