/*
 * Builds short label texts for the calendar: a weekday abbreviation, a note on hidden invalid
 * assignments, and the date range the timeline view shows.
 */
#include "ui/calendar/CalendarText.h"

#include "project/DisplayDate.h"
#include "project/WorkingDayRuns.h"
#include "ui/calendar/CalendarGeometry.h"

namespace vellumar
{
juce::String weekdayShortName (const CalendarDate& date)
{
    static const char* const mondayFirst[] = { "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat.", "Sun." };
    // The table is Monday first, so an index of 0 from weekdayIndex gives "Mon." and 6 gives
    // "Sun.".
    return mondayFirst[weekdayIndex (date)];
}

juce::String describeHiddenAssignments (int count)
{
    if (count <= 0)
        return {};

    return juce::String (count) + " invalid assignment(s) hidden";
}

juce::String describeVisibleRange (const std::vector<CalendarDate>& days, int viewX, int viewWidth, float pixelsPerDay)
{
    if (days.empty() || pixelsPerDay <= 0.0f)
        return "No schedule range";

    // The first and last indices from visibleDays pick the two dates.
    const auto shown = visibleDays (viewX, viewWidth, pixelsPerDay, (int) days.size());
    return formatDisplayDate (days[(size_t) shown.first]) + " - " + formatDisplayDate (days[(size_t) shown.last]);
}
} // namespace vellumar
