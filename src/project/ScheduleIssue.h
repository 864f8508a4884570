#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellumar
{
// Why a schedule block is not acceptable. The values are stable: callers and
// their tests match on them.
enum class ScheduleIssueKind : std::int32_t
{
    invalidDates = 1,
    outsideProjectRange = 2,
    nonWorkingDay = 3,
    missingCueId = 4,
    unknownCue = 5,
    invalidCalendarRange = 6
};

// One finding of the block check, with the sentence shown to the user.
struct ScheduleIssue
{
    ScheduleIssueKind kind = ScheduleIssueKind::invalidDates;
    std::string message;

    bool operator== (const ScheduleIssue& other) const noexcept = default;
};

// Appends {kind, message}, taking the message over.
void addScheduleIssue (std::vector<ScheduleIssue>& issues, ScheduleIssueKind kind, std::string message);
} // namespace vellumar
