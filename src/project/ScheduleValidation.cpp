#include "project/ScheduleValidation.h"

#include "project/ProjectModel.h"

#include <algorithm>
#include <map>

namespace vellumar
{
namespace
{
const char* const overlapMessage = "Schedule blocks for the same cue cannot overlap.";

// Whether two blocks of one cue share a day. Blocks of different cues may
// overlap. Every block has valid, ordered dates by the time this runs, so
// sorting each cue's blocks by start finds an overlap in one pass.
bool blocksOfOneCueOverlap (const std::vector<ScheduleAssignment>& blocks)
{
    std::map<std::string, std::vector<const ScheduleAssignment*>> byCue;

    for (const auto& block : blocks)
        byCue[block.cueId.text()].push_back (&block);

    for (auto& [id, cueBlocks] : byCue)
    {
        std::sort (cueBlocks.begin(), cueBlocks.end(),
                   [] (const ScheduleAssignment* a, const ScheduleAssignment* b) { return a->startDate < b->startDate; });

        // Sorted by start, so a block overlaps an earlier one exactly when it
        // starts on or before the latest end seen so far.
        auto latestEnd = cueBlocks.front()->endDate;

        for (std::size_t i = 1; i < cueBlocks.size(); ++i)
        {
            if (! (latestEnd < cueBlocks[i]->startDate))
                return true;

            latestEnd = std::max (latestEnd, cueBlocks[i]->endDate);
        }
    }

    return false;
}

// The first problem of the blocks in order (a block of another cue than
// `owner`, when one is given, or the block check's findings), then whether
// blocks of one cue overlap.
OperationResult validateBlocks (const ProjectModel& model, const std::vector<ScheduleAssignment>& blocks, const CueId* owner)
{
    for (const auto& block : blocks)
    {
        if (owner != nullptr && ! (block.cueId == *owner))
            return { ResultCode::invalidData, "Schedule blocks must belong to the selected cue." };

        const auto issues = validateScheduleAssignment (model, block);

        if (! issues.empty())
            return scheduleIssuesToResult (issues);
    }

    if (blocksOfOneCueOverlap (blocks))
        return { ResultCode::invalidData, overlapMessage };

    return {};
}
} // namespace

std::vector<ScheduleIssue> validateScheduleAssignment (const ProjectModel& model, const ScheduleAssignment& block)
{
    std::vector<ScheduleIssue> issues;
    const auto& calendar = model.data.scheduleCalendar;

    if (! block.cueId.isValid())
        addScheduleIssue (issues, ScheduleIssueKind::missingCueId, "Cue ID is required.");

    if (! cueExists (model, block))
        addScheduleIssue (issues, ScheduleIssueKind::unknownCue, "Schedule assignment references a missing cue.");

    const bool rangeValid = calendar.hasValidRange();

    if (! rangeValid)
        addScheduleIssue (issues, ScheduleIssueKind::invalidCalendarRange,
                          "Project schedule calendar has an invalid date range.");

    if (block.isValid())
    {
        if (rangeValid && (block.startDate < calendar.startDate || calendar.deadline < block.endDate))
            addScheduleIssue (issues, ScheduleIssueKind::outsideProjectRange,
                              "Schedule assignment is outside the project date range.");

        for (const auto& day : calendar.nonWorkingDaysBetween (block.startDate, block.endDate))
            addScheduleIssue (issues, ScheduleIssueKind::nonWorkingDay,
                              "Schedule assignment includes non-working day " + formatIsoDate (day) + ".");
    }
    else
    {
        addScheduleIssue (issues, ScheduleIssueKind::invalidDates,
                          "Schedule assignment must have a valid start and end date.");
    }

    return issues;
}

OperationResult scheduleIssuesToResult (const std::vector<ScheduleIssue>& issues)
{
    if (issues.empty())
        return {};

    std::vector<std::string> details;
    details.reserve (issues.size());

    for (const auto& issue : issues)
        details.push_back (issue.message);

    return { ResultCode::invalidData, "Schedule operation failed.", std::move (details) };
}

OperationResult validateScheduleAssignments (const ProjectModel& model, const std::vector<ScheduleAssignment>& blocks)
{
    return validateBlocks (model, blocks, nullptr);
}

OperationResult validateCueSchedule (const ProjectModel& model, const CueId& cueId,
                                     const std::vector<ScheduleAssignment>& blocks)
{
    if (! cueId.isValid())
        return { ResultCode::invalidData, "Cue ID is required before a schedule can be updated." };

    return validateBlocks (model, blocks, &cueId);
}

bool cueExists (const ProjectModel& model, const ScheduleAssignment& block)
{
    const auto& cues = model.data.cues;
    return std::any_of (cues.begin(), cues.end(), [&block] (const Cue& cue) { return cue.id == block.cueId; });
}
} // namespace vellumar
