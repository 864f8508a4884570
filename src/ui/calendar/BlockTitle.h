#pragma once

#include "project/Cue.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// The eighth-note sign that marks a cue with a musical structure.
inline constexpr juce::juce_wchar eighthNoteSign = 0x266a;

// "95.5s": the duration in seconds with one decimal.
juce::String formatSecondsShort (double seconds);

// The text on a block `width` px wide: the cue's code, then the eighth-note
// sign when the cue has a musical structure and the block is at least 130 px
// wide, the cue name, and from 150 px the duration; joined by two spaces.
juce::String formatBlockTitle (const Cue& cue, int width);
} // namespace vellumar
