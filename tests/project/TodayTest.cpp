#include "project/Today.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (Today, FollowsTheLocalClockUnlessFixed)
{
    // The clock is read on both sides of the call, so a day (or a year)
    // turning in between cannot fail the test.
    const auto dayOf = [] (const juce::Time& time) {
        return CalendarDate { time.getYear(), time.getMonth() + 1, time.getDayOfMonth() };
    };
    const auto before = dayOf (juce::Time::getCurrentTime());
    const auto date = today();
    const auto after = dayOf (juce::Time::getCurrentTime());
    EXPECT_TRUE (date == before || date == after) << formatIsoDate (date);

    {
        ScopedFixedToday fixed ({ 2026, 2, 28 });
        EXPECT_EQ (today(), (CalendarDate { 2026, 2, 28 }));
        {
            ScopedFixedToday inner ({ 2030, 1, 1 });
            EXPECT_EQ (today(), (CalendarDate { 2030, 1, 1 }));
        }
        EXPECT_EQ (today(), (CalendarDate { 2026, 2, 28 }));
    }
    EXPECT_TRUE (isValidDate (today()));
}
} // namespace
} // namespace vellumar
