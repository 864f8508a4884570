#pragma once

#include "project/CalendarDate.h"
#include "project/Cue.h"
#include "project/FpsSetting.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// The small texts of the Project screen and what its fields read back.

// "Completed" for 1, "In Progress" for anything else.
juce::String statusLabel (int status);

// The status and difficulty combo boxes' item numbers: status 1 completed,
// anything else in progress; difficulty 1 difficult, 2 complex, anything else
// standard.
CueStatus cueStatusFromInt (int status);
CueDifficulty cueDifficultyFromInt (int difficulty);

// The frame-rate row with exactly that label, else the "24" row.
FpsSetting fpsSettingForLabel (const juce::String& label);

// The REELS field's count: white space around it, a sign, then the digits up
// to the first other character ("3a" is 3); no digits, or a number beyond the
// integer range, give 0, which no project accepts as a count.
int parseReelCount (const juce::String& text);

// The reel that CUE DETAILS' REEL field gives the cue: a blank field keeps
// the current reel; otherwise the leading integer (a sign, then the digits up
// to the first other character; none read 0, a number past the integer range
// reads as the nearest end of it), at least 1: "abc" and "-3" give 1, "4b" 4.
std::int32_t cueReelFromText (const juce::String& text, std::int32_t currentReel);
} // namespace vellumar
