#include "ui/calculator/OpenInCalculator.h"

#include "calculator/CalculatorSession.h"

#include <cmath>

namespace vellumar
{
namespace
{
std::int32_t reelOf (const Cue& cue)
{
    return cue.reelNumber < 2 ? 1 : cue.reelNumber;
}
} // namespace

SegmentData segmentFromProjectCue (const Cue& cue)
{
    SegmentData segment (1);

    auto name = juce::String::fromUTF8 (cue.cueName.c_str()).trim();
    if (name.isEmpty())
        name = "R" + juce::String (reelOf (cue)) + " C" + juce::String::fromUTF8 (cue.cueNumber.c_str()).trim();

    const bool hasDuration = std::isfinite (cue.durationSeconds) && cue.durationSeconds > 0.0;

    segment.name = name;
    segment.cueName = name;
    segment.cueNumber = juce::String::fromUTF8 (cue.cueNumber.c_str());
    segment.sourceProjectCueId = juce::String::fromUTF8 (cue.id.text().c_str());
    segment.reelNumber = reelOf (cue);
    segment.hasReelNumber = true;
    segment.startTimecode = juce::String::fromUTF8 (cue.timecodeIn.c_str());
    segment.endTimecode = juce::String::fromUTF8 (cue.timecodeOut.c_str());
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
        segment.sourceProjectCueId = juce::String::fromUTF8 (cue.id.text().c_str());
        segment.cueName = juce::String::fromUTF8 (cue.cueName.c_str());
        segment.cueNumber = juce::String::fromUTF8 (cue.cueNumber.c_str());
        segment.reelNumber = reelOf (cue);
        segment.hasReelNumber = true;
    }
}

std::optional<std::vector<SegmentData>> segmentsFromProjectCue (const Cue& cue)
{
    std::vector<SegmentData> segments;

    if (cue.hasCalculatorSession() && ! readCalculatorSession (juce::String::fromUTF8 (cue.calculatorSession->c_str()), segments))
        return std::nullopt;

    if (segments.empty())
        segments.push_back (segmentFromProjectCue (cue));

    tieSegmentsToCue (segments, cue);
    return segments;
}
} // namespace vellumar
