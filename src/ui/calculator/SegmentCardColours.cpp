/*
 * Picks a segment card's gradient colours (top, bottom) and border, and its side-stripe colour,
 * from the row's state flags. Excluded takes precedence over chained, and chained over a
 * standalone cue. Each branch has its own highlighted and plain alphas.
 */
#include "ui/calculator/SegmentCardColours.h"

#include "theme/Palette.h"

namespace vellumar
{
namespace
{
// The alpha is a byte from 0 to 255, not a 0–1 float.
juce::Colour at (juce::Colour colour, juce::uint8 alpha)
{
    return colour.withAlpha (alpha);
}
} // namespace

SegmentCardColours segmentCardColours (bool excluded, bool chained, bool inGroup, bool highlighted)
{
    using namespace theme;

    if (excluded)
        return highlighted ? SegmentCardColours { at (warning.brighter (0.08f), 0xcc), at (warning, 0x61), at (warning, 0xbd) }
                           : SegmentCardColours { at (warning, 0x52), at (warning.darker (0.35f), 0x2e), at (warning, 0x7a) };

    if (chained)
    {
        // For a chained segment outside the selected group, highlighted is ignored, so the card
        // stays dim.
        if (! inGroup)
            return { at (accentDark, 0x52), at (accentMid, 0x2e), at (accent, 0x66) };

        return highlighted ? SegmentCardColours { at (accentDark, 0xd1), at (accentMid, 0x94), at (accent, 0xd1) }
                           : SegmentCardColours { at (accentDark, 0x6b), at (accentMid, 0x38), at (accent, 0x7a) };
    }

    return highlighted ? SegmentCardColours { at (violet, 0xd1), at (violetLight, 0x66), at (violetLight, 0xc7) }
                       : SegmentCardColours { at (violetDark, 0x75), at (violet, 0x38), at (violetLight, 0x75) };
}

juce::Colour segmentStripeColour (bool excluded, bool chained, bool highlighted)
{
    // Uses the same precedence as the card; inGroup is not consulted.
    const auto hue = excluded ? theme::warning : (chained ? theme::accent : theme::violetLight);
    // A highlighted stripe is drawn at 0.92 opacity, a plain one at 0.58.
    return hue.withAlpha (highlighted ? 0.92f : 0.58f);
}
} // namespace vellumar
