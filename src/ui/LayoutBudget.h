#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>

namespace vellumar
{
// Lengths handed out one after another from a fixed amount, each limited to
// what is left, so that a small window squeezes the last parts first and no
// part reaches past the amount.
struct LayoutBudget
{
    int left = 0;

    int take (int wanted)
    {
        const auto given = std::clamp (wanted, 0, std::max (0, left));
        left -= given;
        return given;
    }
};

// A negative size (a window too small for the part) becomes an empty rectangle.
inline juce::Rectangle<int> layoutBox (int x, int y, int w, int h)
{
    return { x, y, std::max (0, w), std::max (0, h) };
}
} // namespace vellumar
