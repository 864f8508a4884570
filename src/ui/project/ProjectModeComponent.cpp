#include "ui/project/ProjectModeComponent.h"

#include "calculator/FrameRate.h"
#include "common/DurationText.h"
#include "common/Utf8Text.h"
#include "export/CueTextFormat.h"
#include "platform/FileNameLength.h"
#include "project/DisplayDate.h"
#include "project/ProjectFileStore.h"
#include "project/ProjectSummary.h"
#include "theme/CardPainter.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/ReplaceFileQuestion.h"
#include "ui/TempoMapDragFile.h"
#include "ui/project/CompletionBar.h"
#include "ui/project/ProjectControlStyle.h"
#include "ui/project/ProjectExports.h"
#include "ui/project/ProjectScreenDefaults.h"
#include "ui/project/ProjectScreenLayout.h"
#include "ui/project/ProjectScreenText.h"

#include <algorithm>

namespace vellumar
{
// Held by every callback of one unsaved-changes question and the save it may
// start; when the last of them is gone the question is over.
struct ProjectModeComponent::PendingPrompt
{
    explicit PendingPrompt (ProjectModeComponent& screenToUse) : screen (&screenToUse) { screen->promptPending = true; }

    ~PendingPrompt()
    {
        if (screen != nullptr)
            screen->promptPending = false;
    }

    juce::Component::SafePointer<ProjectModeComponent> screen;
};

juce::String closingQuestion()
{
    return juce::String ("Save before closing Vellumar") + juce::String::charToString ((juce::juce_wchar) 0x00b2) + "?";
}

juce::String describeOperationError (const OperationResult& result)
{
    const auto message = toJuceString (result.message);
    auto text = message.isEmpty() ? juce::String ("The project operation could not be completed.") : message;

    if (! result.details.empty() && result.details.front() != result.message)
        text << "\n\n" << toJuceString (result.details.front());

    return text;
}

void showOperationError (UiServices& services, const juce::String& title, const OperationResult& result)
{
    services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, title, describeOperationError (result) });
}

juce::File defaultSaveAsFile (const juce::String& projectName, const juce::File& folder)
{
    // A name is not a path: separators, control characters and the few
    // characters Windows refuses in a file name are dropped (commas, '#' and
    // the like are kept), and what stands before the extension must not be
    // empty, "." or "..", so the proposal stays in the folder.
    juce::String stem;
    for (const auto c : projectName.trim())
        if (c >= 0x20 && c != 0x7f && ! juce::String ("\\/:*?\"<>|").containsChar (c))
            stem += juce::String::charToString (c);

    stem = stem.trim();
    if (stem.containsChar ('.'))
        stem = stem.upToLastOccurrenceOf (".", false, false);

    // File systems count a name's length in bytes (or UTF-16 units), not letters.
    stem = fitProposedFileStem (stem, projectFileExtension);

    if (stem.trim().isEmpty() || stem.containsOnly ("."))
        stem = "timeline_project";

    return folder.getChildFile (stem + projectFileExtension);
}

juce::File withProjectExtension (const juce::File& chosen)
{
    if (chosen.hasFileExtension (projectFileExtension))
        return chosen;

    return chosen.withFileExtension (projectFileExtension);
}

ProjectModeComponent::ProjectModeComponent (ProjectModel& modelToUse, UiServices& servicesToUse)
    : model (modelToUse),
      services (servicesToUse),
      calendar (modelToUse, servicesToUse)
{
    if (! model.isProjectOpen())
        model.resetToNewProject (makeDefaultProject (services.getToday()));

    setOpaque (false);
    setupChildren();
    refreshFromModel();
}

