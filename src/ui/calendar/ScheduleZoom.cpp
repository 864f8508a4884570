/*
 * Turns a stored zoom level into the width in pixels that the calendar draws for a day.
 */
#include "ui/calendar/ScheduleZoom.h"

namespace vellumar
{
float pixelsPerDay (ScheduleZoom zoom) noexcept
{
    switch (zoom)
    {
        case ScheduleZoom::day: return 76.0f;
        case ScheduleZoom::week: return 48.0f;
        case ScheduleZoom::month: return 26.0f;
    }

    // Reached for a stored value outside the enum.
    return 44.0f;
}
} // namespace vellumar
