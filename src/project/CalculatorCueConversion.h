#pragma once

#include "calculator/OperationResult.h"
#include "calculator/SegmentData.h"
#include "calculator/SegmentTempoPlan.h"
#include "project/Cue.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vellumar
{
// The cue made from a calculator cue group, or why none could be made (then
// code 5 with a message, no details, and a default cue).
struct CueConversionResult
{
    OperationResult result;
    Cue cue;
};

// One project cue from a cue group (the chained segments, or the selected one,
// in timeline order): its musical structure from every segment's tempo plan
// and the group's calculator session. Reads only the segments.
CueConversionResult makeCueFromCalculatorSegments (const std::vector<SegmentData>& segments);

// "cue-segment-<id>": a provisional identifier that Send To Project replaces.
CueId makeCalculatorCueId (const SegmentData& segment);

// The segment's cue name trimmed, or its name trimmed when that is empty.
juce::String calculatorCueName (const SegmentData& segment);

// UTF-8 of the text with white space trimmed at both ends.
std::string toTrimmedStdString (const juce::String& text);

// One structure section from a plan part. Values are kept non-negative and
// meters at least 1; a value that is not finite counts as 0, so no section
// ever holds NaN or an infinity.
MusicalStructureSegment makeStructureSegment (const TempoPlanPart& part, std::int32_t segmentIndex,
                                              const juce::String& name, const juce::String& start,
                                              const juce::String& end);

// The structure of a cue group: every plan part of every segment, each
// segment's parts timed from that segment's own effective start.
MusicalStructure buildMusicalStructure (const std::vector<SegmentData>& segments);
} // namespace vellumar
