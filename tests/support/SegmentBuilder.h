#pragma once

#include "calculator/SegmentData.h"

namespace vellumar::test
{
// What a calculation test sets on a segment; the rest keeps SegmentData's
// defaults. Written in this order or by name:
// buildSegment ({ CalcMode::tempo, 10.0, 0.0, 6, 8 }) or
// buildSegment ({ .mode = CalcMode::cueOptimiser, .seconds = 7.0, .tempo = 120.0, .toleranceBpm = 15.0 }).
struct SegmentSetup
{
    CalcMode mode = CalcMode::barsBeats;
    double seconds = 10.0; // the effective duration, which is what the engine reads
    double tempo = 120.0;
    int numerator = 4;
    int denominator = 4;
    int bars = 8;
    const char* fps = "24";
    double toleranceBpm = 3.0;
};

inline SegmentData buildSegment (const SegmentSetup& setup)
{
    SegmentData segment;
    segment.mode = setup.mode;
    segment.effectiveDurationSeconds = setup.seconds;
    segment.tempo = setup.tempo;
    segment.meterNumerator = setup.numerator;
    segment.meterDenominator = setup.denominator;
    segment.bars = setup.bars;
    segment.fpsLabel = setup.fps;
    segment.cueOptimiserToleranceBpm = setup.toleranceBpm;
    return segment;
}
} // namespace vellumar::test
