/*
 * Collects one cue's schedule blocks from the project, sorts them and tests a proposed span
 * against them. cueBlocksInOrder gives the sorted pointer list whose positions are the block
 * numbers. overlapsAnotherBlock takes that list and the position of the block being edited, so an
 * edited block is never counted as overlapping itself.
 */
#include "ui/project/CueBlockList.h"

#include <algorithm>

namespace vellumar
{
bool isEarlierBlock (const ScheduleAssignment& a, const ScheduleAssignment& b) noexcept
{
    return a.startDate != b.startDate ? a.startDate < b.startDate : a.endDate < b.endDate;
}

std::vector<const ScheduleAssignment*> cueBlocksInOrder (const ProjectData& project, const CueId& cueId)
{
    std::vector<const ScheduleAssignment*> blocks;

    // An invalid id yields an empty list before any block is examined.
    if (! cueId.isValid())
        return blocks;

    for (const auto& block : project.scheduleAssignments)
        if (block.cueId == cueId && isValidDate (block.startDate) && isValidDate (block.endDate)
            && block.startDate <= block.endDate)
            blocks.push_back (&block);

    std::sort (blocks.begin(), blocks.end(),
               [] (const ScheduleAssignment* a, const ScheduleAssignment* b) { return isEarlierBlock (*a, *b); });

    return blocks;
}

bool overlapsAnotherBlock (const std::vector<const ScheduleAssignment*>& blocks, size_t skip,
                           const CalendarDate& start, const CalendarDate& end)
{
    for (size_t i = 0; i < blocks.size(); ++i)
        if (i != skip && blocks[i]->startDate <= end && start <= blocks[i]->endDate)
            return true;

    return false;
}
} // namespace vellumar
