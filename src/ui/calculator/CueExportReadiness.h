#pragma once

#include "calculator/SegmentData.h"

#include <vector>

namespace vellumar
{
// Whether the segment's picked interpretation (a Perfect Fit option or a Cue
// Optimiser strategy) makes a complete, playable tempo map: a plan marked
// export-ready and complete, with a finite positive length, and parts of at
// least one bar, a finite positive tempo, a meter of at least 1/1 and a finite
// positive length. A segment without a pick is never ready: raw calculator
// values are not handed to a DAW.
bool isExportReady (const SegmentData& segment);

// A cue group can be dragged when it has a segment and every one is ready.
bool isCueGroupExportReady (const std::vector<SegmentData>& group);
} // namespace vellumar
