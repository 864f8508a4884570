/*
 * Finds which entries of a schedule a released block collides with, and builds the schedules that
 * replacing or merging them gives. findBlockConflicts returns indexes into the snapshot it is
 * given. The other functions apply those indexes to the list they are passed, so they pick the
 * right entries only while that list still matches the snapshot.
 */
#include "ui/calendar/BlockConflicts.h"

#include "project/WorkingDayRuns.h"

#include <algorithm>

namespace vellumar
{
namespace
{
bool contains (const std::vector<int>& indexes, size_t index)
{
    return std::find (indexes.begin(), indexes.end(), (int) index) != indexes.end();
}
} // namespace

std::vector<int> findBlockConflicts (const std::vector<ScheduleAssignment>& snapshot, const ScheduleAssignment& candidate,
                                     int skipIndex, bool resizing)
{
    std::vector<int> conflicts;

    // A candidate without a valid cue id collides with nothing.
    if (! candidate.cueId.isValid())
        return conflicts;

    for (size_t i = 0; i < snapshot.size(); ++i)
    {
        const auto& other = snapshot[i];

        // skipIndex is the dragged entry's own place, so the block never conflicts with itself.
        if ((int) i == skipIndex || ! (other.cueId == candidate.cueId) || ! other.isValid())
            continue;

        // Dates are closed ranges. Blocks from day 3 to 5 and from day 6 to 8 share no day, so a
        // move leaves them alone. When resizing, 6 <= 5 + 1 makes them touch, and merging them
        // gives 3 to 8.
        const bool collides = resizing
                                  ? (other.startDate <= addDays (candidate.endDate, 1) && candidate.startDate <= addDays (other.endDate, 1))
                                  : (other.startDate <= candidate.endDate && candidate.startDate <= other.endDate);

        if (collides)
            conflicts.push_back ((int) i);
    }

    return conflicts;
}

ScheduleAssignment mergedBlockSpan (const ScheduleAssignment& candidate, const std::vector<ScheduleAssignment>& list,
                                    const std::vector<int>& conflicts)
{
    auto merged = candidate;

    for (const auto index : conflicts)
    {
        // Negative or too large indexes are skipped rather than read.
        if (index < 0 || index >= (int) list.size())
            continue;

        merged.startDate = std::min (merged.startDate, list[(size_t) index].startDate);
        merged.endDate = std::max (merged.endDate, list[(size_t) index].endDate);
    }

    return merged;
}

std::vector<ScheduleAssignment> replaceOverlappedBlocks (const std::vector<ScheduleAssignment>& list, int assignmentIndex,
                                                         const ScheduleAssignment& candidate, const std::vector<int>& conflicts)
{
    std::vector<ScheduleAssignment> result;

    for (size_t i = 0; i < list.size(); ++i)
    {
        // The index is tested before the conflicts, so the candidate keeps its place even when its
        // index is listed among them.
        if ((int) i == assignmentIndex)
            result.push_back (candidate);
        else if (! contains (conflicts, i))
            result.push_back (list[i]);
    }

    return result;
}

std::vector<ScheduleAssignment> mergedCueBlocks (const std::vector<ScheduleAssignment>& list, int assignmentIndex,
                                                 const ScheduleAssignment& merged, const std::vector<int>& conflicts)
{
    std::vector<ScheduleAssignment> result;

    for (size_t i = 0; i < list.size(); ++i)
    {
        // Entries of other cues are left out altogether, not copied.
        if (! (list[i].cueId == merged.cueId))
            continue;

        if ((int) i == assignmentIndex)
            result.push_back (merged);
        else if (! contains (conflicts, i))
            result.push_back (list[i]);
    }

    return result;
}
} // namespace vellumar
