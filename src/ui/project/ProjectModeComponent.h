#pragma once

#include "calculator/OperationResult.h"
#include "export/ExportDetails.h"
#include "project/ProjectModel.h"
#include "ui/UiServices.h"
#include "ui/calendar/CalendarScheduleComponent.h"
#include "ui/project/ProjectDragToDawButton.h"
#include "ui/project/ProjectInfoBadgeButton.h"
#include "ui/project/ProjectTabOrder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumar
{
struct ProjectExport;

// The Project screen: the cue timeline with its own header rows on top, and
// below it four panels side by side: PROJECT INFO, CUE DETAILS, PROJECT
// SUMMARY and EXPORT. It works on the project model that the main component
// owns (starting the default project when none is open) and asks about
// unsaved changes before anything replaces the project or ends the program.
//
// The hidden cue list holds the selected cue: its model is the screen.
class ProjectModeComponent : public juce::Component, public juce::ListBoxModel
{
public:
    // Dialogs, file choosers and folders come from the services, which must
    // outlive the screen.
    ProjectModeComponent (ProjectModel& modelToUse, UiServices& servicesToUse);
    ~ProjectModeComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    int getNumRows() override;
    void paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void selectedRowsChanged (int lastRowSelected) override;

    // Called after every successful save.
    std::function<void()> onProjectSaved;

    // Called when a cue is to be opened in the Calculator.
    std::function<void (const Cue&)> onOpenCueInCalculator;

    // Runs the continuation at once when the project has no unsaved changes;
    // otherwise asks "Unsaved Changes" with the question after an empty line:
    // "Save" (Ctrl+S) runs it only once the project is saved, "Don't Save"
    // (Ctrl+D) runs it at once, "Cancel" (Escape) drops it. While one such
    // question is being answered, including the save it may start, further
    // requests are ignored, so that no second prompt or second save can stack
    // up. The prompt belongs to dialogParent, or to this screen when null.
    void confirmUnsavedChanges (std::function<void()> continuation,
                                const juce::String& question,
                                juce::Component* dialogParent);

    // confirmUnsavedChanges with the question asked when the program closes.
    void confirmSaveBeforeClosing (std::function<void()> continuation, juce::Component* dialogParent);

    bool isUnsavedChangesPromptPending() const noexcept { return promptPending; }

    // Saves to the project's file, or through Save As when it has none yet;
    // onSaved runs only after a successful save.
    void saveProject (std::function<void()> onSaved);

    // Both commit PROJECT INFO first and stop when it is refused (or waits
    // for the user).
    //
    // Asks for a file (the project's own, else one named after the project in
    // the documents folder) and saves there, asking first when the project
    // extension it adds names a file that exists; onSaved as above.
    void saveProjectAs (std::function<void()> onSaved);

    // Shows the model's current state.
    void refreshFromModel();

    // PROJECT INFO or CUE DETAILS holds typing that is not in the project yet.
    bool holdsUncommittedTyping() const { return projectInfoEdited() || cueDetailsEdited(); }

    // After an undo or redo the project has changed under the fields: they
    // show it again, the focused one too unless it held uncommitted typing
    // (which stays, to be committed when the field is left). A focused field
    // that kept the old value would put it back when left.
    void refreshAfterUndoOrRedo (bool fieldsHeldTyping);

    // The 17 sections the guide numbers, in guide order and this screen's
    // coordinates: each the union of its children's bounds grown by 8 px, the
    // timeline's (index 1) only its 286 px cue label column. A section whose
    // children are all empty (before the first layout) is (-8, -8, 16, 16).
    std::array<juce::Rectangle<int>, 17> getGuideTargetBounds() const;

    // A block of the timeline is being moved or resized: until the release,
    // the project holds an unrecorded preview and must not be undone, redone
    // or saved.
    bool isCalendarGestureActive() const noexcept { return calendar.isBlockGestureActive(); }

    //==============================================================================
    // Drag to DAW

    // Writes the selected cue's tempo map into the temporary folder and drags
    // that file to another program; false, with the button's tooltip telling
    // so, when no file could be written or no drag started.
    bool startCueDrag();

    // The full path of a new "Vellumar_ProjectCue_<ms>.mid" holding the
    // selected cue's tempo map with the drag-to-DAW settings as they are now;
    // empty on any failure.
    juce::String createProjectCueDragFile();

    // Enables the DRAG TO DAW button, with its alpha and tooltip, for the selected cue.
    void updateDragButtonState();

    ProjectDragToDawButton& getDragToDawButton() noexcept { return dragToDawButton; }
    ProjectInfoBadgeButton& getInfoBadge() noexcept { return infoBadge; }

    // The screen's Tab order as it stands, and the control of each stop (null
    // for the window's header, which is not the screen's).
    std::vector<ProjectControl> getTabOrder() const;
    juce::Component* findTabControl (ProjectControl control) noexcept;

    ProjectModel& getModel() noexcept { return model; }
    CalendarScheduleComponent& getCalendar() noexcept { return calendar; }
    int getSelectedCueIndex() const noexcept { return selectedCueIndex; }
    int getSelectedBlockIndex() const noexcept { return selectedBlockIndex; }

private:
    struct PendingPrompt;

    void setupChildren();
    void setupProjectInfoEditors();
    void wireFileButtons();

    // A refresh leaves the editor being typed in alone; a refused or deferred
    // commit puts the stored value back into it as well.
    enum class FocusedEditor
    {
        keep,
        overwrite
    };

    // Shows the model's current state; the focused field as `focusedEditor` says.
    void refreshFromModel (FocusedEditor focusedEditor);

    // PROJECT INFO: the fields from the model, and the fields into the model
    // (true when the model now holds them; false after a refusal, or while
    // the user is asked about blocks outside the new dates).
    void loadProjectInfo (FocusedEditor focusedEditor = FocusedEditor::overwrite);
    bool commitProjectInfo();
    void handleProjectRangeConfirmation (int result, const ProjectInfo& info);

    // CUE DETAILS and the schedule fields from the selected cue. A refresh
    // that keeps the focused editor keeps it only while the fields still show
    // the same cue: text typed for one cue never stays under another.
    void refreshCueDetails (FocusedEditor focusedEditor = FocusedEditor::overwrite);

    // The whole panel into the selected cue as one "Edit Cue" step; a
    // refusal is shown and puts the stored values back (false).
    bool commitCueDetails();

    // The selected cue with the panel's values; none without a cue, or while
    // the fields still show another cue.
    std::optional<Cue> cueFromDetails() const;

    // The cue into the model as one "Edit Cue" step, as commitCueDetails does.
    bool storeCueDetails (const Cue& cue);

    // What was typed into the panel and not committed yet goes to the cue it
    // was typed for: before another cue is selected, since the commit that
    // focus loss posts arrives only after the new cue has filled the fields,
    // too late to save the typing; and before a save. False when the cue
    // refused it.
    bool commitTypedCueDetails();

    // The panel's text fields hold something other than the selected cue's values.
    bool cueDetailsEdited() const;

    // PROJECT INFO's text fields hold something other than the project's values.
    bool projectInfoEdited() const;

    // Both panels' typing into the project before a command that does not
    // move the focus first (quitting), or whose button takes it while the
    // commit that posts arrives only after the command has refilled the
    // fields. False when either panel refused it, or PROJECT INFO waits for
    // the user to confirm new dates.
    bool commitTypedFields();

    // The cue's blocks as SCHEDULE BLOCK numbers them: valid dates, sorted.
    std::vector<const ScheduleAssignment*> getCueBlocks (const Cue& cue) const;

    // "+ New Shell Cue": the "New Cue" form, its answer, and the cue it makes.
    void showNewCueDialog();
    void handleNewCueResult (const UiServices::FormAnswer& answer);
    void createShellCue (const juce::String& name, int reel, const juce::String& number, const juce::String& durationText);

    // SCHEDULE BLOCK, "Assign Schedule" and "Remove Schedule".
    void selectScheduleBlock();
    void assignSchedule();
    OperationResult applyScheduleBlock (const Cue& cue, const CalendarDate& start, const CalendarDate& end);
    void removeSchedule();

    // "Working Days v": its menu and the three commands, each one
    // "Update Working Days" step.
    void showWorkingDaysMenu();
    void handleWorkingDaysMenuResult (int itemId);
    void toggleSelectedDays();
    void toggleWeekends();
    void clearNonWorkingDays();
    void storeWorkingDays (const ScheduleCalendar& changed, const juce::String& title);

    // The timeline's reports, and the timeline header's row order and zoom.
    void handleTimelineRangeText (const juce::String& text);
    void handleTimelineCueClicked (const CueId& cueId, int blockIndex);
    void handleTimelineOpenInCalculator (const CueId& cueId);
    void handleTimelineScheduleChanged();
    void setTimelineRowOrder (CalendarRowOrder order);
    void applyTimelineZoom();

    // The position of the first cue with exactly that id text, -1 for none or
    // an empty id.
    int findCueIndex (const CueId& cueId) const;

    // Selects the row in the hidden cue list (none for -1), which reports a
    // change through selectedRowsChanged.
    void selectCueListRow (int row);

    // The project's cue at selectedCueIndex, null when the index is outside the cues.
    const Cue* selectedCue() const;

    void handleUnsavedChangesResult (int result, std::function<void()> continuation, std::shared_ptr<PendingPrompt> pending);
    void completeSaveAs (const juce::File& chosen, std::function<void()> onSaved);
    void saveProjectTo (const juce::File& file, const std::function<void()>& onSaved);
    void projectWasSaved (const std::function<void()>& onSaved);

    // New Project and Open, each behind the unsaved-changes question.
    void newProjectWithPrompt();
    void openProjectWithPrompt();
    void createNewProject();
    void chooseProjectToOpen();
    void completeOpen (const juce::File& chosen);

    // The export box: a details form for the report and the cue sheet, then
    // a save chooser, then the document's writer and a box saying how it went.
    void startExport();
    void showProjectReportDetailsDialog();
    void showCueSheetDetailsDialog();
    void handleProjectReportDetails (const UiServices::FormAnswer& answer);
    void handleCueSheetDetails (const UiServices::FormAnswer& answer);
    void chooseProjectReportFile (ExportDetails details);
    void chooseCueListFile();
    void chooseCueSheetFile (ExportDetails details);
    void chooseExportFile (const ProjectExport& document, ExportDetails details);
    void writeExportTo (const ProjectExport& document, const juce::File& chosen, const ExportDetails& details);
    void writeExportFile (const ProjectExport& document, const juce::File& file, const ExportDetails& details);

    // Back to "Select Output", so that the same document can be picked again.
    void resetExportChoice();

    ProjectModel& model;
    UiServices& services;
    int selectedCueIndex = -1;
    bool isUpdatingControls = false;

    juce::Label projectInfoCaption;
    CalendarScheduleComponent calendar;
    juce::TextButton newProjectButton { "New Project" };
    juce::TextButton openButton { "Open" };
    juce::TextButton saveButton { "Save" };
    juce::TextButton saveAsButton { "Save As" };
    juce::Label cueListCaption, cueDetailsCaption;
    juce::Label projectNameLabel;
    juce::Label projectSummaryCaption, timelineCaption;
    juce::Label timelineRangeLabel;
    juce::Label viewCaption;
    juce::TextButton cueOrderButton { "Cue Order" };
    juce::TextButton scheduleOrderButton { "Schedule" };
    juce::TextButton newShellCueButton { "+ New Shell Cue" };
    juce::Label focusCaption;
    juce::ComboBox zoomCombo;
    juce::Label totalCuesCaption, remainingCuesCaption, completedCuesCaption;
    juce::Label totalCuesValue, remainingCuesValue, completedCuesValue;
    juce::Label totalMusicCaption, completedMusicCaption, remainingMusicCaption, workingDaysLeftCaption, summaryDeadlineCaption;
    juce::Label totalMusicValue, completedMusicValue, remainingMusicValue, workingDaysLeftValue, summaryDeadlineValue;
    juce::Label completionCaption, completionValue;
    juce::Label averagePerDayCaption, averagePerDayValue;
    juce::Rectangle<int> completionBarBounds;
    double completionRatio = 0.0;
    juce::Label exportCaption, exportFormatCaption;
    juce::ComboBox exportFormatCombo;
    juce::Label projectNameCaption, projectTypeCaption, directorCaption, composerCaption, fpsCaption, reelsCaption,
        startDateCaption, deadlineCaption;
    juce::TextEditor projectNameEditor, projectTypeEditor, directorEditor, composerEditor;
    juce::ComboBox fpsCombo;
    juce::TextEditor reelsEditor, startDateEditor, deadlineEditor;
    juce::ListBox cueList;
    juce::Label cueNameCaption, identityLabel, cueNumberCaption, reelCaption, timecodeInCaption, timecodeOutCaption,
        durationCaption, difficultyCaption, statusCaption, scheduleStartCaption, scheduleEndCaption, scheduleBlockCaption,
        notesCaption;
    juce::TextEditor cueNameEditor, cueNumberEditor, reelEditor, timecodeInEditor, timecodeOutEditor, durationEditor;
    juce::ComboBox difficultyCombo, statusCombo;
    juce::TextEditor scheduleStartEditor, scheduleEndEditor;
    juce::ComboBox scheduleBlockCombo;
    juce::TextButton workingDaysButton { "Working Days v" };
    juce::TextButton assignScheduleButton { "Assign Schedule" };
    juce::TextButton removeScheduleButton { "Remove Schedule" };
    juce::TextEditor notesEditor;
    ProjectDragToDawButton dragToDawButton;
    ProjectInfoBadgeButton infoBadge;
    int selectedBlockIndex = 0;
    std::unique_ptr<juce::FileChooser> openChooser, saveChooser, exportChooser;

    // An unsaved-changes question (or the save it started) is open.
    bool promptPending = false;

    // The id of the cue whose values CUE DETAILS was last filled with.
    std::string cueShownInDetails;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProjectModeComponent)
};

// "Save before closing Vellumar²?"
juce::String closingQuestion();

// The text of a failure box: the message (or a general sentence when it is
// empty) and, after an empty line, the first detail unless it repeats the message.
juce::String describeOperationError (const OperationResult& result);

// Every failure box of the Project screen: a warning with the given title.
void showOperationError (UiServices& services, const juce::String& title, const OperationResult& result);

// Save As's proposal for a project that has no file yet: the trimmed project
// name with the project extension in place of any extension it has (the text
// after its last dot), in the given folder and never outside it: a name left
// empty or made of dots only becomes "timeline_project". A long name is
// shortened so that the file system takes it (fitProposedFileStem).
juce::File defaultSaveAsFile (const juce::String& projectName, const juce::File& folder);

// The chosen file with the project extension, added or put in place of
// another; a file that already has it, in any letter case, is kept.
juce::File withProjectExtension (const juce::File& chosen);
} // namespace vellumar