ProjectModeComponent::~ProjectModeComponent()
{
    calendar.onVisibleRangeChanged = nullptr;
    calendar.onSelectionChanged = nullptr;
    calendar.onOpenInCalculator = nullptr;
    calendar.onScheduleChanged = nullptr;

    dragToDawButton.onDragStart = nullptr;

    if (cueList.getModel() != nullptr)
        cueList.setModel (nullptr);

    for (auto* button : std::initializer_list<juce::Button*> { &newProjectButton, &openButton, &saveButton, &saveAsButton,
                                                               &cueOrderButton, &scheduleOrderButton, &newShellCueButton,
                                                               &workingDaysButton, &assignScheduleButton,
                                                               &removeScheduleButton, &dragToDawButton })
    {
        button->onClick = nullptr;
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
        styleButton (*button, button == &saveButton ? theme::accentMid : theme::panelBackground);
    }

    // "Cue Order" is the row order the timeline starts with.
    for (auto* button : { &cueOrderButton, &scheduleOrderButton, &newShellCueButton })
    {
        styleButton (*button, theme::panelBackground);
        addAndMakeVisible (*button);
    }
    styleButton (cueOrderButton, theme::accentMid);
    styleButton (newShellCueButton, theme::accentMid);

    styleComboBox (zoomCombo, false);
    zoomCombo.addItem ("Day", 1);
    zoomCombo.addItem ("Week", 2);
    zoomCombo.addItem ("Month", 3);
    zoomCombo.setSelectedId (2, juce::dontSendNotification);
    addAndMakeVisible (zoomCombo);

    styleComboBox (exportFormatCombo, false);
    exportFormatCombo.addItem ("Project Report (PDF)", 4);
    exportFormatCombo.addItem ("Project Cue List (.txt)", 5);
    exportFormatCombo.addItem ("Cue Sheet (.xlsx)", 6);
    exportFormatCombo.setTextWhenNothingSelected ("Select Output");
    exportFormatCombo.setSelectedId (0, juce::dontSendNotification);
    addAndMakeVisible (exportFormatCombo);

    // The screen shows its own zoom box and row-order buttons instead of the
    // calendar's header.
    addAndMakeVisible (calendar);
    calendar.hideHeader();
    calendar.onVisibleRangeChanged = [screen = this] (const juce::String& text) { screen->handleTimelineRangeText (text); };

    setupProjectInfoEditors();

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
    difficultyCombo.onChange = [this] { commitCueDetails(); };
    statusCombo.onChange = [this] { commitCueDetails(); };
    scheduleBlockCombo.onChange = [this] { selectScheduleBlock(); };
    assignScheduleButton.onClick = [this] { assignSchedule(); };
    removeScheduleButton.onClick = [this] { removeSchedule(); };
    workingDaysButton.onClick = [this] { showWorkingDaysMenu(); };

    wireFileButtons();
}

void ProjectModeComponent::wireFileButtons()
{
    for (auto* editor : { &projectNameEditor, &projectTypeEditor, &directorEditor, &composerEditor, &reelsEditor,
                          &startDateEditor, &deadlineEditor })
    {
        // Leaving the field commits again; by then nothing is left to change.
        editor->onReturnKey = [this, editor] {
            commitProjectInfo();
            editor->giveAwayKeyboardFocus();
        };
        editor->onFocusLost = [this] { commitProjectInfo(); };
    }

    fpsCombo.onChange = [this] { commitProjectInfo(); };

    newProjectButton.onClick = [this] { newProjectWithPrompt(); };
    openButton.onClick = [this] { openProjectWithPrompt(); };
    saveButton.onClick = [this] { saveProject ({}); };
    saveAsButton.onClick = [this] { saveProjectAs ({}); };
    exportFormatCombo.onChange = [this] { startExport(); };
}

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

    reelsEditor.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (-1, "0123456789"), true);

    for (auto* editor : { &projectNameEditor, &projectTypeEditor, &directorEditor, &composerEditor, &reelsEditor,
                          &startDateEditor, &deadlineEditor })
        addAndMakeVisible (*editor);

    projectTypeEditor.setVisible (false);
    directorEditor.setVisible (false);
    composerEditor.setVisible (false);

    styleComboBox (fpsCombo, true);
    for (const auto& row : frameRateTable())
        fpsCombo.addItem (row.label, fpsCombo.getNumItems() + 1);
    addAndMakeVisible (fpsCombo);
}

const Cue* ProjectModeComponent::selectedCue() const
{
    const auto& cues = model.data.cues;

    if (selectedCueIndex < 0 || selectedCueIndex >= (int) cues.size())
        return nullptr;

    return &cues[(size_t) selectedCueIndex];
}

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

    if (cue == nullptr || ! cue->hasMusicalStructure())
        return {};

    return writeTempoMapDragFile (services, *cue, "Vellumar_ProjectCue_");
}

void ProjectModeComponent::updateDragButtonState()
{
    const auto state = dragToDawButtonStateFor (selectedCue());
    dragToDawButton.setEnabled (state.enabled);
    dragToDawButton.setAlpha (state.alpha);
    dragToDawButton.setTooltip (state.tooltip);
}

