#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// The card of a segment row: warm when the segment is excluded from the
// timeline (its end lies before its start), green when chained, violet when
// it is a cue of its own; brighter when the row is highlighted. A chained
// segment outside the selected cue group shows one dim green, highlighted or
// not.
struct SegmentCardColours
{
    juce::Colour top, bottom, border;
};

SegmentCardColours segmentCardColours (bool excluded, bool chained, bool inGroup, bool highlighted);

// The thin stripe at the card's right edge, in the same three hues.
juce::Colour segmentStripeColour (bool excluded, bool chained, bool highlighted);
} // namespace vellumar
