#pragma once

#include "project/CueId.h"
#include "project/ProjectData.h"

#include <vector>

namespace vellumar
{
// Blocks in order of their start date, then of their end date.
bool isEarlierBlock (const ScheduleAssignment& a, const ScheduleAssignment& b) noexcept;

// A cue's schedule blocks as the Project screen numbers them: every block of
// the cue (a non-empty id, the same byte for byte) with valid dates in order,
// sorted by start and then end. The timeline counts only the blocks it draws,
// so its numbers may differ. Pointers into the project, valid until it changes.
std::vector<const ScheduleAssignment*> cueBlocksInOrder (const ProjectData& project, const CueId& cueId);

// Some block of the list other than the one at `skip` shares a day with the
// span from start to end (ends included); blocks that only touch do not.
bool overlapsAnotherBlock (const std::vector<const ScheduleAssignment*>& blocks, size_t skip,
                           const CalendarDate& start, const CalendarDate& end);
} // namespace vellumar
