#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The page the guide overlay shows. The first two share their values with
// AppMode, so a screen mode names its own tab.
enum class GuideTab : juce::int32
{
    calculator = 0,
    project = 1,
    workflows = 2
};
} // namespace vellumar
