#pragma once

#include "calculator/SegmentData.h"

namespace vellumar
{
// Which input panel controls take input for the selected segment, by its
// input mode and calculation mode. The frame rate and the time signature are
// always open; the hidden transition controls never are.
struct CalculatorEnablement
{
    bool timecodes = false; // start and end timecode fields and captions
    bool duration = false;  // duration field and caption
    bool tempo = false;     // tempo field, arrows and caption
    bool bars = false;      // bars field, arrows and caption
    bool tolerance = false; // tolerance slider, caption and hint
    bool tapLabels = false; // the tap and MIDI tap status lines
    bool midiInput = false; // the MIDI input box
    bool midiLearn = false; // the Learn button

    bool operator== (const CalculatorEnablement&) const = default;
};

// Timecodes in timecode input outside Time Length; the duration in plain
// duration input; the tempo unless the mode computes it; the bars only where
// the mode takes them (Tempo, Time Length); the tolerance in Cue Optimiser;
// the tap controls in tap input, Learn only with a MIDI input open.
CalculatorEnablement calculatorEnablement (const SegmentData& segment, bool midiInputOpen) noexcept;
} // namespace vellumar
