/*
 * Decides where a dragged block may go. A block is valid when the project's schedule validation
 * finds no issue with it on its own. A move searches outward from the target start for the nearest
 * valid start, while a resize only clamps the moved edge and leaves validation to the caller.
 */
#include "ui/calendar/BlockPlacement.h"

#include "project/ScheduleValidation.h"
#include "project/WorkingDayRuns.h"

#include <algorithm>

namespace vellumar
{
bool isBlockPlacementValid (const ProjectModel& model, const CueId& cueId, const CalendarDate& start, const CalendarDate& end)
{
    return validateScheduleAssignment (model, { cueId, start, end }).empty();
}

std::optional<ScheduleAssignment> findFreeBlockPlacement (const ProjectModel& model, const CueId& cueId,
                                                          const CalendarDate& targetStart, int lengthDays, int dayCount)
{
    if (lengthDays <= 0 || ! isValidDate (targetStart))
        return std::nullopt;

    const auto& calendar = model.data.scheduleCalendar;

    const auto fits = [&] (int offset) -> std::optional<ScheduleAssignment> {
        const auto start = addDays (targetStart, offset);
        const auto end = addDays (start, lengthDays - 1);

        // Both ends must fall between the calendar's start date and deadline, inclusive.
        if (! isValidDate (start) || ! isValidDate (end) || start < calendar.startDate || calendar.deadline < end)
            return std::nullopt;

        if (! isBlockPlacementValid (model, cueId, start, end))
            return std::nullopt;

        return ScheduleAssignment { cueId, start, end };
    };

    if (auto placed = fits (0))
        return placed;

    // With dayCount 3 the offsets tried are 0, +1, -1, +2, -2; a dayCount of 1 or less tries only
    // offset 0.
    for (int distance = 1; distance < dayCount; ++distance)
        for (const auto offset : { distance, -distance })
            if (auto placed = fits (offset))
                return placed;

    return std::nullopt;
}

ScheduleAssignment resizeBlock (const ScheduleAssignment& original, BlockDragMode mode, int deltaDays)
{
    auto resized = original;

    // A block from day 10 to 12 resized at the start by +5 gives min(15, 12), which is the one-day
    // block from 12 to 12.
    if (mode == BlockDragMode::resizeStart)
        resized.startDate = std::min (addDays (original.startDate, deltaDays), original.endDate);
    else if (mode == BlockDragMode::resizeEnd)
        resized.endDate = std::max (addDays (original.endDate, deltaDays), original.startDate);

    return resized;
}
} // namespace vellumar
