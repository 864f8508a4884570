#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The screen the main component shows; the guide overlay is told the same value.
enum class AppMode : juce::int32
{
    calculator = 0,
    project = 1
};
} // namespace vellumar
