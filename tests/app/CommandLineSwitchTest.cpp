/*
 * Runs hasStressExportSmokeSwitch over a table of argument lists. The switch counts in any
 * position, but only as an exact, case-sensitive whole argument, so prefixes, suffixes, attached
 * values, leading spaces, case changes and a single dash are all refused.
 */
#include "app/CommandLineSwitch.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
struct SwitchCase
{
    const char* name;
    juce::StringArray arguments;
    bool runsSmokeTest;
};

// Prints only the case's label, so a failure names the argument list without dumping the whole
// StringArray.
void PrintTo (const SwitchCase& c, std::ostream* os)
{
    *os << c.name;
}

class StressExportSmokeSwitchTest : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P (StressExportSmokeSwitchTest, MatchesOnlyTheWholeArgumentInItsOwnCase)
{
    EXPECT_EQ (hasStressExportSmokeSwitch (GetParam().arguments), GetParam().runsSmokeTest);
}

// Each value becomes its own test instance, including an empty argument list, which must report no
// switch.
INSTANTIATE_TEST_SUITE_P (
    Arguments,
    StressExportSmokeSwitchTest,
    ::testing::Values (
        SwitchCase { "alone", { "--vellumar2-stress-export-smoke" }, true },
        SwitchCase { "first", { "--vellumar2-stress-export-smoke", "-v", "x" }, true },
        SwitchCase { "middle", { "a", "--vellumar2-stress-export-smoke", "b" }, true },
        SwitchCase { "last", { "project.vellumar", "--vellumar2-stress-export-smoke" }, true },
        SwitchCase { "none", juce::StringArray(), false },
        SwitchCase { "other", { "--help" }, false },
        SwitchCase { "capitalised", { "--Vellumar2-Stress-Export-Smoke" }, false },
        SwitchCase { "upper case", { "--VELLUMAR2-STRESS-EXPORT-SMOKE" }, false },
        SwitchCase { "longer", { "--vellumar2-stress-export-smoke-now" }, false },
        SwitchCase { "prefixed", { "x--vellumar2-stress-export-smoke" }, false },
        SwitchCase { "with value", { "--vellumar2-stress-export-smoke=1" }, false },
        SwitchCase { "with space", { " --vellumar2-stress-export-smoke" }, false },
        SwitchCase { "single dash", { "-vellumar2-stress-export-smoke" }, false }));
} // namespace
} // namespace vellumar
