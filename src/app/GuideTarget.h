#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// One highlightable section of a screen, in the guide overlay's coordinates.
// Ids 1 to 16 are the Calculator's sections, 17 to 33 the Project's; 0 is none.
struct GuideTarget
{
    juce::int32 id = 0;
    juce::Rectangle<int> bounds;
};
} // namespace vellumar
