#pragma once

#include "calculator/SegmentData.h"
#include "project/Cue.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// One marker text per structure segment of the cue, in order. The names come
// from the calculator session the cue was made from, so that a tempo map
// dragged into another application labels its sections as the calculator
// did; segments the session does not cover fall back to their own names.
juce::StringArray buildMidiMarkerNames (const Cue& cue);

// The marker text of the calculator segment at `index` (from 0). In a chained
// session a segment keeps a distinctive name of its own; one named like the
// cue, or only numbered, is labelled by the cue name and its position.
juce::String midiMarkerBaseName (const Cue& cue, const SegmentData& segment, int index, bool chained);

// "Segment" followed by white space and a decimal number only, letter case
// ignored: "Segment 12", "segment 3"; not "Segment", "Segment 1a", "Intro".
bool isGenericSegmentName (const juce::String& text);

// The marker of part `partIndex` (from 0) of a segment split into parts:
// base, " - " and A to Z, then 27, 28, ... beyond the alphabet.
juce::String partMarkerName (const juce::String& base, int partIndex);

// The marker of a structure segment without a session segment of its own.
juce::String fallbackMarkerName (const Cue& cue, std::size_t segmentIndex);
} // namespace vellumar
