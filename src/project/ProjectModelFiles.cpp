/*
 * Saves the project to a file and opens one, and records which file the model is bound to.
 * adoptFile sets the bound, unmodified state, and it runs only after a save or load has succeeded,
 * so a failure leaves the model as it was.
 */
#include "project/ProjectModel.h"

#include "project/ProjectFileStore.h"

#include <utility>

namespace vellumar
{
void ProjectModel::adoptFile (const juce::File& file) noexcept
{
    projectFile = file;
    modified = false;
    projectOpen = true;
    fileBacked = true;
    untitled = false;
}

OperationResult ProjectModel::saveProjectToFile (const juce::File& file)
{
    auto result = saveProjectFile (data, file);

    // On failure adoptFile is skipped, so the previous file and the modified flag stay in place.
    if (! result.isOk())
        return result;

    adoptFile (file);
    return {};
}

OperationResult ProjectModel::saveProjectToCurrentFile()
{
    if (! hasProjectFile())
        return { ResultCode::noFilePath, "Project has not been saved to a file yet." };

    // A copy, since saving assigns the member it would otherwise refer to.
    const auto file = projectFile;
    return saveProjectToFile (file);
}

OperationResult ProjectModel::openProjectFile (const juce::File& file)
{
    auto loaded = loadProjectFile (file);

    if (! loaded.result.isOk())
        return std::move (loaded.result);

    // History and the last result are cleared before the loaded data replaces the old, so undo
    // cannot replay actions recorded against the previous project.
    undoManager.clearUndoHistory();
    lastActionResult = {};
    data = std::move (loaded.project);
    adoptFile (file);
    return {};
}
} // namespace vellumar
