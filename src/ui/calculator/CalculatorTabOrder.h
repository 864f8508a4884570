#pragma once

#include "calculator/SegmentData.h"

#include <vector>

namespace vellumar
{
// The controls of the Calculator screen that Tab stops at.
enum class CalculatorControl
{
    timecodeInput,
    durationInput,
    tapTempoInput,
    startTimecode,
    endTimecode,
    duration,
    frameRate,
    calculationMode, // index: the CalcMode's button
    meterNumerator,
    meterDenominator,
    tempo,
    bars,
    tolerance,
    transitionPoint,     // the "Transition Point" card's slider
    transitionDirection, // and its direction toggle
    resultPick, // index: the pick, in the result's card order
    clearAll,
    copyResult,
    exportCsv,
    musicalMode,
    segmentList,
    addSegment,
    removeSegment,
    editCue,
    sendToProject,
    calculatorScreen,
    projectScreen,
    guide,
    midiInput
};

struct CalculatorTabStop
{
    CalculatorControl control;
    int index = 0;

    bool operator== (const CalculatorTabStop&) const = default;
};

// The Calculator's Tab order for the selected segment, in reading order: the
// input-mode buttons; the time fields that take input (START and END in
// timecode input, DURATION in plain duration input) and FPS; the calculation
// modes the segment can take; the time signature, TEMPO and BARS where the
// mode takes them, and the tolerance in Cue Optimiser; the transition
// point's slider and direction when the result shows that card; the result's
// select buttons; the bottom row; then the segment list with its commands,
// and the header (the MIDI input only while tapping). Controls that take no
// input for the segment are left out.
std::vector<CalculatorTabStop> calculatorTabOrder (const SegmentData& selected,
                                                   int segmentCount,
                                                   int resultPickCount,
                                                   bool resultHasTransitionCard);
} // namespace vellumar