void ProjectModeComponent::resized()
{
    const auto l = computeProjectScreenLayout (getWidth(), getHeight());

    // Children that never show, or show nothing of their own, take no room.
    for (auto* child : std::initializer_list<juce::Component*> { &cueListCaption, &cueList, &timelineCaption,
                                                                 &timelineRangeLabel, &projectNameLabel,
                                                                 &projectTypeCaption, &projectTypeEditor,
                                                                 &directorCaption, &directorEditor, &composerCaption,
                                                                 &composerEditor, &exportFormatCaption })
        child->setBounds ({});

    calendar.setBounds (l.calendar);
    focusCaption.setBounds (l.focusCaption);
    zoomCombo.setBounds (l.zoomCombo);
    viewCaption.setBounds (l.viewCaption);
    cueOrderButton.setBounds (l.cueOrderButton);
    scheduleOrderButton.setBounds (l.scheduleOrderButton);
    newShellCueButton.setBounds (l.newShellCueButton);
    workingDaysButton.setBounds (l.workingDaysButton);
    scheduleBlockCaption.setBounds (l.scheduleBlock.caption);
    scheduleBlockCombo.setBounds (l.scheduleBlock.field);
    scheduleStartCaption.setBounds (l.scheduleStart.caption);
    scheduleStartEditor.setBounds (l.scheduleStart.field);
    scheduleEndCaption.setBounds (l.scheduleEnd.caption);
    scheduleEndEditor.setBounds (l.scheduleEnd.field);
    assignScheduleButton.setBounds (l.assignScheduleButton);
    removeScheduleButton.setBounds (l.removeScheduleButton);

    auto place = [] (juce::Label& caption, juce::Component& field, const CaptionedSlot& slot) {
        caption.setBounds (slot.caption);
        field.setBounds (slot.field);
    };

    projectInfoCaption.setBounds (l.projectInfoCaption);
    place (projectNameCaption, projectNameEditor, l.projectName);
    place (startDateCaption, startDateEditor, l.startDate);
    place (deadlineCaption, deadlineEditor, l.deadline);
    place (fpsCaption, fpsCombo, l.fps);
    place (reelsCaption, reelsEditor, l.reels);

    cueDetailsCaption.setBounds (l.cueDetailsCaption);
    place (cueNameCaption, cueNameEditor, l.cueName);
    place (cueNumberCaption, cueNumberEditor, l.cueNumber);
    identityLabel.setBounds (l.identityLabel);
    place (reelCaption, reelEditor, l.reel);
    place (difficultyCaption, difficultyCombo, l.difficulty);
    place (statusCaption, statusCombo, l.status);
    place (timecodeInCaption, timecodeInEditor, l.timecodeIn);
    place (timecodeOutCaption, timecodeOutEditor, l.timecodeOut);
    place (durationCaption, durationEditor, l.duration);
    notesCaption.setBounds (l.notesCaption);
    notesEditor.setBounds (l.notesEditor);
    dragToDawButton.setBounds (l.dragToDawButton);
    infoBadge.setBounds (l.infoBadge);
    infoBadge.toFront (false);

    projectSummaryCaption.setBounds (l.projectSummaryCaption);
    place (totalMusicCaption, totalMusicValue, l.totalMusic);
    place (completedMusicCaption, completedMusicValue, l.completedMusic);
    place (remainingMusicCaption, remainingMusicValue, l.remainingMusic);
    completionCaption.setBounds (l.completionCaption);
    completionBarBounds = l.completionBar;
    completionValue.setBounds (completionBarBounds);
    completionValue.toFront (false);
    place (totalCuesCaption, totalCuesValue, l.totalCues);
    place (completedCuesCaption, completedCuesValue, l.completedCues);
    place (remainingCuesCaption, remainingCuesValue, l.remainingCues);
    place (averagePerDayCaption, averagePerDayValue, l.averagePerDay);

    exportCaption.setBounds (l.exportCaption);
    exportFormatCombo.setBounds (l.exportFormatCombo);
    newProjectButton.setBounds (l.newProjectButton);
    openButton.setBounds (l.openButton);
    saveButton.setBounds (l.saveButton);
    saveAsButton.setBounds (l.saveAsButton);
    place (workingDaysLeftCaption, workingDaysLeftValue, l.workingDaysLeft);
    place (summaryDeadlineCaption, summaryDeadlineValue, l.summaryDeadline);
}

