#pragma once

#include "project/ScheduleAssignment.h"

#include <vector>

namespace vellumar
{
// What a released block runs into among the other blocks of its cue, and the
// schedules that replacing or merging them gives.

// Indexes, in list order, of the entries other than skipIndex that belong to
// the candidate's (non-empty) cue, have valid ordered dates and collide with
// it: share a day, or, when resizing, also touch it (one ends the day before
// the other starts). Blocks of other cues never collide.
std::vector<int> findBlockConflicts (const std::vector<ScheduleAssignment>& snapshot, const ScheduleAssignment& candidate,
                                     int skipIndex, bool resizing);

// The candidate stretched over every conflicting entry of the list: the
// earliest start to the latest end. Indexes outside the list are ignored.
ScheduleAssignment mergedBlockSpan (const ScheduleAssignment& candidate, const std::vector<ScheduleAssignment>& list,
                                    const std::vector<int>& conflicts);

// The whole list with the candidate at its index and the conflicting entries
// dropped; the rest as it is.
std::vector<ScheduleAssignment> replaceOverlappedBlocks (const std::vector<ScheduleAssignment>& list, int assignmentIndex,
                                                         const ScheduleAssignment& candidate, const std::vector<int>& conflicts);

// The entries of the merged block's cue in list order, the one at the index
// replaced by the merged block and the conflicting ones dropped.
std::vector<ScheduleAssignment> mergedCueBlocks (const std::vector<ScheduleAssignment>& list, int assignmentIndex,
                                                 const ScheduleAssignment& merged, const std::vector<int>& conflicts);
} // namespace vellumar
