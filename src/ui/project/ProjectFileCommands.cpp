// The Project screen's file commands: New Project, Open, Save and Save As,
// and the unsaved-changes question asked before anything replaces the
// project or ends the program.
#include "ui/project/ProjectModeComponent.h"

#include "platform/FileNameLength.h"
#include "project/ProjectFileStore.h"
#include "ui/ReplaceFileQuestion.h"
#include "ui/project/ProjectScreenDefaults.h"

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
} // namespace vellumar
