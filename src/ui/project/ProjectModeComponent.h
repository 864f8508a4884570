#pragma once

#include "calculator/OperationResult.h"
#include "project/ProjectModel.h"
#include "ui/UiServices.h"
#include "ui/calendar/CalendarScheduleComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

namespace vellumar
{
// The Project screen. It works on the project model that the main component
// owns and asks about unsaved changes before anything replaces the project or
// ends the program.
class ProjectModeComponent : public juce::Component
{
public:
    // Dialogs, file choosers and folders come from the services, which must
    // outlive the screen.
    ProjectModeComponent (ProjectModel& modelToUse, UiServices& servicesToUse);
    ~ProjectModeComponent() override;

    void resized() override;

    // Called after every successful save.
    std::function<void()> onProjectSaved;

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

    // Asks for a file (the project's own, else one named after the project in
    // the documents folder) and saves there; onSaved as above.
    void saveProjectAs (std::function<void()> onSaved);

    // Shows the model's current state.
    void refreshFromModel();

    // The screen's sections for the guide, in this screen's coordinates, in
    // guide order. Until the screen lays out its panels they are all empty,
    // so the guide numbers none of them.
    std::array<juce::Rectangle<int>, 17> getGuideTargetBounds() const;

    // A block of the timeline is being moved or resized: until the release,
    // the project holds an unrecorded preview and must not be undone, redone
    // or saved.
    bool isCalendarGestureActive() const noexcept { return calendar.isBlockGestureActive(); }

    ProjectModel& getModel() noexcept { return model; }
    CalendarScheduleComponent& getCalendar() noexcept { return calendar; }

private:
    struct PendingPrompt;

    void handleUnsavedChangesResult (int result, std::function<void()> continuation, std::shared_ptr<PendingPrompt> pending);
    void completeSaveAs (const juce::File& chosen, std::function<void()> onSaved);
    void projectWasSaved (const std::function<void()>& onSaved);

    ProjectModel& model;
    UiServices& services;
    CalendarScheduleComponent calendar;
    std::unique_ptr<juce::FileChooser> saveChooser;
    bool promptPending = false;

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
// name ("timeline_project" when blank) with the project extension in place of
// any extension it has, in the given folder.
juce::File defaultSaveAsFile (const juce::String& projectName, const juce::File& folder);

// The chosen file with the project extension, added or put in place of
// another; a file that already has it, in any letter case, is kept.
juce::File withProjectExtension (const juce::File& chosen);
} // namespace vellumar
