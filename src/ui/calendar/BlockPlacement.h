#pragma once

#include "project/ProjectModel.h"
#include "ui/calendar/CalendarGeometry.h"

#include <optional>

namespace vellumar
{
// Where a dragged block may go. A block may sit anywhere the project accepts
// it on its own (inside the range, off the non-working days); other blocks of
// its cue are the release's business.

// The block {cueId, start, end} has no schedule issue in the project.
bool isBlockPlacementValid (const ProjectModel& model, const CueId& cueId, const CalendarDate& start, const CalendarDate& end);

// The nearest place for a block of `lengthDays` days meant to start at
// `targetStart`: offsets 0, +1, -1, +2, -2 ... up to +/-(dayCount - 1) days,
// later before earlier at equal distance, the first start whose block lies
// inside the calendar's range and is valid. Nothing when none fits or the
// length is not positive.
std::optional<ScheduleAssignment> findFreeBlockPlacement (const ProjectModel& model, const CueId& cueId,
                                                          const CalendarDate& targetStart, int lengthDays, int dayCount);

// The block with one edge moved by `deltaDays` (resizeStart moves the start,
// resizeEnd the end), never past the other edge: the shortest block is one
// day, however far the pointer went. Any other mode gives the block as it is.
ScheduleAssignment resizeBlock (const ScheduleAssignment& original, BlockDragMode mode, int deltaDays);
} // namespace vellumar
