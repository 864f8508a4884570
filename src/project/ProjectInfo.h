#pragma once

#include "project/CalendarDate.h"
#include "project/FpsSetting.h"

#include <cstdint>
#include <string>

namespace vellumar
{
// What the user tells about the production. Start date and deadline mirror
// those of the schedule calendar.
struct ProjectInfo
{
    std::string projectName;
    std::string projectType;
    std::string director;
    std::string composer;
    FpsSetting fps;
    std::int32_t reels = 1;
    CalendarDate startDate;
    CalendarDate deadline;

    bool operator== (const ProjectInfo& other) const noexcept;
};
} // namespace vellumar
