#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The framework reports one notch of a mouse wheel as a vertical delta of
// 50/256 on X11 and of 60/256 on Windows (half the system's 120 units, over
// 256); smooth-scrolling devices send fractions of it.
#if JUCE_WINDOWS
inline constexpr float wheelDeltaPerNotch = 60.0f / 256.0f;
#else
inline constexpr float wheelDeltaPerNotch = 50.0f / 256.0f;
#endif

// How many notches a wheel delta stands for: 1 for one notch up, -1 for one down.
inline constexpr float wheelNotches (float deltaY)
{
    return deltaY / wheelDeltaPerNotch;
}
} // namespace vellumar
