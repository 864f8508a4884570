#pragma once

#include "project/Cue.h"
#include "project/ProjectData.h"

#include <cstdint>
#include <string>

namespace vellumar
{
// A fixed 100-cue production for the headless smoke test: six reels, 90
// scheduled cues (some in two blocks) on working days between 2026-07-01 and
// 2027-01-02, about 70 percent with a musical structure. Built from a seeded
// draw: every call gives an equal project, and nothing is read from the
// clock, the settings or the disk.
ProjectData buildStressTestProject();

// Rules of the generated cues, by 0-based cue index v.
bool isStressCueCompleted (std::int32_t v) noexcept;      // v mod 7 or v mod 11 is 0
CueDifficulty stressCueDifficulty (std::int32_t v) noexcept; // v mod 3
std::string stressCueNotes (std::int32_t v);               // one of eight notes, by v mod 8

// hh:mm:ss:ff at 24 frames per second with the hours counted from 1, frames
// rounded half away from zero (0 s gives "01:00:00:00").
std::string stressTimecode (double seconds);

// One 4/4, 5/8 or 7/8 section over the whole cue at a tempo from the cue index.
MusicalStructure buildSyntheticStructure (const Cue& cue, std::int32_t v);
} // namespace vellumar
