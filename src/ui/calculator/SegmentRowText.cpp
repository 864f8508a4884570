/*
 * Builds a segment card's texts. The title falls back from the trimmed cue name to the segment's
 * name, the cue line joins the number and the reel, and the start and duration come from the
 * segment's effective values.
 */
#include "ui/calculator/SegmentRowText.h"

#include "calculator/NumberText.h"

#include <algorithm>

namespace vellumar
{
SegmentRowTexts segmentRowTexts (const SegmentData& segment)
{
    SegmentRowTexts texts;

    const auto cueName = segment.cueName.trim();
    texts.title = cueName.isNotEmpty() ? cueName : segment.name;

    juce::StringArray parts;
    if (const auto number = segment.cueNumber.trim(); number.isNotEmpty())
        parts.add (number);
    if (segment.hasReelNumber)
        parts.add ("R" + juce::String (std::max (segment.reelNumber, 1)));
    texts.cue = parts.isEmpty() ? juce::String ("Cue name and number not set") : parts.joinIntoString ("  ");

    if (! segment.isDurationMode)
        texts.start = segment.effectiveStartTimecode;

    texts.duration = formatSeconds (segment.effectiveDurationSeconds);
    return texts;
}
} // namespace vellumar
