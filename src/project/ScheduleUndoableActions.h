#pragma once

#include "project/CalendarDate.h"
#include "project/ProjectInfo.h"
#include "project/ScheduleAssignment.h"
#include "project/ScheduleCalendar.h"

#include <juce_data_structures/juce_data_structures.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vellumar
{
class ProjectModel;

// The recorded schedule, calendar and information changes. The first perform
// goes through the model's validating apply operation; undo and redo then put
// back exactly the recorded states without judging them again, because a
// state that was once accepted may no longer pass today's checks (a block left
// outside a shortened date range, a calendar that had no dates yet).

class UpdateProjectInfoUndoableAction : public juce::UndoableAction
{
public:
    UpdateProjectInfoUndoableAction (ProjectModel* owner, ProjectInfo previousInfo, ProjectInfo updatedInfo);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 1; }

private:
    ProjectModel* model;
    ProjectInfo oldInfo;
    ProjectInfo newInfo;
    CalendarDate oldCalendarStart, oldCalendarDeadline; // the calendar's dates before perform
    bool performedBefore = false;
};

class UpdateScheduleCalendarUndoableAction : public juce::UndoableAction
{
public:
    UpdateScheduleCalendarUndoableAction (ProjectModel* owner, ScheduleCalendar previousCalendar, ScheduleCalendar updatedCalendar);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 1; }

private:
    ProjectModel* model;
    ScheduleCalendar oldCalendar;
    ScheduleCalendar newCalendar;
    CalendarDate oldInfoStart, oldInfoDeadline; // the information's dates before perform
    bool performedBefore = false;
};

class ReplaceCueScheduleUndoableAction : public juce::UndoableAction
{
public:
    // Takes the id text and both lists over, leaving the arguments empty.
    ReplaceCueScheduleUndoableAction (ProjectModel* owner,
                                      std::string&& cueIdText,
                                      std::vector<ScheduleAssignment>&& previousBlocks,
                                      std::vector<ScheduleAssignment>&& updatedBlocks);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 1; }

private:
    ProjectModel* model;
    std::string cueId;
    std::vector<ScheduleAssignment> oldBlocks;
    std::vector<ScheduleAssignment> newBlocks;
    std::vector<std::size_t> oldPositions; // where the cue's blocks stood before perform
    bool performedBefore = false;
};

class ReplaceProjectScheduleUndoableAction : public juce::UndoableAction
{
public:
    // Takes both lists over, leaving the arguments empty.
    ReplaceProjectScheduleUndoableAction (ProjectModel* owner,
                                          std::vector<ScheduleAssignment>&& previousAssignments,
                                          std::vector<ScheduleAssignment>&& updatedAssignments);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 1; }

private:
    ProjectModel* model;
    std::vector<ScheduleAssignment> oldAssignments;
    std::vector<ScheduleAssignment> newAssignments;
    bool performedBefore = false;
};
} // namespace vellumar
