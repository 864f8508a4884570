#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// Runs the headless stress-export smoke test instead of opening the window.
inline constexpr const char* stressExportSmokeSwitch = "--vellumar2-stress-export-smoke";

// True when one of the arguments is the switch exactly: same letter case, the
// whole argument, anywhere in the list.
bool hasStressExportSmokeSwitch (const juce::StringArray& arguments);
} // namespace vellumar
