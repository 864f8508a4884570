/*
 * Checks, adds, edits and removes cues. The public methods addCue, updateCue and deleteCue
 * validate their input and then pass an undoable action to performTransaction. The Internal,
 * insertCueAt, apply and restore methods change data.cues directly, call noteChange and record no
 * undo step. validateCueInput keeps cue IDs unique. Removing a cue also drops its schedule blocks.
 * RemovedCueInfo records the cue, its index, and its blocks with their positions, so
 * restoreRemovedCue can put everything back where it was.
 */
#include "project/ProjectModel.h"

#include "common/Utf8Text.h"
#include "project/CueUndoableActions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vellumar
{
namespace
{
OperationResult refuse (const char* message)
{
    return { ResultCode::invalidData, message };
}

OperationResult refuseWithId (const char* message, const CueId& cueId)
{
    return { ResultCode::invalidData, message, { cueId.text() } };
}

const char* const notFoundForUpdate = "Cue could not be updated because the cue ID was not found.";
const char* const notFoundForRemoval = "Cue could not be removed because the cue ID was not found.";
const char* const idRequiredForRemoval = "Cue ID is required before a cue can be removed.";
const char* const duplicateId = "Cue ID duplicates an existing project cue.";

// Linear search by ID. It returns cues.end() when no cue matches, and every caller checks for that
// before dereferencing.
std::vector<Cue>::iterator findCue (std::vector<Cue>& cues, const CueId& cueId)
{
    return std::find_if (cues.begin(), cues.end(), [&cueId] (const Cue& cue) { return cue.id == cueId; });
}
} // namespace

// existingIdAllowed is true when the cue is already stored. The stored copy then counts as one
// match, so an update passes with one match and fails with two. An add fails on any match: adding
// ID A when one cue already has it gives sameId 1 > 0, and the add is refused.
OperationResult ProjectModel::validateCueInput (const Cue& cue, bool existingIdAllowed) const
{
    if (! cue.id.isValid())
        return refuse ("Cue ID is required.");

    if (isBlankText (cue.cueName))
        return refuse ("Cue name is required.");

    // The NaN check comes first, since NaN < 0.0 is false and would otherwise slip through.
    // Infinity is refused in the same test.
    if (! std::isfinite (cue.durationSeconds) || cue.durationSeconds < 0.0)
        return refuse ("Cue duration must be a valid non-negative value.");

    const auto sameId = std::count_if (data.cues.begin(), data.cues.end(),
                                       [&cue] (const Cue& other) { return other.id == cue.id; });

    if (sameId > (existingIdAllowed ? 1 : 0))
        return refuseWithId (duplicateId, cue.id);

    return {};
}

//==============================================================================
OperationResult ProjectModel::addCue (Cue cue)
{
    if (auto check = validateCueInput (cue, false); ! check.isOk())
        return check;

    return performTransaction ("Add Cue", new AddCueUndoableAction (this, std::move (cue)),
                               "Cue could not be added to the project.");
}

OperationResult ProjectModel::updateCue (const Cue& cue)
{
    if (auto check = validateCueInput (cue, true); ! check.isOk())
        return check;

    const auto stored = findCue (data.cues, cue.id);

    if (stored == data.cues.end())
        return refuseWithId (notFoundForUpdate, cue.id);

    // An edit that changes nothing returns success without starting a transaction.
    if (*stored == cue)
        return {};

    // The stored cue is passed along with the new one as the old value for the edit.
    return performTransaction ("Edit Cue", new UpdateCueUndoableAction (this, *stored, cue),
                               "Cue could not be updated.");
}

OperationResult ProjectModel::deleteCue (const CueId& cueId)
{
    if (! cueId.isValid())
        return refuse (idRequiredForRemoval);

    const auto stored = findCue (data.cues, cueId);

    if (stored == data.cues.end())
        return refuseWithId (notFoundForRemoval, cueId);

    // Everything needed to undo the removal is gathered before the transaction, while the cue and
    // its blocks are still in place. For example, a cue at index 2 of 5 comes back at index 2.
    RemovedCueInfo info;
    info.cue = *stored;
    info.index = (std::size_t) std::distance (data.cues.begin(), stored);
    info.blocks = getCueBlocks (cueId);
    info.blockPositions = getCueBlockPositions (cueId);

    return performTransaction ("Delete Cue", new RemoveCueUndoableAction (this, std::move (info)),
                               "Cue could not be removed from the project.");
}

//==============================================================================
OperationResult ProjectModel::addCueInternal (Cue cue)
{
    // Appends with no undo step. An ID already present is refused, just as in addCue.
    if (auto check = validateCueInput (cue, false); ! check.isOk())
        return check;

    data.cues.push_back (std::move (cue));
    noteChange();
    return {};
}

OperationResult ProjectModel::insertCueAt (Cue cue, std::size_t index)
{
    if (auto check = validateCueInput (cue, false); ! check.isOk())
        return check;

    // An index past the end is clamped: index 10 with 3 cues inserts at 3, the end.
    const auto position = std::min (index, data.cues.size());
    data.cues.insert (data.cues.begin() + (std::ptrdiff_t) position, std::move (cue));
    noteChange();
    return {};
}

OperationResult ProjectModel::applyCueUpdate (const Cue& cue)
{
    if (auto check = validateCueInput (cue, true); ! check.isOk())
        return check;

    return restoreCue (cue);
}

// No validation here; the whole stored cue matched by ID is overwritten. applyCueUpdate is the
// checked way in.
OperationResult ProjectModel::restoreCue (const Cue& cue)
{
    const auto stored = findCue (data.cues, cue.id);

    if (stored == data.cues.end())
        return refuseWithId (notFoundForUpdate, cue.id);

    *stored = cue;
    noteChange();
    return {};
}

OperationResult ProjectModel::removeCueInternal (const CueId& cueId, RemovedCueInfo* removedInfo)
{
    if (! cueId.isValid())
        return refuse (idRequiredForRemoval);

    const auto stored = findCue (data.cues, cueId);

    if (stored == data.cues.end())
        return refuseWithId (notFoundForRemoval, cueId);

    // The id may live inside *removedInfo, which is about to be overwritten.
    const CueId id = cueId;

    // removedInfo is optional; with nullptr the cue and its blocks are dropped with no record. The
    // index and the block positions must be read here, before the erases below shift them.
    if (removedInfo != nullptr)
    {
        removedInfo->cue = *stored;
        removedInfo->index = (std::size_t) std::distance (data.cues.begin(), stored);
        removedInfo->blocks = getCueBlocks (id);
        removedInfo->blockPositions = getCueBlockPositions (id);
    }

    data.cues.erase (stored);

    auto& blocks = data.scheduleAssignments;
    // The cue's schedule blocks go with it, so no assignment is left naming a cue that is gone.
    blocks.erase (std::remove_if (blocks.begin(), blocks.end(),
                                  [&id] (const ScheduleAssignment& block) { return block.cueId == id; }),
                  blocks.end());

    noteChange();
    return {};
}

OperationResult ProjectModel::restoreRemovedCue (const RemovedCueInfo& info)
{
    if (! info.cue.id.isValid())
        return refuse ("Cue ID is required.");

    // Putting back a cue whose ID exists again would create a duplicate, so that is refused.
    if (findCue (data.cues, info.cue.id) != data.cues.end())
        return refuseWithId (duplicateId, info.cue.id);

    // Clamped as in insertCueAt, for when the list has shrunk since the removal.
    const auto position = std::min (info.index, data.cues.size());
    data.cues.insert (data.cues.begin() + (std::ptrdiff_t) position, info.cue);
    // Blocks go back at their recorded positions, using the reinsertion order described in
    // restoreCueBlocks.
    restoreCueBlocks (info.cue.id, info.blocks, info.blockPositions);
    noteChange();
    return {};
}
} // namespace vellumar
