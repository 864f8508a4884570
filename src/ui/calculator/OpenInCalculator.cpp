/*
 * Turns a project cue into the Calculator's segments. segmentsFromProjectCue reads the cue's saved
 * session when it has one, falls back to a single segment built from the cue's own fields, and
 * then stamps every segment with the cue's identity through tieSegmentsToCue.
 */
#include "ui/calculator/OpenInCalculator.h"

#include "calculator/CalculatorSession.h"
#include "common/Utf8Text.h"

#include <cmath>

namespace vellumar
{
namespace
{
std::int32_t reelOf (const Cue& cue)
{
    // Reel numbers below 2, including 0 and negatives, read as reel 1; a 3 stays 3.
    return cue.reelNumber < 2 ? 1 : cue.reelNumber;
}
} // namespace

SegmentData segmentFromProjectCue (const Cue& cue)
{
    SegmentData segment (1);

    auto name = toJuceString (cue.cueName).trim();
    if (name.isEmpty())
        name = "R" + juce::String (reelOf (cue)) + " C" + toJuceString (cue.cueNumber).trim();

    // NaN, infinite, zero or negative durations count as none, leaving 0 seconds and the segment
    // out of duration mode.
    const bool hasDuration = std::isfinite (cue.durationSeconds) && cue.durationSeconds > 0.0;

    segment.name = name;
    segment.cueName = name;
    segment.cueNumber = toJuceString (cue.cueNumber);
    segment.sourceProjectCueId = toJuceString (cue.id.text());
    segment.reelNumber = reelOf (cue);
    segment.hasReelNumber = true;
    segment.startTimecode = toJuceString (cue.timecodeIn);
    segment.endTimecode = toJuceString (cue.timecodeOut);
    segment.durationSeconds = hasDuration ? cue.durationSeconds : 0.0;
    segment.isDurationMode = hasDuration;
    segment.isTapTempoMode = false;
    segment.isChained = false;
    segment.effectiveStartTimecode = segment.startTimecode;
    segment.effectiveEndTimecode = segment.endTimecode;
    segment.effectiveDurationSeconds = segment.durationSeconds;
    return segment;
}

void tieSegmentsToCue (std::vector<SegmentData>& segments, const Cue& cue)
{
    for (auto& segment : segments)
    {
        segment.sourceProjectCueId = toJuceString (cue.id.text());
        // The raw cue name replaces cueName here, so even a segment from segmentFromProjectCue
        // ends with the untrimmed name, while its name field keeps the trimmed or made-up one.
        segment.cueName = toJuceString (cue.cueName);
        segment.cueNumber = toJuceString (cue.cueNumber);
        segment.reelNumber = reelOf (cue);
        segment.hasReelNumber = true;
    }
}

std::optional<std::vector<SegmentData>> segmentsFromProjectCue (const Cue& cue)
{
    std::vector<SegmentData> segments;

    if (cue.hasCalculatorSession() && ! readCalculatorSession (toJuceString (*cue.calculatorSession), segments))
        return std::nullopt;

    // A session that reads without error but yields no segments still opens as one segment built
    // from the cue.
    if (segments.empty())
        segments.push_back (segmentFromProjectCue (cue));

    tieSegmentsToCue (segments, cue);
    return segments;
}
} // namespace vellumar
