#pragma once

#include "calculator/SegmentData.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// What a segment's card in the segment list says, line by line.
struct SegmentRowTexts
{
    juce::String title;    // the cue name trimmed, or the segment's name
    juce::String cue;      // "1M3  R2", or "Cue name and number not set"
    juce::String start;    // the effective start timecode; empty in duration input
    juce::String duration; // the effective duration, "12.500 s"
};

// The cue line joins the trimmed cue number and "R" + the reel (at least 1,
// only when the segment has a reel) with two spaces.
SegmentRowTexts segmentRowTexts (const SegmentData& segment);
} // namespace vellumar
