/*
 * Scans the arguments for the exact smoke-test switch and stops at the first match.
 */
#include "app/CommandLineSwitch.h"

namespace vellumar
{
bool hasStressExportSmokeSwitch (const juce::StringArray& arguments)
{
    for (const auto& argument : arguments)
        if (argument == stressExportSmokeSwitch)
            return true;

    return false;
}
} // namespace vellumar
