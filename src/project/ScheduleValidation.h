#pragma once

#include "calculator/OperationResult.h"
#include "project/CueId.h"
#include "project/ScheduleAssignment.h"
#include "project/ScheduleIssue.h"

#include <vector>

namespace vellumar
{
class ProjectModel;

// Every problem of one block against the project: its cue, its dates, the
// calendar's range and the non-working days it covers, in that order. Other
// blocks are not looked at. Empty when the block is acceptable.
std::vector<ScheduleIssue> validateScheduleAssignment (const ProjectModel& model, const ScheduleAssignment& block);

// Success for no issues; otherwise "Schedule operation failed." with every
// issue's message as a detail, in order.
OperationResult scheduleIssuesToResult (const std::vector<ScheduleIssue>& issues);

// A whole block list: the first block with issues decides; then no two blocks
// of one cue may share a day.
OperationResult validateScheduleAssignments (const ProjectModel& model, const std::vector<ScheduleAssignment>& blocks);

// The complete new block list of one cue. The cue's current blocks are not
// compared, since they are about to be replaced. An empty list passes.
OperationResult validateCueSchedule (const ProjectModel& model, const CueId& cueId,
                                     const std::vector<ScheduleAssignment>& blocks);

// Some cue of the project has the block's cue id.
bool cueExists (const ProjectModel& model, const ScheduleAssignment& block);
} // namespace vellumar
