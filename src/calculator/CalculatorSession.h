#pragma once

#include "calculator/CueOptimiserRegion.h"
#include "calculator/CueOptimiserStrategy.h"
#include "calculator/PerfectFitOption.h"
#include "calculator/SegmentData.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace vellumar
{
// The ranges that values read from a session are kept within, so that a
// damaged or hostile text cannot hand the engine infinities or sizes that
// drive unbounded work. A number outside its range takes the nearest end, a
// non-finite number reads as 0 and a timecode later than maxSeconds (at the
// segment's frame rate) as the empty text.
namespace sessionLimits
{
// A segment's own tempo, the input of every calculation.
inline constexpr double maxTempoBpm = 1000.0;
// Tempos stored in a picked option, strategy or region: results of the
// engine, which reach beyond any typed tempo for very short cues.
inline constexpr double maxResultTempoBpm = 1.0e9;
// Durations, times and timecodes: 100 hours (timecode text 100:00:00:00).
inline constexpr double maxSeconds = 360000.0;
// Bar counts, transition bars, reel numbers and region numbers.
inline constexpr std::int32_t maxCount = 100000000;
inline constexpr std::int32_t maxMeterNumerator = 1000;
inline constexpr std::int32_t maxMeterDenominator = 64;
// The Cue Optimiser works within 0 to 15 BPM of the segment's tempo.
inline constexpr double maxToleranceBpm = 15.0;
// Larger session texts, or more segments, are refused rather than read: a
// cue's session holds one segment group, and a text of millions of empty
// objects would exhaust memory.
inline constexpr int maxTextBytes = 8 * 1024 * 1024;
inline constexpr int maxSegments = 10000;
} // namespace sessionLimits

// The session document: "format", "formatVersion" and the "segments" array,
// indented with CR LF line ends.
juce::String writeCalculatorSession (const std::vector<SegmentData>& segments);

// True when the text is a session document holding at least one segment;
// `segments` is then replaced by the segments read. On false it is left
// untouched. Never throws, whatever the text.
bool readCalculatorSession (const juce::String& text, std::vector<SegmentData>& segments);

// Record <-> object var. The readers take a missing key as 0, the empty text
// or false (not the record's default) and keep every value within the
// ranges above.
juce::var segmentDataToVar (const SegmentData& segment);
SegmentData segmentDataFromVar (const juce::var& value);

juce::var perfectFitOptionToVar (const PerfectFitOption& option);
PerfectFitOption perfectFitOptionFromVar (const juce::var& value);

juce::var cueOptimiserStrategyToVar (const CueOptimiserStrategy& strategy);
CueOptimiserStrategy cueOptimiserStrategyFromVar (const juce::var& value);

juce::var cueOptimiserRegionToVar (const CueOptimiserRegion& region);
CueOptimiserRegion cueOptimiserRegionFromVar (const juce::var& value);
} // namespace vellumar
