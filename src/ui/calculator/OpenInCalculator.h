#pragma once

#include "calculator/SegmentData.h"
#include "project/Cue.h"

#include <optional>
#include <vector>

namespace vellumar
{
// Open in Calculator: a project cue back into the Calculator's segments.

// One segment from the cue's own fields, for a cue without a saved session:
// the cue's timecodes, its duration entered as a duration when it has one,
// and a name of its own ("R1 C1M2" for a cue without one).
SegmentData segmentFromProjectCue (const Cue& cue);

// Ties each segment to the cue: its id as the source, its name, number and
// reel (1 when below 2), with the reel marked as given.
void tieSegmentsToCue (std::vector<SegmentData>& segments, const Cue& cue);

// The segments the cue opens as, tied to it: its saved session's, or the one
// segmentFromProjectCue makes when it has no session text. None when a saved
// session cannot be read.
std::optional<std::vector<SegmentData>> segmentsFromProjectCue (const Cue& cue);
} // namespace vellumar
