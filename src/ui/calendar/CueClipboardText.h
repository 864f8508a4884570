#pragma once

#include "calculator/SegmentData.h"
#include "project/Cue.h"
#include "project/MusicalStructure.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <vector>

namespace vellumar
{
// The two texts that the cue menu copies to the clipboard, "\n" line ends.

// "Timecode In: ...", "Timecode Out: ..." and "Duration: 12.500 s", as the
// cue stores them, without a final line end.
juce::String formatCueTimecodesText (const Cue& cue);

// The cue's code and name, its timecodes, and then either "No musical
// structure." or the structure's timecodes and one section per segment:
// grouped as the cue's calculator session groups them, or else by the
// segments' names. `framesPerSecond` is the project's rate, for the frames
// left over in each segment's length.
juce::String formatMusicalStructureText (const Cue& cue, double framesPerSecond);

// Appends one segment's timecodes, its musical length, tempo and meter, and
// its quarter notes; the block ends with a line end.
void formatStructureSegmentText (juce::String& text, const MusicalStructureSegment& segment, double framesPerSecond);

// Appends the sections built from the cue's calculator session: each session
// segment takes as many structure segments as its tempo plan has parts. False,
// with nothing appended, when the cue has no readable session with segments.
bool appendSessionStructureText (juce::String& text, const Cue& cue, const MusicalStructure& structure,
                                 double framesPerSecond);

// The parts of the segment's tempo plan, at least 1.
int planPartCount (const SegmentData& segment);

// "Cue Optimiser - <recommendation or strategy>", "Perfect Fit - <option>" or
// "Raw Calculator", by what the segment has picked.
juce::String formatInterpretationName (const SegmentData& segment);

// "Transition Point" when the run's names hold "Original Tempo" and
// "Engineered Tempo", else "Clean Tail Bar" when one holds "Tail", else
// "Cue Optimiser". The run is segments[first] to segments[first + count - 1],
// cut at the end of the list.
juce::String describeOptimisedParts (const std::vector<MusicalStructureSegment>& segments, std::size_t first, std::size_t count);

// "Part A" to "Part Z" for 0 to 25, then "Part 27", "Part 28", ...
juce::String formatPartLabel (int index);

// The number in a name such as "Segment 3" (the word in any letter case),
// else -1; also -1 for a number too large for an int.
int segmentNumberFromName (const MusicalStructureSegment& segment);
} // namespace vellumar
