/*
 * Sorts the project's cue indexes into calendar row order by stable-sorting the identity
 * permutation 0 .. cues - 1. In schedule order the sort is keyed first on each cue's earliest
 * valid block start, then on cueSortsBefore, and finally on the index itself.
 */
#include "ui/calendar/CalendarRowOrder.h"

#include "project/NaturalCueOrder.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace vellumar
{
namespace
{
// The start of the cue's earliest block with valid dates in order; on equal
// starts the first in list order, which gives the same date.
std::optional<CalendarDate> earliestBlockStart (const ProjectData& project, const Cue& cue)
{
    std::optional<CalendarDate> earliest;

    if (! cue.id.isValid())
        return earliest;

    for (const auto& block : project.scheduleAssignments)
        if (block.cueId == cue.id && isValidDate (block.startDate) && isValidDate (block.endDate)
            && block.startDate <= block.endDate && (! earliest.has_value() || block.startDate < *earliest))
            earliest = block.startDate;

    return earliest;
}
} // namespace

std::vector<std::size_t> orderCalendarRows (const ProjectData& project, CalendarRowOrder order)
{
    const auto& cues = project.cues;
    std::vector<std::size_t> rows (cues.size());
    std::iota (rows.begin(), rows.end(), std::size_t { 0 });

    // Each cue's start is worked out once before sorting, so the comparator never rescans the
    // assignments. In cue order the starts stay empty and the date step is skipped.
    std::vector<std::optional<CalendarDate>> starts (cues.size());
    if (order == CalendarRowOrder::scheduleOrder)
        for (std::size_t i = 0; i < cues.size(); ++i)
            starts[i] = earliestBlockStart (project, cues[i]);

    std::stable_sort (rows.begin(), rows.end(), [&] (std::size_t a, std::size_t b) {
        if (order == CalendarRowOrder::scheduleOrder)
        {
            // A cue with a start always sorts before one with none, whatever their cue order.
            if (starts[a].has_value() != starts[b].has_value())
                return starts[a].has_value();

            if (starts[a].has_value() && *starts[a] != *starts[b])
                return *starts[a] < *starts[b];
        }

        if (cueSortsBefore (cues[a], cues[b]))
            return true;

        // When neither cue sorts before the other, the lower index wins. This keeps a strict weak
        // order that follows the project's own list.
        return ! cueSortsBefore (cues[b], cues[a]) && a < b;
    });

    return rows;
}
} // namespace vellumar
