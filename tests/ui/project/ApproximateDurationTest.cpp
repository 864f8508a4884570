/*
 * Checks parseApproximateDuration, which reads a duration typed as plain seconds or as two or
 * three colon-separated parts and reports ok with the seconds. An optional trailing s in either
 * case and spaces around each part are accepted, and decimals only without colons. Zero, signs,
 * commas, exponents, empty parts and any value above 2^31 - 1 seconds are refused, however the
 * value is written.
 */
#include "ui/project/ApproximateDuration.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (ApproximateDuration, AcceptedTexts)
{
    // 1:02:03 is 3600 + 120 + 3 = 3723 seconds. The largest value in each form: 35791394 × 60 + 7
    // and 596523 × 3600 + 14 × 60 + 7 both equal 2147483647; leading zeros do not count towards
    // any limit.
    const std::pair<const char*, double> cases[] = {
        { "1:30", 90.0 },
        { "90", 90.0 },
        { "90s", 90.0 },
        { "  90 S  ", 90.0 },
        { "1.5", 1.5 },
        { ".5", 0.5 },
        { "1:02:03", 3723.0 },
        { "1:75", 135.0 },      // a part after a colon may pass 59
        { "0:01", 1.0 },
        { " 1 : 30 s", 90.0 },  // each part is trimmed
        { "1:30S", 90.0 },
        // The longest duration, in both forms: 2^31 - 1 seconds.
        { "2147483647", 2147483647.0 },
        { "35791394:07", 2147483647.0 },
        { "596523:14:07", 2147483647.0 },
        { "00000000000000000000000000000000001:30", 90.0 },
    };

    // Exact comparison of doubles holds here, since every expected value is exactly representable.
    for (const auto& [text, seconds] : cases)
    {
        const auto parsed = parseApproximateDuration (text);
        EXPECT_TRUE (parsed.ok) << '"' << text << '"';
        EXPECT_EQ (parsed.seconds, seconds) << '"' << text << '"';
    }
}

TEST (ApproximateDuration, RefusedTexts)
{
    // Each refused text is one past a limit or breaks a rule of the format; the 1 followed by
    // hundreds of zeros must be refused rather than read as a wrapped, small number.
    for (const auto* text : { "", "   ", "s", "0", "0.0", "0:00", "0:00:00", "1:", ":30", "1:30.5", "1:2:3:4", "2h", "abc",
                              "-5", "1,5", "1.2.3", ".", "1e5", "1::30", "90ss",
                              // Past the integer range of seconds: refused, never wrapped round to a small duration.
                              "2147483648", "35791394:08", "596523:14:08", "99999999999999999999:00",
                              "71582788:00:00", "1:99999999999999999999999999999999",
                              "1" "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
                              "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
                              "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
                              "00000000000000000000000000000000000000000000000000000000000000000000000000000000" })
    {
        const auto parsed = parseApproximateDuration (text);
        EXPECT_FALSE (parsed.ok) << '"' << text << '"';
    }
}
} // namespace
} // namespace vellumar
