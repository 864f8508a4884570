#pragma once

namespace vellumar
{
// How wide the calendar draws a day. Stored as its number; the project
// screen's zoom combo ids 1, 2 and 3 stand for day, week and month.
enum class ScheduleZoom : int
{
    day = 0,
    week = 1,
    month = 2
};

// 76, 48 and 26 px for day, week and month; 44 for any other stored value.
float pixelsPerDay (ScheduleZoom zoom) noexcept;
} // namespace vellumar
