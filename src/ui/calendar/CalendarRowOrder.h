#pragma once

#include "project/ProjectData.h"

#include <cstddef>
#include <vector>

namespace vellumar
{
// The order of the calendar's cue rows. Stored as its number.
enum class CalendarRowOrder : int
{
    cueOrder = 0,     // by reel, cue number and name
    scheduleOrder = 1 // cues with a block first, by their earliest block's start
};

// The project's cue indexes in row order: a permutation of 0 .. cues - 1.
// Cue order follows cueSortsBefore, with the project's own order breaking
// ties. Schedule order first puts every cue that has a block with two valid,
// ordered dates (whether or not the calendar can draw it) before the cues
// without one, the former by their earliest such block's start date; cues
// that tie on that date, or have none, then go in cue order.
std::vector<std::size_t> orderCalendarRows (const ProjectData& project, CalendarRowOrder order);
} // namespace vellumar
