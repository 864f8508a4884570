/*
 * Edits project info, the working-day calendar and cue schedule blocks. Each public update,
 * assign, remove or replace method validates its input. If nothing would change it returns
 * success; otherwise it passes performTransaction an undoable action holding the old and new
 * values. The apply and restore methods write data directly and call noteChange. Info and calendar
 * each carry a start date and deadline; each restore of one also writes those two dates into the
 * other, keeping the pairs equal. Block order in data.scheduleAssignments is kept by recording
 * positions and reinserting at them.
 */
#include "project/ProjectModel.h"

#include "project/ProjectInfoValidation.h"
#include "project/ScheduleUndoableActions.h"
#include "project/ScheduleValidation.h"

#include <algorithm>
#include <utility>

namespace vellumar
{
namespace
{
const char* const invalidCalendarRange = "Project schedule calendar has an invalid date range.";

// Used as the transaction name when the caller passed an empty one.
juce::String nameOrDefault (const juce::String& name, const char* fallback)
{
    return name.isNotEmpty() ? name : juce::String (fallback);
}
} // namespace

//==============================================================================
OperationResult ProjectModel::updateProjectInfo (const ProjectInfo& info)
{
    if (auto check = validateProjectInfoInput (info); ! check.isOk())
        return check;

    const auto& calendar = data.scheduleCalendar;

    // The calendar's dates are compared too. Equal info with a calendar out of step still goes
    // through a transaction, which realigns the dates. The no-change path still sets projectOpen.
    if (data.info == info && info.startDate == calendar.startDate && info.deadline == calendar.deadline)
    {
        projectOpen = true;
        return {};
    }

    return performTransaction ("Update Project Info", new UpdateProjectInfoUndoableAction (this, data.info, info),
                               "Project info could not be updated.");
}

OperationResult ProjectModel::updateScheduleCalendar (const ScheduleCalendar& calendar)
{
    if (! calendar.hasValidRange())
        return { ResultCode::invalidData, invalidCalendarRange };

    const auto& stored = data.scheduleCalendar;

    // Order counts: the same days in another order is a change.
    if (calendar.startDate == stored.startDate && calendar.deadline == stored.deadline
        && calendar.nonWorkingDays == stored.nonWorkingDays)
    {
        projectOpen = true;
        return {};
    }

    // The stored calendar is passed as the old value alongside the new one.
    return performTransaction ("Update Working Days",
                               new UpdateScheduleCalendarUndoableAction (this, data.scheduleCalendar, calendar),
                               "Project working days could not be updated.");
}

OperationResult ProjectModel::assignCueSchedule (const CueId& cueId, const CalendarDate& startDate, const CalendarDate& endDate)
{
    ScheduleAssignment block { cueId, startDate, endDate };

    // The single block is validated against the project before the current blocks are read.
    if (auto check = scheduleIssuesToResult (validateScheduleAssignment (*this, block)); ! check.isOk())
        return check;

    auto current = getCueBlocks (cueId);

    // Skipped only when the cue already has exactly one block with these dates. Otherwise all its
    // blocks, however many, are replaced by this one: a cue with two blocks ends with one.
    if (current.size() == 1 && current.front().startDate == startDate && current.front().endDate == endDate)
        return {};

    std::vector<ScheduleAssignment> replacement;
    replacement.push_back (std::move (block));

    return performTransaction ("Assign Cue Schedule",
                               new ReplaceCueScheduleUndoableAction (this, std::string (cueId.text()),
                                                                     std::move (current), std::move (replacement)),
                               "Cue schedule could not be assigned.");
}

OperationResult ProjectModel::removeCueSchedule (const CueId& cueId)
{
    // An invalid ID, or a cue with no blocks, counts as success with no transaction.
    if (! cueId.isValid())
        return {};

    auto current = getCueBlocks (cueId);

    if (current.empty())
        return {};

    return performTransaction ("Remove Cue Schedule",
                               new ReplaceCueScheduleUndoableAction (this, std::string (cueId.text()),
                                                                     std::move (current), {}),
                               "Cue schedule could not be removed.");
}

OperationResult ProjectModel::replaceCueSchedule (const CueId& cueId,
                                                  std::vector<ScheduleAssignment> oldBlocks,
                                                  std::vector<ScheduleAssignment> newBlocks,
                                                  const juce::String& transactionName)
{
    // Only the new blocks are validated; oldBlocks is recorded as the undo state unchecked.
    if (auto check = validateCueSchedule (*this, cueId, newBlocks); ! check.isOk())
        return check;

    // The caller's lists decide, not the current blocks: during a drag the
    // project already holds the preview.
    if (scheduleAssignmentsEqual (oldBlocks, newBlocks))
    {
        projectOpen = true;
        return {};
    }

    return performTransaction (nameOrDefault (transactionName, "Update Cue Schedule"),
                               new ReplaceCueScheduleUndoableAction (this, std::string (cueId.text()),
                                                                     std::move (oldBlocks), std::move (newBlocks)),
                               "Cue schedule could not be updated.");
}

OperationResult ProjectModel::appendScheduleBlock (const CueId& cueId,
                                                   std::vector<ScheduleAssignment> newBlocks,
                                                   const juce::String& transactionName)
{
    // The cue's current blocks become the old list and newBlocks replaces them whole, so newBlocks
    // must hold every block the cue should keep.
    return replaceCueSchedule (cueId, getCueBlocks (cueId), std::move (newBlocks), transactionName);
}

OperationResult ProjectModel::replaceProjectSchedule (std::vector<ScheduleAssignment> oldAssignments,
                                                      std::vector<ScheduleAssignment> newAssignments,
                                                      const juce::String& transactionName)
{
    // The whole list is checked at once, as it replaces data.scheduleAssignments in a single step.
    if (auto check = validateScheduleAssignments (*this, newAssignments); ! check.isOk())
        return check;

    if (scheduleAssignmentsEqual (oldAssignments, newAssignments))
    {
        projectOpen = true;
        return {};
    }

    return performTransaction (nameOrDefault (transactionName, "Update Project Schedule"),
                               new ReplaceProjectScheduleUndoableAction (this, std::move (oldAssignments),
                                                                         std::move (newAssignments)),
                               "Project schedule could not be updated.");
}

//==============================================================================
void ProjectModel::replaceCueBlocks (const CueId& cueId, std::vector<ScheduleAssignment> blocks)
{
    // With no positions, every block is appended at the end of the list.
    restoreCueBlocks (cueId, std::move (blocks), {});
}

void ProjectModel::restoreCueBlocks (const CueId& cueId,
                                     std::vector<ScheduleAssignment> blocks,
                                     const std::vector<std::size_t>& positions)
{
    // The id may be a reference into a block that is about to be erased.
    const CueId id = cueId;
    auto& list = data.scheduleAssignments;

    // All of the cue's blocks are removed first, so none of them are in the list when reinsertion
    // starts.
    list.erase (std::remove_if (list.begin(), list.end(),
                                [&id] (const ScheduleAssignment& block) { return block.cueId == id; }),
                list.end());

    // Inserting in ascending position order rebuilds the recorded list: every
    // earlier position is filled by the time a later one is reached.
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        // A missing or out-of-range position puts the block at the end. For example, list A,X,B
        // with X at position 1 becomes A,B after the erase; inserting X at 1 gives A,X,B again.
        const auto position = i < positions.size() ? std::min (positions[i], list.size()) : list.size();
        list.insert (list.begin() + (std::ptrdiff_t) position, std::move (blocks[i]));
    }

