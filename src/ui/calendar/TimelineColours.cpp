/*
 * Picks timeline colours: a cue's status colour, and a block card's top, bottom and border colours
 * scaled by the block's opacity.
 */
#include "ui/calendar/TimelineColours.h"

#include "theme/Palette.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
juce::Colour withAlphaFraction (juce::Colour colour, double fraction)
{
    // Clamped to 0..1 first; for example, 0.5 gives 127.5, which rounds to 128.
    const auto byte = std::lround (std::clamp (fraction, 0.0, 1.0) * 255.0);
    return colour.withAlpha ((juce::uint8) byte);
}

juce::Colour cueStatusColour (const Cue& cue)
{
    // Completion overrides any difficulty.
    if (cue.isCompleted())
        return juce::Colour (0xff3f9b5f);

    switch (cue.difficulty)
    {
        case CueDifficulty::difficult: return juce::Colour (0xffd78732);
        case CueDifficulty::complex: return juce::Colour (0xffc5443f);
        case CueDifficulty::standard: break;
    }

    // Standard difficulty and any unlisted value end here.
    return juce::Colour (0xffd8c047);
}

BlockCardColours blockCardColours (juce::Colour cueColour, double opacity, bool cueSelected)
{
    // Each colour scales the opacity by its own factor; for example, 0.58 x 0.92 x 255 rounds to a
    // top alpha of 136.
    return { withAlphaFraction (cueColour.brighter (0.08f), opacity * 0.92),
             withAlphaFraction (cueColour.darker (0.2f), opacity * 0.88),
             cueSelected ? withAlphaFraction (theme::blue, opacity * 0.95)
                         : withAlphaFraction (cueColour.brighter (0.3f), opacity * 0.74) };
}

double blockOpacity (int blockIndex)
{
    return blockIndex == 0 ? 1.0 : 0.58;
}
} // namespace vellumar
