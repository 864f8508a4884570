#pragma once

#include "calculator/SegmentData.h"

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// The header's TARGET DURATION read-out of the selected segment.

// In timecode input, whether the end timecode lies before the start at the
// segment's frame rate; never in duration input.
bool isTimecodeRangeReversed (const SegmentData& segment);

// The effective duration with three decimals and " s".
juce::String targetDurationText (const SegmentData& segment);

// Amber while the timecodes run backwards, else the primary text colour.
juce::Colour targetDurationColour (const SegmentData& segment);
} // namespace vellumar