    noteChange();
}

OperationResult ProjectModel::applyCueSchedule (const CueId& cueId, std::vector<ScheduleAssignment> blocks)
{
    if (auto check = validateCueSchedule (*this, cueId, blocks); ! check.isOk())
        return check;

    replaceCueBlocks (cueId, std::move (blocks));
    return {};
}

OperationResult ProjectModel::applyProjectSchedule (std::vector<ScheduleAssignment> blocks)
{
    if (auto check = validateScheduleAssignments (*this, blocks); ! check.isOk())
        return check;

    restoreProjectSchedule (std::move (blocks));
    return {};
}

OperationResult ProjectModel::applyScheduleCalendar (ScheduleCalendar calendar)
{
    if (! calendar.hasValidRange())
        return { ResultCode::invalidData, invalidCalendarRange };

    // The dates are copied before calendar is moved into the call. Otherwise, with the parameter
    // built by moving, references to its fields would read a moved-from object.
    const auto start = calendar.startDate;
    const auto deadline = calendar.deadline;
    restoreScheduleCalendar (std::move (calendar), start, deadline);
    return {};
}

OperationResult ProjectModel::applyProjectInfo (ProjectInfo info)
{
    if (auto check = validateProjectInfoInput (info); ! check.isOk())
        return check;

    // As in applyScheduleCalendar, the dates are copied before info is moved.
    const auto start = info.startDate;
    const auto deadline = info.deadline;
    restoreProjectInfo (std::move (info), start, deadline);
    return {};
}

void ProjectModel::restoreProjectSchedule (std::vector<ScheduleAssignment> blocks)
{
    // No check here; applyProjectSchedule validates first.
    data.scheduleAssignments = std::move (blocks);
    noteChange();
}

void ProjectModel::restoreProjectInfo (ProjectInfo info, const CalendarDate& calendarStart, const CalendarDate& calendarDeadline)
{
    data.info = std::move (info);
    // The calendar's dates follow the info, keeping the two date pairs equal.
    data.scheduleCalendar.startDate = calendarStart;
    data.scheduleCalendar.deadline = calendarDeadline;
    noteChange();
}

void ProjectModel::restoreScheduleCalendar (ScheduleCalendar calendar, const CalendarDate& infoStart, const CalendarDate& infoDeadline)
{
    data.scheduleCalendar = std::move (calendar);
    // The info's dates follow the calendar, the counterpart of restoreProjectInfo.
    data.info.startDate = infoStart;
    data.info.deadline = infoDeadline;
    noteChange();
}

std::vector<ScheduleAssignment> ProjectModel::getCueBlocks (const CueId& cueId) const
{
    std::vector<ScheduleAssignment> blocks;

    // Blocks come out in list order, the same order in which getCueBlockPositions reports their
    // indices. That is why the ith block pairs with the ith position in restoreCueBlocks.
    for (const auto& block : data.scheduleAssignments)
        if (block.cueId == cueId)
            blocks.push_back (block);

    return blocks;
}

std::vector<std::size_t> ProjectModel::getCueBlockPositions (const CueId& cueId) const
{
    std::vector<std::size_t> positions;

    // Indices into the full list, ascending; restoreCueBlocks relies on this order.
    for (std::size_t i = 0; i < data.scheduleAssignments.size(); ++i)
        if (data.scheduleAssignments[i].cueId == cueId)
            positions.push_back (i);

    return positions;
}
} // namespace vellumar
