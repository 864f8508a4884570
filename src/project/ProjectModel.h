#pragma once

#include "calculator/OperationResult.h"
#include "project/Cue.h"
#include "project/CueId.h"
#include "project/ProjectData.h"
#include "project/RemovedCueInfo.h"

#include <juce_data_structures/juce_data_structures.h>

#include <cstddef>
#include <vector>

namespace vellumar
{
// The open project: its record, its file, its undo history and its state
// flags. Every change goes through one of the operations below, each of which
// validates, records nothing when nothing would change, and otherwise records
// one named undo transaction holding one action. Nothing is broadcast: callers
// refresh themselves after an operation. Message thread only.
//
// The members are public because the schedule calendar reads them and writes
// the live preview of a block drag straight into data.scheduleAssignments.
class ProjectModel
{
public:
    ProjectModel();
    ~ProjectModel();

    ProjectModel (const ProjectModel&) = delete;
    ProjectModel& operator= (const ProjectModel&) = delete;

    //==============================================================================
    // Files and lifetime

    OperationResult saveProjectToFile (const juce::File& file);

    // Code 8 while the project has no file.
    OperationResult saveProjectToCurrentFile();

    // A failure leaves data, file, history and flags as they were.
    OperationResult openProjectFile (const juce::File& file);

    // Clears the history and forgets the file. Always succeeds.
    OperationResult resetToNewProject (ProjectData newProject);

    //==============================================================================
    // Undo and redo

    // True only when a step was undone or redone as recorded. False when there
    // is nothing to undo or redo, and also when the step could not be applied;
    // getLastActionResult() then tells why (the framework has dropped the whole
    // history by then, and the project is left as it was before the attempt).
    bool undo();
    bool redo();

    // The outcome of the last action run through the undo manager, by an
    // operation, undo or redo; success when none has failed since.
    const OperationResult& getLastActionResult() const noexcept { return lastActionResult; }

    // Called by the undoable actions with the outcome of each step they run.
    // Returns whether it succeeded.
    bool reportActionResult (OperationResult result);

    //==============================================================================
    // Flags

    void markModified() noexcept { modified = true; }
    bool isModified() const noexcept { return modified; }
    bool isProjectOpen() const noexcept { return projectOpen; }

    // Saved to or opened from a file, as opposed to new and never saved.
    bool isFileBacked() const noexcept { return fileBacked; }

    // A new project that has no file yet.
    bool isUntitled() const noexcept { return untitled; }

    bool hasProjectFile() const noexcept { return projectFile != juce::File(); }
    const juce::File& getProjectFile() const noexcept { return projectFile; }

    //==============================================================================
    // Cue operations (undoable)

    OperationResult addCue (Cue cue);
    OperationResult updateCue (const Cue& cue);
    OperationResult deleteCue (const CueId& cueId);

    // Checks a cue before it enters the project; changes nothing.
    OperationResult validateCueInput (const Cue& cue, bool existingIdAllowed) const;

    // Cue changes for the undoable actions. Each sets the modified and open
    // flags when it succeeds.
    OperationResult addCueInternal (Cue cue);
    OperationResult insertCueAt (Cue cue, std::size_t index);
    OperationResult applyCueUpdate (const Cue& cue);
    OperationResult removeCueInternal (const CueId& cueId, RemovedCueInfo* removedInfo);

    // Puts a removed cue back at its index and its blocks back where they stood.
    // The cue was part of the project, so it is not validated again; only an id
    // that another cue has taken meanwhile is refused.
    OperationResult restoreRemovedCue (const RemovedCueInfo& info);

    // Replaces the first cue with the same id by this exact record, without
    // validating it: undo and redo put back what was recorded.
    OperationResult restoreCue (const Cue& cue);

    //==============================================================================
    // Project information, calendar and schedule operations (undoable)

    OperationResult updateProjectInfo (const ProjectInfo& info);
    OperationResult updateScheduleCalendar (const ScheduleCalendar& calendar);
    OperationResult assignCueSchedule (const CueId& cueId, const CalendarDate& startDate, const CalendarDate& endDate);
    OperationResult removeCueSchedule (const CueId& cueId);

    // Undo restores `oldBlocks`: callers pass the cue's blocks as they were
    // before the change they request (the calendar: as copied at the press).
    OperationResult replaceCueSchedule (const CueId& cueId,
                                        std::vector<ScheduleAssignment> oldBlocks,
                                        std::vector<ScheduleAssignment> newBlocks,
                                        const juce::String& transactionName);

    // replaceCueSchedule with the cue's current blocks as the old list;
    // `newBlocks` is the cue's complete new list.
    OperationResult appendScheduleBlock (const CueId& cueId,
                                         std::vector<ScheduleAssignment> newBlocks,
                                         const juce::String& transactionName);

    OperationResult replaceProjectSchedule (std::vector<ScheduleAssignment> oldAssignments,
                                            std::vector<ScheduleAssignment> newAssignments,
                                            const juce::String& transactionName);

    // Schedule, calendar and information changes for the undoable actions. Each
    // sets the modified and open flags when it succeeds.

    // No check: the cue's blocks leave the list, the given ones are appended.
    void replaceCueBlocks (const CueId& cueId, std::vector<ScheduleAssignment> blocks);

    // No check: the cue's blocks leave the list and the given ones go back to
    // the recorded positions (those without one are appended).
    void restoreCueBlocks (const CueId& cueId,
                           std::vector<ScheduleAssignment> blocks,
                           const std::vector<std::size_t>& positions);

    OperationResult applyCueSchedule (const CueId& cueId, std::vector<ScheduleAssignment> blocks);
    OperationResult applyProjectSchedule (std::vector<ScheduleAssignment> blocks);
    OperationResult applyScheduleCalendar (ScheduleCalendar calendar);
    OperationResult applyProjectInfo (ProjectInfo info);

    // No check: puts back a recorded block list, information or calendar
    // together with the dates the other record had.
    void restoreProjectSchedule (std::vector<ScheduleAssignment> blocks);
    void restoreProjectInfo (ProjectInfo info, const CalendarDate& calendarStart, const CalendarDate& calendarDeadline);
    void restoreScheduleCalendar (ScheduleCalendar calendar, const CalendarDate& infoStart, const CalendarDate& infoDeadline);

    // The cue's blocks, in list order, and where they stand in the list.
    std::vector<ScheduleAssignment> getCueBlocks (const CueId& cueId) const;
    std::vector<std::size_t> getCueBlockPositions (const CueId& cueId) const;

    //==============================================================================
    ProjectData data;
    juce::File projectFile;
    juce::UndoManager undoManager; // destroyed first, with every action that points back here
    bool modified = false;
    bool projectOpen = false;
    bool fileBacked = false;
    bool untitled = false;

private:
    void noteChange() noexcept;

    // After a successful save or open: the file is the project's, nothing is
    // unsaved.
    void adoptFile (const juce::File& file) noexcept;

    // Opens a transaction, hands the action to the undo manager and turns a
    // refused action into code 5 with `failureMessage`.
    OperationResult performTransaction (const juce::String& name, juce::UndoableAction* action,
                                        const char* failureMessage);

    bool runUndoStep (bool undoing);

    OperationResult lastActionResult;
};
} // namespace vellumar
