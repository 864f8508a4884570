/*
 * Derives each flag from the segment's duration and tap flags and its mode; only Learn also
 * depends on whether a MIDI input is open.
 */
#include "ui/calculator/CalculatorEnablement.h"

namespace vellumar
{
CalculatorEnablement calculatorEnablement (const SegmentData& segment, bool midiInputOpen) noexcept
{
    const auto d = segment.isDurationMode;
    const auto t = segment.isTapTempoMode;
    const auto m = segment.mode;

    CalculatorEnablement e;
    // Tap input sets both flags, so neither time field opens while tapping.
    e.timecodes = ! d && m != CalcMode::duration;
    e.duration = d && ! t;
    e.tempo = m != CalcMode::tempo;
    e.bars = m == CalcMode::tempo || m == CalcMode::duration;
    e.tolerance = m == CalcMode::cueOptimiser;
    e.tapLabels = t;
    e.midiInput = t;
    e.midiLearn = t && midiInputOpen;
    return e;
}
} // namespace vellumar
