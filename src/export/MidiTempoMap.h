#pragma once

#include "calculator/OperationResult.h"
#include "common/DragToDawPreferences.h"
#include "project/Cue.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// Ticks per quarter note of the files written here.
inline constexpr int midiTicksPerQuarterNote = 480;

// Whether the cue's musical structure can be written as a tempo map: code 0,
// or code 5 with one message naming the first problem. Besides the tempo and
// meter values, the structure must fit within the longest delta a MIDI file
// can hold. Drag sources ask this before a drag starts.
OperationResult validateMusicalStructureForMidi (const Cue& cue);

// The segment's length in ticks: its quarter notes (totalBeats, or else
// duration x tempo / 60) x 480, rounded half away from zero, never below 0.
// A double, so that lengths no MIDI file can hold stay visible (as huge or
// infinite values) rather than wrapping.
double segmentLengthTicks (const MusicalStructureSegment& segment);

// Writes the cue's structure as a format-0 Standard MIDI File: per segment a
// tempo, a time-signature and a marker event, each as the preferences ask.
// The file is written to a temporary sibling that replaces the destination
// only when complete. Code 5 for a structure validation refuses, code 7 when
// the file cannot be written; the cue is never changed.
OperationResult exportMidiTempoMap (const Cue& cue, const juce::File& destination,
                                    const DragToDawPreferences& preferences);
} // namespace vellumar
