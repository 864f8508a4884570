#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// Where the segment list's children go for its size, in its own pixels: the
// title, the list of cards, and a bottom block of 170 px (less when the height
// runs out) with the timeline total, the four command buttons, DRAG TO DAW and
// its "i" badge over the button's top right corner.
struct SegmentListLayout
{
    juce::Rectangle<int> title, list;
    juce::Rectangle<int> totalCaption, totalTimecode, totalSeconds;
    juce::Rectangle<int> addSegment, removeSegment, editCue, sendToProject;
    juce::Rectangle<int> dragToDaw, dragInfo;
};

SegmentListLayout computeSegmentListLayout (int width, int height);
} // namespace vellumar
