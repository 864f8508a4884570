#pragma once

#include "project/ProjectData.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace vellumar
{
// What the New Cue dialog proposes.

// The reel of the selected cue (the cue at selectedIndex), else of the last
// cue, else 1, kept within 1 and the project's reel count (at least 1).
std::int32_t defaultReelForNewCue (const ProjectData& project, int selectedIndex);

// One more than the largest cue number on the reel, where a number is read
// from its digits alone, wherever they stand ("1M2" reads 12, no digits 0):
// "1" for a reel without cues. Compared and counted as text, so that a number
// of any length is followed exactly.
juce::String suggestNextCueNumber (const ProjectData& project, std::int32_t reel);

// The most reels the dialog lists one by one.
inline constexpr std::int32_t maxListedReels = 999;

// The reels the dialog offers, ascending: 1 to the reel count (at least 1),
// but no more than maxListedReels of them, and then the default reel when it
// lies beyond those. A project file may claim two billion reels, and a list
// that long could not be built; a cue on a later reel is one REEL edit away.
std::vector<std::int32_t> newCueReelChoices (std::int32_t reelCount, std::int32_t defaultReel);
} // namespace vellumar
