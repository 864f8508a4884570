#include "project/ProjectModel.h"

#include <utility>

namespace vellumar
{
ProjectModel::ProjectModel() = default;

// Members go in reverse order: the undo manager and its actions before the
// file and the project they point into.
ProjectModel::~ProjectModel() = default;

OperationResult ProjectModel::resetToNewProject (ProjectData newProject)
{
    undoManager.clearUndoHistory();
    data = std::move (newProject);
    projectFile = juce::File();
    modified = false;
    projectOpen = true;
    fileBacked = false;
    untitled = true;
    lastActionResult = {};
    return {};
}

bool ProjectModel::undo()
{
    return runUndoStep (true);
}

bool ProjectModel::redo()
{
    return runUndoStep (false);
}

bool ProjectModel::runUndoStep (bool undoing)
{
    if (undoing ? ! undoManager.canUndo() : ! undoManager.canRedo())
        return false;

    lastActionResult = {};

    // The framework answers true whenever a step was attempted, even when the
    // action refused it (it then drops the whole history); only the action's
    // own report tells whether the project really went back or forward.
    if (undoing)
        undoManager.undo();
    else
        undoManager.redo();

    if (! lastActionResult.isOk())
        return false;

    modified = true;
    return true;
}

bool ProjectModel::reportActionResult (OperationResult result)
{
    const bool succeeded = result.isOk();
    lastActionResult = std::move (result);
    return succeeded;
}

void ProjectModel::noteChange() noexcept
{
    modified = true;
    projectOpen = true;
}

OperationResult ProjectModel::performTransaction (const juce::String& name, juce::UndoableAction* action,
                                                  const char* failureMessage)
{
    lastActionResult = {};
    undoManager.beginNewTransaction (name);

    // The undo manager owns the action from here on, and deletes it when it
    // refuses to perform.
    if (! undoManager.perform (action))
        return { ResultCode::invalidData, failureMessage };

    return {};
}
} // namespace vellumar
