/*
 * Builds the Project screen, with project info, cue details, summary, export box and a calendar
 * timeline, and keeps all of it in step with one ProjectModel. The constructor opens a default
 * project if none is open, creates and wires every child, then fills them from the model.
 * refreshFromModel is the common path that refills info, summary figures, calendar selection, list
 * row and cue details after a change. The selection is selectedCueIndex into the model's cues; a
 * hidden ListBox, the calendar and the details panel all follow it. The destructor detaches every
 * callback and look-and-feel before the members go and releases any open file chooser.
 */
#include "ui/project/ProjectModeComponent.h"

#include "common/DurationText.h"
#include "common/Utf8Text.h"
#include "project/DisplayDate.h"
#include "project/ProjectSummary.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/TempoMapDragFile.h"
#include "ui/project/CompletionBar.h"
#include "ui/project/ProjectControlStyle.h"
#include "ui/project/ProjectScreenDefaults.h"
#include "ui/project/ProjectScreenText.h"

#include <algorithm>

namespace vellumar
{
// Uses the result's message, or a generic sentence when it is empty, and adds the first detail
// after a blank line unless it repeats the message. For example, message "Could not write file."
// with details {"Disk full"} gives both lines; with details {"Could not write file."} only the
// message shows.
juce::String describeOperationError (const OperationResult& result)
{
    const auto message = toJuceString (result.message);
    auto text = message.isEmpty() ? juce::String ("The project operation could not be completed.") : message;

    if (! result.details.empty() && result.details.front() != result.message)
        text << "\n\n" << toJuceString (result.details.front());

    return text;
}

// Every failed project operation on the screen reports through this warning box, under the title
// of the command that failed.
void showOperationError (UiServices& services, const juce::String& title, const OperationResult& result)
{
    services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, title, describeOperationError (result) });
}

ProjectModeComponent::ProjectModeComponent (ProjectModel& modelToUse, UiServices& servicesToUse)
    : model (modelToUse),
      services (servicesToUse),
      calendar (modelToUse, servicesToUse)
{
    // A default project dated with the services' today is loaded before any control is built, so
    // setup and the first refresh always have data. The reset's own result is not checked.
    if (! model.isProjectOpen())
        model.resetToNewProject (makeDefaultProject (services.getToday()));

    setOpaque (false);
    setupChildren();
    refreshFromModel();
}

ProjectModeComponent::~ProjectModeComponent()
{
    // The calendar is a member that lives slightly longer than this body, so its callbacks into
    // the screen are cleared first.
    calendar.onVisibleRangeChanged = nullptr;
    calendar.onSelectionChanged = nullptr;
    calendar.onOpenInCalculator = nullptr;
    calendar.onScheduleChanged = nullptr;

    dragToDawButton.onDragStart = nullptr;

    // The list's model is this screen, so it is detached before the screen's parts start going
    // away.
    if (cueList.getModel() != nullptr)
        cueList.setModel (nullptr);

    for (auto* button : std::initializer_list<juce::Button*> { &newProjectButton, &openButton, &saveButton, &saveAsButton,
                                                               &cueOrderButton, &scheduleOrderButton, &newShellCueButton,
                                                               &workingDaysButton, &assignScheduleButton,
                                                               &removeScheduleButton, &dragToDawButton })
    {
        button->onClick = nullptr;
        // Each custom look-and-feel is removed from the control here, so no control still points
        // at one while the members are destroyed.
        button->setLookAndFeel (nullptr);
    }

    for (auto* editor : { &projectNameEditor, &projectTypeEditor, &directorEditor, &composerEditor, &reelsEditor,
                          &startDateEditor, &deadlineEditor, &cueNameEditor, &cueNumberEditor, &reelEditor,
                          &timecodeInEditor, &timecodeOutEditor, &durationEditor, &scheduleStartEditor,
                          &scheduleEndEditor, &notesEditor })
    {
        editor->onTextChange = nullptr;
        editor->onReturnKey = nullptr;
        editor->onFocusLost = nullptr;
        editor->setLookAndFeel (nullptr);
    }

    for (auto* box : { &fpsCombo, &difficultyCombo, &statusCombo, &exportFormatCombo, &zoomCombo, &scheduleBlockCombo })
    {
        box->onChange = nullptr;
        box->setLookAndFeel (nullptr);
    }

    // Releasing the choosers last; their callbacks hold SafePointers, so a late answer finds
    // nothing to call.
    openChooser.reset();
    saveChooser.reset();
    exportChooser.reset();
}

