#pragma once

#include "project/Cue.h"
#include "project/RemovedCueInfo.h"

#include <juce_data_structures/juce_data_structures.h>

namespace vellumar
{
class ProjectModel;

// The recorded cue changes. Each action holds its own copies and a pointer to
// the model that owns the undo manager holding the action. Every step reports
// its outcome to the model, so that a refused undo or redo is not mistaken for
// success.

class AddCueUndoableAction : public juce::UndoableAction
{
public:
    AddCueUndoableAction (ProjectModel* owner, Cue addedCue);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 1; }

private:
    ProjectModel* model;
    Cue cue;
};

class RemoveCueUndoableAction : public juce::UndoableAction
{
public:
    RemoveCueUndoableAction (ProjectModel* owner, RemovedCueInfo removedCue);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 1; }

private:
    ProjectModel* model;
    RemovedCueInfo removed;
};

class UpdateCueUndoableAction : public juce::UndoableAction
{
public:
    UpdateCueUndoableAction (ProjectModel* owner, Cue previousCue, Cue updatedCue);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 1; }

private:
    ProjectModel* model;
    Cue oldCue;
    Cue newCue;
    bool performedBefore = false;
};
} // namespace vellumar
