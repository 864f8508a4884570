#include "ui/project/ProjectModeComponent.h"

#include "app/DialogLaunch.h"
#include "project/ProjectFileStore.h"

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
    const auto message = juce::String::fromUTF8 (result.message.c_str());
    auto text = message.isEmpty() ? juce::String ("The project operation could not be completed.") : message;

    if (! result.details.empty() && result.details.front() != result.message)
        text << "\n\n" << juce::String::fromUTF8 (result.details.front().c_str());

    return text;
}

void showOperationError (const juce::String& title, const OperationResult& result)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, describeOperationError (result));
}

juce::File defaultSaveAsFile (const juce::String& projectName, const juce::File& folder)
{
    auto name = projectName.trim();
    if (name.isEmpty())
        name = "timeline_project";

    // A name is not a path: separators and other characters no file name may
    // hold are dropped, so the proposal stays in the folder.
    name = juce::File::createLegalFileName (name);
    if (name.isEmpty())
        name = "timeline_project";

    return folder.getChildFile (name).withFileExtension (projectFileExtension);
}

juce::File withProjectExtension (const juce::File& chosen)
{
    if (chosen.hasFileExtension (projectFileExtension))
        return chosen;

    return chosen.withFileExtension (projectFileExtension);
}

ProjectModeComponent::ProjectModeComponent (ProjectModel& modelToUse, SaveFileChooser chooseSaveFileToUse)
    : model (modelToUse),
      chooseSaveFile (std::move (chooseSaveFileToUse))
{
    if (! chooseSaveFile)
        chooseSaveFile = [this] (const juce::File& defaultFile, std::function<void (const juce::File&)> onChosen) {
            launchNativeSaveChooser (defaultFile, std::move (onChosen));
        };
}

ProjectModeComponent::~ProjectModeComponent() = default;

void ProjectModeComponent::confirmUnsavedChanges (std::function<void()> continuation,
                                                  const juce::String& question,
                                                  juce::Component* dialogParent)
{
    if (promptPending)
        return;

    if (! model.isModified())
    {
        if (continuation)
            continuation();
        return;
    }

    auto pending = std::make_shared<PendingPrompt> (*this);

    auto* alert = new juce::AlertWindow ("Unsaved Changes",
                                         "The current project has unsaved changes.\n\n" + question,
                                         juce::MessageBoxIconType::WarningIcon,
                                         dialogParent != nullptr ? dialogParent : this);
    alert->addButton ("Save", 1, juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0));
    alert->addButton ("Don't Save", 2, juce::KeyPress ('d', juce::ModifierKeys::commandModifier, 0));
    alert->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    alert->enterModalState (true,
                            juce::ModalCallbackFunction::create ([safeThis, continuation, pending] (int result) {
                                if (safeThis != nullptr)
                                    safeThis->handleUnsavedChangesResult (result, continuation, pending);
                            }),
                            true);

    // After "Cancel" the window's shortcuts must work again at once.
    juce::ModalComponentManager::getInstance()->attachCallback (
        alert, makeFocusReturnCallback (dialogParent != nullptr ? dialogParent : this));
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
    if (! model.hasProjectFile())
    {
        saveProjectAs (std::move (onSaved));
        return;
    }

    auto saved = model.saveProjectToCurrentFile();

    if (! saved.isOk())
    {
        showOperationError ("Save Project", saved);
        return;
    }

    projectWasSaved (onSaved);
}

void ProjectModeComponent::saveProjectAs (std::function<void()> onSaved)
{
    const auto defaultFile = model.hasProjectFile()
                                 ? model.getProjectFile()
                                 : defaultSaveAsFile (juce::String::fromUTF8 (model.data.info.projectName.c_str()),
                                                      juce::File::getSpecialLocation (juce::File::userDocumentsDirectory));

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    chooseSaveFile (defaultFile, [safeThis, onSaved] (const juce::File& chosen) {
        if (safeThis != nullptr)
            safeThis->completeSaveAs (chosen, onSaved);
    });
}

void ProjectModeComponent::launchNativeSaveChooser (const juce::File& defaultFile,
                                                    std::function<void (const juce::File&)> onChosen)
{
    saveChooser = std::make_unique<juce::FileChooser> ("Save Vellumar Project", defaultFile, "*.vellumar", true);

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    saveChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [safeThis, onChosen] (const juce::FileChooser& chooser) {
                                  const auto chosen = chooser.getResult();

                                  if (safeThis == nullptr)
                                      return;

                                  safeThis->saveChooser.reset();
                                  onChosen (chosen);
                              });
}

void ProjectModeComponent::completeSaveAs (juce::File chosen, std::function<void()> onSaved)
{
    if (chosen == juce::File())
        return;

    auto saved = model.saveProjectToFile (withProjectExtension (chosen));

    if (! saved.isOk())
    {
        showOperationError ("Save Project", saved);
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

void ProjectModeComponent::refreshFromModel()
{
    repaint();
}

std::array<juce::Rectangle<int>, 17> ProjectModeComponent::getGuideTargetBounds() const
{
    return {};
}
} // namespace vellumar
