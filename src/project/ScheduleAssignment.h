#pragma once

#include "project/CalendarDate.h"
#include "project/CueId.h"

#include <vector>

namespace vellumar
{
// One schedule block: the days from startDate to endDate inclusive given to
// one cue. A cue may have any number of blocks.
struct ScheduleAssignment
{
    CueId cueId;
    CalendarDate startDate;
    CalendarDate endDate;

    // A cue identifier, two valid dates and the start not after the end. The
    // project (cue existence, calendar range, non-working days) is not looked at.
    bool isValid() const noexcept;

    bool operator== (const ScheduleAssignment& other) const noexcept = default;
};

// Same length and pairwise equal blocks; order matters.
bool scheduleAssignmentsEqual (const std::vector<ScheduleAssignment>& a,
                               const std::vector<ScheduleAssignment>& b) noexcept;
} // namespace vellumar
