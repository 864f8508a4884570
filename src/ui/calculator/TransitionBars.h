#pragma once

#include "calculator/SegmentData.h"

#include <cstdint>

namespace vellumar
{
// The bars at which a Cue Optimiser segment can switch from its original tempo
// to an engineered one, derived from the segment alone. They take any stored
// value: a tempo or a duration that is not finite counts as not positive, and
// a bar count too large for 32 bits saturates.

// The first and last bar after which the switch may happen.
struct TransitionRange
{
    std::int32_t first = 1;
    std::int32_t last = 1;

    bool operator== (const TransitionRange&) const = default;
};

// The cue's length in whole bars (halves away from zero), at least 2; 2 when
// the tempo or the effective duration is not positive.
std::int32_t transitionTotalBars (const SegmentData& segment);

// The bars i (1 to total - 1) whose engineered tempo for the rest of the cue
// lies within the rounded tolerance (0 to 15 BPM) of the tempo; (1, total - 1)
// when none does. The engineered tempo is monotone in i, so the range is found
// by bisection rather than by visiting every bar.
TransitionRange transitionBarRange (const SegmentData& segment);

// The tolerance in whole BPM as the slider and the range read it: rounded
// half away from zero and kept within 0 to 15 (0 when not finite).
std::int32_t toleranceSteps (double toleranceBpm) noexcept;

// The transition point as the screen shows it: the stored bar, or the middle
// bar ((total + 1) / 2) when none is stored (below 1), kept within the range.
std::int32_t transitionPointWithin (std::int32_t storedBars, std::int32_t totalBars, TransitionRange range) noexcept;

// The tolerance slider's edit: the rounded tolerance is stored and the
// transition point moved into the range that the new tolerance allows.
void applyToleranceChange (SegmentData& segment, double sliderValue);
} // namespace vellumar
