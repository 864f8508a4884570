#include "project/Today.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (Today, FollowsTheLocalClockUnlessFixed)
{
    const auto before = juce::Time::getCurrentTime();
    const auto date = today();
    EXPECT_TRUE (isValidDate (date));
    EXPECT_EQ (date.year, before.getYear());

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
