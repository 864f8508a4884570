/*
 * Builds each issue in place, moving the message text into the new entry.
 */
#include "project/ScheduleIssue.h"

#include <utility>

namespace vellumar
{
void addScheduleIssue (std::vector<ScheduleIssue>& issues, ScheduleIssueKind kind, std::string message)
{
    issues.push_back ({ kind, std::move (message) });
}
} // namespace vellumar
