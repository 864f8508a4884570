/*
 * Checks one block's own fields and compares whole block lists through the struct's defaulted
 * member-wise equality.
 */
#include "project/ScheduleAssignment.h"

namespace vellumar
{
bool ScheduleAssignment::isValid() const noexcept
{
    return cueId.isValid()
        && isValidDate (startDate)
        && isValidDate (endDate)
        && ! (endDate < startDate);
}

bool scheduleAssignmentsEqual (const std::vector<ScheduleAssignment>& a,
                               const std::vector<ScheduleAssignment>& b) noexcept
{
    return a == b;
}
} // namespace vellumar