void ProjectModeComponent::setupChildren()
{
    styleSectionCaption (projectInfoCaption, "PROJECT INFO");
    styleSectionCaption (cueListCaption, "CUE LIST");
    styleSectionCaption (cueDetailsCaption, "CUE DETAILS");
    styleSectionCaption (projectSummaryCaption, "PROJECT SUMMARY");
    styleSectionCaption (exportCaption, "EXPORT");
    styleSectionCaption (timelineCaption, "CUE TIMELINE");
    styleFieldCaption (viewCaption, "VIEW");
    styleFieldCaption (focusCaption, "FOCUS");

    for (auto* label : { &projectInfoCaption, &cueListCaption, &cueDetailsCaption, &projectSummaryCaption, &exportCaption,
                         &timelineCaption, &viewCaption, &focusCaption, &projectNameLabel })
        addAndMakeVisible (*label);

    // The range label starts hidden; its text comes from the calendar through
    // handleTimelineRangeText.
    addChildComponent (timelineRangeLabel);
    projectNameLabel.setColour (juce::Label::textColourId, theme::warning);
    projectNameLabel.setFont (juce::Font (11.0f, juce::Font::bold));
    timelineRangeLabel.setColour (juce::Label::textColourId, theme::textSecondary.brighter (0.08f));
    timelineRangeLabel.setFont (theme::monospaceFont (10.8f));
    timelineRangeLabel.setJustificationType (juce::Justification::centredRight);

    styleFieldCaption (totalMusicCaption, "TOTAL MUSIC");
    styleFieldCaption (completedMusicCaption, "COMPLETED MUSIC");
    styleFieldCaption (remainingMusicCaption, "REMAINING MUSIC");
    styleFieldCaption (workingDaysLeftCaption, "WORKING DAYS LEFT");
    styleFieldCaption (summaryDeadlineCaption, "DEADLINE");
    styleFieldCaption (completionCaption, "COMPLETION");
    styleFieldCaption (totalCuesCaption, "TOTAL CUES");
    styleFieldCaption (completedCuesCaption, "COMPLETED CUES");
    styleFieldCaption (remainingCuesCaption, "REMAINING CUES");
    styleFieldCaption (averagePerDayCaption, "AVG OUTPUT / DAY");
    styleFieldCaption (exportFormatCaption, "EXPORT FORMAT");
    addAndMakeVisible (exportFormatCaption);

    const std::initializer_list<juce::Label*> summaryCaptions { &totalMusicCaption, &completedMusicCaption,
                                                                &remainingMusicCaption, &workingDaysLeftCaption,
                                                                &summaryDeadlineCaption, &completionCaption,
                                                                &totalCuesCaption, &completedCuesCaption,
                                                                &remainingCuesCaption, &averagePerDayCaption };
    const std::initializer_list<juce::Label*> values { &totalMusicValue, &completedMusicValue, &remainingMusicValue,
                                                       &workingDaysLeftValue, &summaryDeadlineValue, &completionValue,
                                                       &totalCuesValue, &completedCuesValue, &remainingCuesValue,
                                                       &averagePerDayValue };
    for (auto* label : summaryCaptions)
        addAndMakeVisible (*label);

    for (auto* label : values)
    {
        styleValueLabel (*label);
        addAndMakeVisible (*label);
    }

    completionValue.setJustificationType (juce::Justification::centred);
    completionValue.setFont (theme::monospaceFont (11.5f, juce::Font::bold));
    workingDaysLeftValue.setFont (theme::monospaceFont (14.6f, juce::Font::bold));
    summaryDeadlineValue.setFont (theme::monospaceFont (14.6f, juce::Font::bold));

    for (auto* button : { &newProjectButton, &openButton, &saveButton, &saveAsButton })
    {
        addAndMakeVisible (*button);
        // Save is drawn in accentMid and the other file buttons in panelBackground.
        styleButton (*button, button == &saveButton ? theme::accentMid : theme::panelBackground);
    }

    // "Cue Order" is the row order the timeline starts with.
    for (auto* button : { &cueOrderButton, &scheduleOrderButton, &newShellCueButton })
    {
        styleButton (*button, theme::panelBackground);
        addAndMakeVisible (*button);
    }
    // These two are restyled after the loop; setTimelineRowOrder later switches the accent between
    // the two order buttons.
    styleButton (cueOrderButton, theme::accentMid);
    styleButton (newShellCueButton, theme::accentMid);

    styleComboBox (zoomCombo, false);
    zoomCombo.addItem ("Day", 1);
    zoomCombo.addItem ("Week", 2);
    zoomCombo.addItem ("Month", 3);
    // Week is set without notification, so applyTimelineZoom does not run during setup.
    zoomCombo.setSelectedId (2, juce::dontSendNotification);
    addAndMakeVisible (zoomCombo);

    styleComboBox (exportFormatCombo, false);
    // Ids 4–6 must equal the itemId of the three export documents, which startExport compares
    // against.
    exportFormatCombo.addItem ("Project Report (PDF)", 4);
    exportFormatCombo.addItem ("Project Cue List (.txt)", 5);
    exportFormatCombo.addItem ("Cue Sheet (.xlsx)", 6);
    exportFormatCombo.setTextWhenNothingSelected ("Select Output");
    // Id 0 selects nothing, so the box opens showing "Select Output".
    exportFormatCombo.setSelectedId (0, juce::dontSendNotification);
    addAndMakeVisible (exportFormatCombo);

    // The screen shows its own zoom box and row-order buttons instead of the
    // calendar's header.
    addAndMakeVisible (calendar);
    calendar.hideHeader();
    // Captures the raw pointer; the destructor clears this callback before the screen goes.
    calendar.onVisibleRangeChanged = [screen = this] (const juce::String& text) { screen->handleTimelineRangeText (text); };

    setupProjectInfoEditors();

    // The screen is the list's model, and the list stays hidden. It still holds the row selection,
    // so selectedRowsChanged keeps the calendar and details in step with selectedCueIndex.
    cueList.setModel (this);
    cueList.setRowHeight (58);
    cueList.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    cueList.setColour (juce::ListBox::outlineColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (cueList);
    cueList.setVisible (false);
    cueListCaption.setVisible (false);

    // The screen owns the calendar and the controls, so none of these can
    // outlive it.
    calendar.onSelectionChanged = [screen = this] (const CueId& cueId, int blockIndex) {
        screen->handleTimelineCueClicked (cueId, blockIndex);
    };
    calendar.onOpenInCalculator = [screen = this] (const CueId& cueId) { screen->handleTimelineOpenInCalculator (cueId); };
    calendar.onScheduleChanged = [screen = this] { screen->handleTimelineScheduleChanged(); };
    cueOrderButton.onClick = [screen = this] { screen->setTimelineRowOrder (CalendarRowOrder::cueOrder); };
    scheduleOrderButton.onClick = [screen = this] { screen->setTimelineRowOrder (CalendarRowOrder::scheduleOrder); };
    zoomCombo.onChange = [screen = this] { screen->applyTimelineZoom(); };
    // The new cue dialog opens from the screen's own button, which replaces the calendar's header.
    newShellCueButton.onClick = [this] { showNewCueDialog(); };

    styleFieldCaption (cueNameCaption, "CUE NAME");
    styleFieldCaption (identityLabel, "IDENTITY");
    styleFieldCaption (cueNumberCaption, "CUE NUMBER");
    styleFieldCaption (reelCaption, "REEL");
    styleFieldCaption (timecodeInCaption, "TIMECODE IN");
    styleFieldCaption (timecodeOutCaption, "TIMECODE OUT");
    styleFieldCaption (durationCaption, "DURATION");
    styleFieldCaption (difficultyCaption, "DIFFICULTY");
    styleFieldCaption (statusCaption, "STATUS");
    styleFieldCaption (scheduleBlockCaption, "SCHEDULE BLOCK");
    styleFieldCaption (scheduleStartCaption, "SCHEDULE START");
    styleFieldCaption (scheduleEndCaption, "SCHEDULE END");
    styleFieldCaption (notesCaption, "NOTES");

    for (auto* label : { &cueNameCaption, &identityLabel, &cueNumberCaption, &reelCaption, &timecodeInCaption,
                         &timecodeOutCaption, &durationCaption, &difficultyCaption, &statusCaption,
                         &scheduleBlockCaption, &scheduleStartCaption, &scheduleEndCaption, &notesCaption })
        addAndMakeVisible (*label);

    identityLabel.setColour (juce::Label::textColourId, juce::Colour (0xe068b7f0));
    identityLabel.setFont (theme::monospaceFont (12.5f, juce::Font::bold));
    identityLabel.setJustificationType (juce::Justification::centred);

    styleTextEditor (cueNameEditor, false, false);
    styleTextEditor (cueNumberEditor, false, false);
    styleTextEditor (reelEditor, false, false);
    styleTextEditor (timecodeInEditor, true, false);
    styleTextEditor (timecodeOutEditor, true, false);
    styleTextEditor (durationEditor, true, false);
    styleTextEditor (scheduleStartEditor, false, true);
    styleTextEditor (scheduleEndEditor, false, true);
    styleTextEditor (notesEditor, false, false);
    notesEditor.setMultiLine (true, true);
    // Return starts a new line in the notes, so the notes commit only when focus leaves them.
    notesEditor.setReturnKeyStartsNewLine (true);

    for (auto* editor : { &cueNameEditor, &cueNumberEditor, &reelEditor, &timecodeInEditor, &timecodeOutEditor,
                          &durationEditor, &scheduleStartEditor, &scheduleEndEditor, &notesEditor })
        addAndMakeVisible (*editor);

    styleComboBox (scheduleBlockCombo, false);
    addAndMakeVisible (scheduleBlockCombo);
    styleButton (workingDaysButton, theme::panelBackground);
    styleButton (assignScheduleButton, theme::accentMid);
    styleButton (removeScheduleButton, theme::panelBackground);
    for (auto* button : { &workingDaysButton, &assignScheduleButton, &removeScheduleButton })
        addAndMakeVisible (*button);

    styleButton (dragToDawButton, theme::accentMid);
    dragToDawButton.onDragStart = [this] { return startCueDrag(); };
    addAndMakeVisible (dragToDawButton);
    infoBadge.setTooltip (buildDragToDawHelpText());
    addAndMakeVisible (infoBadge);

    styleComboBox (difficultyCombo, false);
    difficultyCombo.addItem ("Standard", 1);
    difficultyCombo.addItem ("Difficult", 2);
    difficultyCombo.addItem ("Complex", 3);
    styleComboBox (statusCombo, false);
    statusCombo.addItem ("In Progress", 1);
    statusCombo.addItem ("Completed", 2);
    addAndMakeVisible (difficultyCombo);
    addAndMakeVisible (statusCombo);

    // Leaving a field after Return commits again, and finds nothing to change.
    for (auto* editor : { &cueNameEditor, &cueNumberEditor, &reelEditor })
    {
        editor->onReturnKey = [this, editor] {
            commitCueDetails();
            editor->giveAwayKeyboardFocus();
        };
        editor->onFocusLost = [this] { commitCueDetails(); };
    }

    notesEditor.onFocusLost = [this] { commitCueDetails(); };
    // Both combos commit the cue as soon as a value is picked, with no focus change needed.
    difficultyCombo.onChange = [this] { commitCueDetails(); };
    statusCombo.onChange = [this] { commitCueDetails(); };
    scheduleBlockCombo.onChange = [this] { selectScheduleBlock(); };
    assignScheduleButton.onClick = [this] { assignSchedule(); };
    removeScheduleButton.onClick = [this] { removeSchedule(); };
    workingDaysButton.onClick = [this] { showWorkingDaysMenu(); };

    // Wired last, after setupProjectInfoEditors has created and styled the editors it attaches to.
    wireFileButtons();
}

void ProjectModeComponent::wireFileButtons()
{
    for (auto* editor : { &projectNameEditor, &projectTypeEditor, &directorEditor, &composerEditor, &reelsEditor,
                          &startDateEditor, &deadlineEditor })
    {
        // Leaving the field commits again; by then nothing is left to change.
        editor->onReturnKey = [this, editor] {
            // Same pattern as the cue editors: Return commits, then drops focus, which commits
            // once more with nothing left to change.
            commitProjectInfo();
            editor->giveAwayKeyboardFocus();
        };
        editor->onFocusLost = [this] { commitProjectInfo(); };
    }

    // A frame rate commits the moment it is picked; projectInfoEdited therefore never compares it.
    fpsCombo.onChange = [this] { commitProjectInfo(); };

    newProjectButton.onClick = [this] { newProjectWithPrompt(); };
    openButton.onClick = [this] { openProjectWithPrompt(); };
    // Plain Save and Save As pass an empty continuation, so nothing runs after the save.
    saveButton.onClick = [this] { saveProject ({}); };
    saveAsButton.onClick = [this] { saveProjectAs ({}); };
    // Picking a format starts the export at once; the box is set back to id 0 when the flow ends
    // or is cancelled.
    exportFormatCombo.onChange = [this] { startExport(); };
}

// Returns null for -1 or an index past the end, such as after cues were removed. The pointer
// points into the model's vector, so it is valid only until the cue list changes.
const Cue* ProjectModeComponent::selectedCue() const
{
    const auto& cues = model.data.cues;

    if (selectedCueIndex < 0 || selectedCueIndex >= (int) cues.size())
        return nullptr;

    return &cues[(size_t) selectedCueIndex];
}

// One row per cue, so a row number is also a cue index.
int ProjectModeComponent::getNumRows()
{
    return (int) model.data.cues.size();
}

void ProjectModeComponent::paintListBoxItem (int, juce::Graphics&, int, int, bool)
{
    // The list is never shown.
}

void ProjectModeComponent::selectedRowsChanged (int lastRowSelected)
{
    // The list's selection is taken as the cue index unchecked; a deselection gives -1, and
    // selectedCue then returns null.
    selectedCueIndex = lastRowSelected;

    const auto* cue = selectedCue();
    calendar.setSelectedCueId (cue != nullptr ? cue->id.text() : std::string());
    calendar.revealSelectedCue();
    refreshCueDetails();
    repaint();
}

//==============================================================================
bool ProjectModeComponent::startCueDrag()
{
    return dragTempoMapFileFrom (dragToDawButton, services, createProjectCueDragFile());
}

juce::String ProjectModeComponent::createProjectCueDragFile()
{
    const auto* cue = selectedCue();

    // Without a selected cue that has a musical structure, an empty path is handed to the drag.
    if (cue == nullptr || ! cue->hasMusicalStructure())
        return {};

    return writeTempoMapDragFile (services, *cue, "Vellumar_ProjectCue_");
}

void ProjectModeComponent::updateDragButtonState()
{
    // The button's enabled state, alpha and tooltip all come from the selected cue, which may be
    // null.
    const auto state = dragToDawButtonStateFor (selectedCue());
    dragToDawButton.setEnabled (state.enabled);
    dragToDawButton.setAlpha (state.alpha);
    dragToDawButton.setTooltip (state.tooltip);
}

void ProjectModeComponent::refreshFromModel()
{
    refreshFromModel (FocusedEditor::keep);
}

// The order matters: the index is clamped before anything reads it, the info and summary refill
// first, then the calendar is told the selected cue before the list row and details follow, and
// finally the cue is scrolled into view.
void ProjectModeComponent::refreshFromModel (FocusedEditor focusedEditor)
{
    const auto cueCount = (int) model.data.cues.size();

    // A selection past the end falls back to the first cue, or to -1 when no cues remain. For
    // example, index 5 with 3 cues becomes 0.
    if (selectedCueIndex >= cueCount)
        selectedCueIndex = cueCount > 0 ? 0 : -1;

    loadProjectInfo (focusedEditor);

    // The working days left are counted from the model first and passed to the summary, which
    // derives every figure shown below from the same data.
    const auto summary = computeProjectSummary (model.data, countWorkingDaysLeft (model.data));
    // The ratio is kept in a member, and the area around the completion bar is repainted below.
    completionRatio = summary.completionRatio();

    auto setValue = [] (juce::Label& label, const juce::String& text) { label.setText (text, juce::dontSendNotification); };
    setValue (totalMusicValue, formatCueDuration (summary.totalSeconds));
    setValue (completedMusicValue, formatCueDuration (summary.completedSeconds));
    setValue (remainingMusicValue, formatCueDuration (summary.remainingSeconds));
    setValue (workingDaysLeftValue, juce::String (summary.workingDays));
    setValue (summaryDeadlineValue, formatDisplayDate (model.data.scheduleCalendar.deadline));
    setValue (completionValue, completionPercentText (completionRatio));
    setValue (totalCuesValue, juce::String (summary.cueCount));
    setValue (completedCuesValue, juce::String (summary.completedCount));
    setValue (remainingCuesValue, juce::String (summary.remainingCount));
    setValue (averagePerDayValue, formatCueDuration (summary.perDaySeconds));

    // The bar's rectangle grown by 2 pixels on each side is repainted, so its edges are redrawn
    // too.
    repaint (completionBarBounds.expanded (2));

    const auto* cue = selectedCue();
    calendar.setSelectedCueId (cue != nullptr ? cue->id.text() : std::string());
    calendar.refreshCalendar();

    selectCueListRow (selectedCueIndex);
    refreshCueDetails (focusedEditor);
    calendar.revealSelectedCue();
    repaint();
}

void ProjectModeComponent::refreshAfterUndoOrRedo (bool fieldsHeldTyping)
{
    // After an undo or redo, fields that held typing keep it; otherwise every field is overwritten
    // with the model's restored values.
    refreshFromModel (fieldsHeldTyping ? FocusedEditor::keep : FocusedEditor::overwrite);
}

int ProjectModeComponent::findCueIndex (const CueId& cueId) const
{
    // An empty id matches no cue, which gives -1, so the selection is cleared.
    if (cueId.text().empty())
        return -1;

    const auto& cues = model.data.cues;

    // A linear search comparing id text; the first match wins.
    for (size_t i = 0; i < cues.size(); ++i)
        if (cues[i].id.text() == cueId.text())
            return (int) i;

    return -1;
}

void ProjectModeComponent::selectCueListRow (int row)
{
    // Updating the content may itself report a shorter list's lost selection,
    // which must not decide the row chosen here.
    cueList.updateContent();

    // A negative row clears the list's selection instead of selecting.
    if (row >= 0)
        cueList.selectRow (row, false, true);
    else
        cueList.deselectAllRows();
}

void ProjectModeComponent::handleTimelineRangeText (const juce::String& text)
{
    timelineRangeLabel.setText (text, juce::dontSendNotification);
}

void ProjectModeComponent::handleTimelineCueClicked (const CueId& cueId, int blockIndex)
{
    // Typed details are committed before the selection moves, so they land on the cue they were
    // typed for.
    commitTypedCueDetails();

    selectedCueIndex = findCueIndex (cueId);
    // A negative block index from the calendar is clamped to the first block.
    selectedBlockIndex = std::max (0, blockIndex);
    selectCueListRow (selectedCueIndex);
    refreshCueDetails();
    repaint();
}

void ProjectModeComponent::handleTimelineOpenInCalculator (const CueId& cueId)
{
    const auto index = findCueIndex (cueId);

    // An unknown id, or no handler set, does nothing.
    if (index >= 0 && onOpenCueInCalculator)
        onOpenCueInCalculator (model.data.cues[(size_t) index]);
}

void ProjectModeComponent::handleTimelineScheduleChanged()
{
    const auto cueCount = (int) model.data.cues.size();

    // Unlike refreshFromModel's fallback to the first cue, an index past the end here moves to the
    // last cue, or to -1 when none remain. For example, index 4 with 3 cues becomes 2.
    if (selectedCueIndex >= cueCount)
        selectedCueIndex = cueCount - 1;

    refreshFromModel();
}

void ProjectModeComponent::setTimelineRowOrder (CalendarRowOrder order)
{
    if (order == CalendarRowOrder::cueOrder)
        calendar.useCueOrder();
    else
        calendar.useScheduleOrder();

    styleButton (cueOrderButton, order == CalendarRowOrder::cueOrder ? theme::accentMid : theme::panelBackground);
    styleButton (scheduleOrderButton, order == CalendarRowOrder::scheduleOrder ? theme::accentMid : theme::panelBackground);
}

void ProjectModeComponent::applyTimelineZoom()
{
    // Ids 1–3 are Day, Week and Month; id 0 (nothing selected) leaves the calendar's zoom
    // unchanged.
    switch (zoomCombo.getSelectedId())
    {
        case 1: calendar.setZoom (ScheduleZoom::day); break;
        case 2: calendar.setZoom (ScheduleZoom::week); break;
        case 3: calendar.setZoom (ScheduleZoom::month); break;
        default: break;
    }
}
} // namespace vellumar
