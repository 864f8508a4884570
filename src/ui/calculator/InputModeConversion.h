#pragma once

#include "calculator/CalcMode.h"
#include "calculator/SegmentData.h"

namespace vellumar
{
// How a segment's length is entered: as start and end timecodes, as a
// duration in seconds, or by tapping.
enum class InputMode
{
    timecode,
    duration,
    tapTempo
};

InputMode inputModeOf (const SegmentData& segment) noexcept;

// The Timecode and Duration buttons: the segment switches its input while
// keeping its place on the timeline. Both timecodes are rewritten from the
// effective ones at the segment's frame rate, the duration becomes their
// distance (0 when the end does not lie after the start), and a segment that
// now takes a duration cannot compute one: Time Length turns to Bars / Beats.
void applyInputMode (SegmentData& segment, bool durationInput);

// The Tap Tempo button on a segment not yet tapped: duration and tap input,
// the end on the start and no duration until the taps give one.
void applyTapTempoInput (SegmentData& segment);

// The mode selector's choice. A segment in duration input keeps its mode when
// Time Length is asked for, since its duration is what the user gives.
void applyModeChoice (SegmentData& segment, CalcMode mode) noexcept;
} // namespace vellumar
