/*
 * Turns each cue change into a step of the model's undo history. Every perform and undo calls one
 * internal ProjectModel operation and passes its result through reportActionResult, whose bool
 * becomes the step's outcome. Add and remove mirror each other by cue id, and an update swaps
 * between its stored old and new copies.
 */
#include "project/CueUndoableActions.h"

#include "project/ProjectModel.h"

#include <utility>

namespace vellumar
{
AddCueUndoableAction::AddCueUndoableAction (ProjectModel* owner, Cue addedCue)
    : model (owner), cue (std::move (addedCue))
{
}

bool AddCueUndoableAction::perform()
{
    return model->reportActionResult (model->addCueInternal (cue));
}

bool AddCueUndoableAction::undo()
{
    // Unlike a removal, nothing is recorded here (nullptr is passed); a redo adds the stored copy
    // again.
    return model->reportActionResult (model->removeCueInternal (cue.id, nullptr));
}

RemoveCueUndoableAction::RemoveCueUndoableAction (ProjectModel* owner, RemovedCueInfo removedCue)
    : model (owner), removed (std::move (removedCue))
{
}

bool RemoveCueUndoableAction::perform()
{
    // Records afresh what this removal takes away, so that undo puts back
    // exactly what was there.
    return model->reportActionResult (model->removeCueInternal (removed.cue.id, &removed));
}

bool RemoveCueUndoableAction::undo()
{
    // Restores from the record that the latest perform filled in.
    return model->reportActionResult (model->restoreRemovedCue (removed));
}

UpdateCueUndoableAction::UpdateCueUndoableAction (ProjectModel* owner, Cue previousCue, Cue updatedCue)
    : model (owner), oldCue (std::move (previousCue)), newCue (std::move (updatedCue))
{
}

bool UpdateCueUndoableAction::perform()
{
    // The first perform goes through applyCueUpdate; once a perform has succeeded, each redo uses
    // restoreCue with the stored new copy instead.
    auto result = performedBefore ? model->restoreCue (newCue) : model->applyCueUpdate (newCue);
    // Stays false after a failed first perform, so the next attempt uses applyCueUpdate again.
    performedBefore = performedBefore || result.isOk();
    return model->reportActionResult (std::move (result));
}

bool UpdateCueUndoableAction::undo()
{
    return model->reportActionResult (model->restoreCue (oldCue));
}
} // namespace vellumar
