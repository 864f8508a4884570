#pragma once

#include "project/Cue.h"
#include "project/ScheduleAssignment.h"

#include <cstddef>
#include <vector>

namespace vellumar
{
// What removing a cue takes out of the project, so that it can be put back
// exactly where it was.
struct RemovedCueInfo
{
    Cue cue;
    std::vector<ScheduleAssignment> blocks; // in the order they stood in the block list
    std::size_t index = 0;                  // the cue's position in the cue list

    // Where each of `blocks` stood in the block list, ascending. Without them
    // the blocks are put back at the end of the list.
    std::vector<std::size_t> blockPositions;
};
} // namespace vellumar
