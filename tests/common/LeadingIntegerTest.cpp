/*
 * Tests readLeadingInteger. Like atoi, it skips leading blanks and takes one optional sign and the
 * digits up to the first other character. It gives 0 when no digit follows. Past the 32-bit range
 * it clamps to 2147483647 or -2147483648 instead of wrapping.
 */
#include "common/LeadingInteger.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (LeadingInteger, ReadsAsAtoiDoesButSaturates)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        { "12", 12 },
        { "  \t7 ", 7 },
        { "+4", 4 },
        { "-3", -3 },
        { "4b", 4 },      // up to the first other character
        { "", 0 },
        { "abc", 0 },
        { "+-4", 0 },
        { "- 4", 0 },
        { "2147483647", 2147483647 },
        { "2147483648", 2147483647 },
        { "-2147483648", -2147483647 - 1 },
        { "-2147483649", -2147483647 - 1 },
        { "99999999999999999999999999", 2147483647 },
    };

    for (const auto& [text, value] : cases)
        EXPECT_EQ (readLeadingInteger (text), value) << '"' << text << '"';
}
} // namespace
} // namespace vellumar