void ProjectModeComponent::paint (juce::Graphics& g)
{
    g.setColour (theme::windowBackground.withAlpha ((juce::uint8) 0xf5));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 1.6f);

    const auto l = computeProjectScreenLayout (getWidth(), getHeight());

    auto card = [&g] (juce::Rectangle<int> area, juce::uint32 top, juce::uint32 bottom, juce::uint32 border) {
        theme::drawCard (g, area.toFloat(), juce::Colour (top), juce::Colour (bottom), juce::Colour (border), 1.6f, 0.65f);
    };

    card (l.timelineSection, 0xc70d1d2a, 0xc7161d1f, 0x8520313d);
    card (l.infoPanel, 0xa8141b1d, 0x6b0d1d2a, 0x6b20313d);
    card (l.detailsPanel, 0xa8192123, 0x700d1d2a, 0x6620313d);
    card (l.summaryPanel, 0x94141b1d, 0x610d1d2a, 0x6120313d);
    card (l.exportPanel, 0x8a141b1d, 0x5c0d1d2a, 0x5c20313d);

    drawCompletionBar (g, completionBarBounds, completionRatio);
}

void ProjectModeComponent::confirmUnsavedChanges (std::function<void()> continuation,
                                                  const juce::String& question,
                                                  juce::Component* dialogParent)
{
    if (promptPending)
        return;

    // A field typed in and not left yet is a change too (quitting moves no
    // focus to commit it): it goes into the project first, as a save does,
    // and a refusal, or the question about new dates, stops the command.
    if (! commitTypedFields())
        return;

    if (! model.isModified())
    {
        if (continuation)
            continuation();
        return;
    }

    auto pending = std::make_shared<PendingPrompt> (*this);

    UiServices::QuestionBox prompt;
    prompt.icon = juce::MessageBoxIconType::WarningIcon;
    prompt.title = "Unsaved Changes";
    prompt.text = "The current project has unsaved changes.\n\n" + question;
    prompt.buttons = { { "Save", 1, juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0) },
                       { "Don't Save", 2, juce::KeyPress ('d', juce::ModifierKeys::commandModifier, 0) },
                       { "Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey) } };
    prompt.owner = dialogParent != nullptr ? dialogParent : this;

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    services.askQuestion (prompt, [safeThis, continuation = std::move (continuation), pending] (int result) {
        if (safeThis != nullptr)
            safeThis->handleUnsavedChangesResult (result, continuation, pending);
    });
}

void ProjectModeComponent::confirmSaveBeforeClosing (std::function<void()> continuation, juce::Component* dialogParent)
{
    confirmUnsavedChanges (std::move (continuation), closingQuestion(), dialogParent);
}

void ProjectModeComponent::handleUnsavedChangesResult (int result,
                                                       std::function<void()> continuation,
                                                       std::shared_ptr<PendingPrompt> pending)
{
    if (result == 1)
    {
        // The question stays open until the save has finished or failed.
        saveProject ([continuation, pending] {
            if (continuation)
                continuation();
        });
    }
    else if (result == 2)
    {
        if (continuation)
            continuation();
    }
}

void ProjectModeComponent::saveProject (std::function<void()> onSaved)
{
    if (! commitProjectInfo())
        return;

    commitTypedCueDetails();

    if (! model.hasProjectFile())
    {
        saveProjectAs (std::move (onSaved));
        return;
    }

    auto saved = model.saveProjectToCurrentFile();

    if (! saved.isOk())
    {
        showOperationError (services, "Save Project", saved);
        return;
    }

    projectWasSaved (onSaved);
}

void ProjectModeComponent::saveProjectAs (std::function<void()> onSaved)
{
    if (! commitProjectInfo())
        return;

    commitTypedCueDetails();

    const auto defaultFile = model.hasProjectFile() ? model.getProjectFile()
                                                    : defaultSaveAsFile (projectNameEditor.getText(), services.getDocumentsFolder());

    UiServices::FileChooserRequest request;
    request.title = "Save Vellumar Project";
    request.initialFile = defaultFile;
    request.patterns = "*.vellumar";
    request.mode = UiServices::FileChooserRequest::Mode::save;
    request.warnAboutOverwriting = true;

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    saveChooser = services.launchFileChooser (request, [safeThis, onSaved = std::move (onSaved)] (const juce::File& chosen) {
        if (safeThis == nullptr)
            return;

        safeThis->saveChooser.reset();
        safeThis->completeSaveAs (chosen, onSaved);
    });
}

void ProjectModeComponent::completeSaveAs (const juce::File& chosen, std::function<void()> onSaved)
{
    if (chosen == juce::File())
        return;

    // The dialog asked about the name it gave; the extension may change it.
    const auto target = withProjectExtension (chosen);

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    writeAfterAskingToReplace (services, "Save Project", chosen, target, [safeThis, target, onSaved = std::move (onSaved)] {
        if (safeThis != nullptr)
            safeThis->saveProjectTo (target, onSaved);
    });
}

void ProjectModeComponent::saveProjectTo (const juce::File& file, const std::function<void()>& onSaved)
{
    auto saved = model.saveProjectToFile (file);

    if (! saved.isOk())
    {
        showOperationError (services, "Save Project", saved);
        return;
    }

    projectWasSaved (onSaved);
}

void ProjectModeComponent::projectWasSaved (const std::function<void()>& onSaved)
{
    refreshFromModel();

    if (onProjectSaved)
        onProjectSaved();

    if (onSaved)
        onSaved();
}

void ProjectModeComponent::newProjectWithPrompt()
{
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    confirmUnsavedChanges (
        [safeThis] {
            if (safeThis != nullptr)
                safeThis->createNewProject();
        },
        "Save before creating a new project or opening another project?",
        nullptr);
}

void ProjectModeComponent::openProjectWithPrompt()
{
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    confirmUnsavedChanges (
        [safeThis] {
            if (safeThis != nullptr)
                safeThis->chooseProjectToOpen();
        },
        "Save before creating a new project or opening another project?",
        nullptr);
}

void ProjectModeComponent::createNewProject()
{
    const auto reset = model.resetToNewProject (makeDefaultProject (services.getToday()));

    if (! reset.isOk())
    {
        showOperationError (services, "New Project", reset);
        return;
    }

    selectedCueIndex = -1;
    calendar.clearDaySelection();
    refreshFromModel();
}

void ProjectModeComponent::chooseProjectToOpen()
{
    UiServices::FileChooserRequest request;
    request.title = "Open Vellumar Project";
    request.initialFile = services.getDocumentsFolder();
    request.patterns = "*.vellumar";
    request.mode = UiServices::FileChooserRequest::Mode::open;

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    openChooser = services.launchFileChooser (request, [safeThis] (const juce::File& chosen) {
        if (safeThis == nullptr)
            return;

        safeThis->openChooser.reset();
        safeThis->completeOpen (chosen);
    });
}

void ProjectModeComponent::completeOpen (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    const auto opened = model.openProjectFile (chosen);

    if (! opened.isOk())
    {
        showOperationError (services, "Open Project", opened);
        return;
    }

    selectedCueIndex = model.data.cues.empty() ? -1 : 0;
    calendar.clearDaySelection();
    refreshFromModel();
}

void ProjectModeComponent::startExport()
{
    if (isUpdatingControls)
        return;

    const auto id = exportFormatCombo.getSelectedId();

    if (id == projectReportExport().itemId)
        showProjectReportDetailsDialog();
    else if (id == projectCueListExport().itemId)
        chooseCueListFile();
    else if (id == cueSheetExport().itemId)
        showCueSheetDetailsDialog();
}

void ProjectModeComponent::showProjectReportDetailsDialog()
{
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    services.showForm (projectReportDetailsForm(), [safeThis] (const UiServices::FormAnswer& answer) {
        if (safeThis != nullptr)
            safeThis->handleProjectReportDetails (answer);
    });
}

void ProjectModeComponent::showCueSheetDetailsDialog()
{
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    services.showForm (cueSheetDetailsForm(), [safeThis] (const UiServices::FormAnswer& answer) {
        if (safeThis != nullptr)
            safeThis->handleCueSheetDetails (answer);
    });
}

void ProjectModeComponent::handleProjectReportDetails (const UiServices::FormAnswer& answer)
{
    if (answer.result != 1)
    {
        resetExportChoice();
        return;
    }

    chooseProjectReportFile (readProjectReportDetails (answer));
}

void ProjectModeComponent::handleCueSheetDetails (const UiServices::FormAnswer& answer)
{
    if (answer.result != 1)
    {
        resetExportChoice();
        return;
    }

    chooseCueSheetFile (readCueSheetDetails (answer));
}

void ProjectModeComponent::chooseProjectReportFile (ExportDetails details)
{
    chooseExportFile (projectReportExport(), std::move (details));
}

void ProjectModeComponent::chooseCueListFile()
{
    chooseExportFile (projectCueListExport(), {});
}

void ProjectModeComponent::chooseCueSheetFile (ExportDetails details)
{
    chooseExportFile (cueSheetExport(), std::move (details));
}

void ProjectModeComponent::chooseExportFile (const ProjectExport& document, ExportDetails details)
{
    const auto name = makeExportFileName (toJuceString (model.data.info.projectName), document.fileNameSuffix);

    UiServices::FileChooserRequest request;
    request.title = document.chooserTitle;
    request.initialFile = services.getDocumentsFolder().getChildFile (name);
    request.patterns = document.pattern;
    request.mode = UiServices::FileChooserRequest::Mode::save;
    request.warnAboutOverwriting = true;

    // The documents are statics, so the reference outlives every callback.
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    exportChooser = services.launchFileChooser (request, [safeThis, &document, details = std::move (details)] (const juce::File& chosen) {
        if (safeThis != nullptr)
            safeThis->writeExportTo (document, chosen, details);
    });
}

void ProjectModeComponent::writeExportTo (const ProjectExport& document, const juce::File& chosen, const ExportDetails& details)
{
    exportChooser.reset();
    resetExportChoice();

    if (chosen == juce::File())
        return;

    // The dialog asked about the name it gave; the extension may change it.
    const auto target = withExportExtension (chosen, document.extension);

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    writeAfterAskingToReplace (services, document.boxTitle, chosen, target, [safeThis, &document, target, details] {
        if (safeThis != nullptr)
            safeThis->writeExportFile (document, target, details);
    });
}

void ProjectModeComponent::writeExportFile (const ProjectExport& document, const juce::File& file, const ExportDetails& details)
{
    const auto written = document.write (model.data, details, file);

    if (! written.isOk())
    {
        showOperationError (services, document.boxTitle, written);
        return;
    }

    services.showMessageBox ({ juce::MessageBoxIconType::InfoIcon, document.boxTitle, document.successMessage });
}

void ProjectModeComponent::resetExportChoice()
{
    exportFormatCombo.setSelectedId (0, juce::dontSendNotification);
}

void ProjectModeComponent::loadProjectInfo (FocusedEditor focusedEditor)
{
    const juce::ScopedValueSetter<bool> updating (isUpdatingControls, true);
    const auto& info = model.data.info;

    auto show = [focusedEditor] (juce::TextEditor& editor, const juce::String& text) {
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

    if (projectInfoEdited() && ! commitProjectInfo())
        return false;

    return ! typedCue.has_value() || storeCueDetails (*typedCue);
}

bool ProjectModeComponent::projectInfoEdited() const
{
    // The frame rate commits as soon as it is picked; the hidden fields take no typing.
    const auto& info = model.data.info;

    return projectNameEditor.getText() != toJuceString (info.projectName)
        || reelsEditor.getText() != juce::String (info.reels)
        || startDateEditor.getText() != formatDisplayDate (info.startDate)
        || deadlineEditor.getText() != formatDisplayDate (info.deadline);
}

bool ProjectModeComponent::commitProjectInfo()
{
    if (isUpdatingControls)
        return true;

    if (fpsCombo.getSelectedId() == 0)
    {
        showOperationError (services, "Project Info", OperationResult (ResultCode::invalidData, "FPS selection is invalid."));
        loadProjectInfo();
        return false;
    }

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

    if (info.startDate != calendarDates.startDate || info.deadline != calendarDates.deadline)
    {
        const auto& blocks = model.data.scheduleAssignments;
        const auto outside = std::any_of (blocks.begin(), blocks.end(), [&info] (const ScheduleAssignment& block) {
            return block.isValid() && (block.startDate < info.startDate || info.deadline < block.endDate);
        });

        if (outside)
        {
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
    if (result == 0)
        return;

    const auto updated = model.updateProjectInfo (info);

    if (! updated.isOk())
    {
        showOperationError (services, "Project Info", updated);
        loadProjectInfo();
        return;
    }

    refreshFromModel();
}

void ProjectModeComponent::refreshFromModel()
{
    const auto cueCount = (int) model.data.cues.size();

    if (selectedCueIndex >= cueCount)
        selectedCueIndex = cueCount > 0 ? 0 : -1;

    loadProjectInfo (FocusedEditor::keep);

    const auto summary = computeProjectSummary (model.data, countWorkingDaysLeft (model.data));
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

    repaint (completionBarBounds.expanded (2));

    const auto* cue = selectedCue();
    calendar.setSelectedCueId (cue != nullptr ? cue->id.text() : std::string());
    calendar.refreshCalendar();

    selectCueListRow (selectedCueIndex);
    refreshCueDetails (FocusedEditor::keep);
    calendar.revealSelectedCue();
    repaint();
}

int ProjectModeComponent::findCueIndex (const CueId& cueId) const
{
    if (cueId.text().empty())
        return -1;

    const auto& cues = model.data.cues;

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
    commitTypedCueDetails();

    selectedCueIndex = findCueIndex (cueId);
    selectedBlockIndex = std::max (0, blockIndex);
    selectCueListRow (selectedCueIndex);
    refreshCueDetails();
    repaint();
}

void ProjectModeComponent::handleTimelineOpenInCalculator (const CueId& cueId)
{
    const auto index = findCueIndex (cueId);

    if (index >= 0 && onOpenCueInCalculator)
        onOpenCueInCalculator (model.data.cues[(size_t) index]);
}

void ProjectModeComponent::handleTimelineScheduleChanged()
{
    const auto cueCount = (int) model.data.cues.size();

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
    switch (zoomCombo.getSelectedId())
    {
        case 1: calendar.setZoom (ScheduleZoom::day); break;
        case 2: calendar.setZoom (ScheduleZoom::week); break;
        case 3: calendar.setZoom (ScheduleZoom::month); break;
        default: break;
    }
}

std::array<juce::Rectangle<int>, 17> ProjectModeComponent::getGuideTargetBounds() const
{
    auto b = [] (const juce::Component& c) { return c.getBounds(); };

    // The timeline's section is its cue label column only.
    const auto cal = calendar.getBounds();

    return { guideTargetAround ({ b (projectInfoCaption), b (projectNameCaption), b (projectNameEditor),
                                  b (startDateCaption), b (startDateEditor), b (deadlineCaption), b (deadlineEditor),
                                  b (fpsCaption), b (fpsCombo), b (reelsCaption), b (reelsEditor) }),
             juce::Rectangle<int> (cal.getX() - 8, cal.getY() - 8, 286, cal.getHeight() + 16),
             guideTargetAround ({ b (viewCaption), b (cueOrderButton), b (scheduleOrderButton) }),
             guideTargetAround ({ b (newShellCueButton) }),
             guideTargetAround ({ b (cueDetailsCaption), b (cueNameCaption), b (cueNameEditor), b (cueNumberCaption),
                                  b (cueNumberEditor), b (reelCaption), b (reelEditor) }),
             guideTargetAround ({ b (difficultyCaption), b (difficultyCombo) }),
             guideTargetAround ({ b (statusCaption), b (statusCombo) }),
             guideTargetAround ({ b (dragToDawButton) }),
             guideTargetAround ({ b (scheduleBlockCaption), b (scheduleBlockCombo) }),
             guideTargetAround ({ b (scheduleStartCaption), b (scheduleStartEditor), b (scheduleEndCaption),
                                  b (scheduleEndEditor) }),
             guideTargetAround ({ b (workingDaysButton) }),
             guideTargetAround ({ b (focusCaption), b (zoomCombo) }),
             guideTargetAround ({ b (projectSummaryCaption), b (totalMusicCaption), b (totalMusicValue),
                                  b (completedMusicCaption), b (completedMusicValue), b (remainingMusicCaption),
                                  b (remainingMusicValue), completionBarBounds, b (totalCuesCaption),
                                  b (totalCuesValue), b (completedCuesCaption), b (completedCuesValue),
                                  b (remainingCuesCaption), b (remainingCuesValue) }),
             guideTargetAround ({ b (averagePerDayCaption), b (averagePerDayValue) }),
             guideTargetAround ({ b (exportCaption), b (exportFormatCombo) }),
             guideTargetAround ({ b (workingDaysLeftCaption), b (workingDaysLeftValue) }),
             guideTargetAround ({ b (summaryDeadlineCaption), b (summaryDeadlineValue) }) };
}
} // namespace vellumar
