/*
 * Converts calculator segments, each with its optional picked Perfect Fit option and Cue Optimiser
 * strategy (itself holding regions), to and from JSON object vars, and wraps the segment list in a
 * tagged, versioned session document. The writers copy every field under a fixed key; the readers
 * go through small helpers that read one key each and clamp it to the sessionLimits ranges, then
 * blank any timecode past the time limit at the segment's own frame rate. readCalculatorSession
 * checks text size, parsing, format tag, version and segment count before it builds anything, and
 * only then replaces the caller's list.
 */
#include "calculator/CalculatorSession.h"

#include "calculator/CalcModeText.h"
#include "calculator/FrameRate.h"
#include "calculator/Timecode.h"
#include "common/JsonHelpers.h"
#include "common/JsonReader.h"
#include "common/JsonText.h"

#include <algorithm>

namespace vellumar
{
namespace
{
// A document whose "format" text differs from this tag is refused when read.
const juce::String sessionFormat { "com.orsolin.vellumar.calculatorSession" };
// Must match exactly on reading: a document with any other version is refused, not read in part.
constexpr int sessionFormatVersion = 1;

using namespace sessionLimits;

std::int32_t readInt (const juce::var& object, const char* key, std::int32_t lowest, std::int32_t highest)
{
    // Clamps after reading. Example: readBars of -5 gives 0 and of 250000000 gives 100000000
    // (maxCount).
    return juce::jlimit (lowest, highest, readJsonInt (getJsonProperty (object, key)));
}

double readDouble (const juce::var& object, const char* key, double lowest, double highest)
{
    // Example: a stored tempo of 5000 read with the segment's tempo range comes back as 1000.
    return juce::jlimit (lowest, highest, readJsonDouble (getJsonProperty (object, key)));
}

bool readBool (const juce::var& object, const char* key)
{
    return readJsonBool (getJsonProperty (object, key));
}

juce::String readText (const juce::var& object, const char* key)
{
    return readJsonText (getJsonProperty (object, key));
}

std::int32_t readBars (const juce::var& object, const char* key)
{
    return readInt (object, key, 0, maxCount);
}

std::int32_t readNumerator (const juce::var& object, const char* key)
{
    // A numerator or denominator of 0 passes here; effectiveMeter later counts any value below 2
    // as 1.
    return readInt (object, key, 0, maxMeterNumerator);
}

std::int32_t readDenominator (const juce::var& object, const char* key)
{
    return readInt (object, key, 0, maxMeterDenominator);
}

double readSeconds (const juce::var& object, const char* key)
{
    return readDouble (object, key, 0.0, maxSeconds);
}

double readResultTempo (const juce::var& object, const char* key)
{
    // Result tempos get a far wider range than a typed tempo, so a stored pick for a very short
    // cue is not cut down to 1000 BPM.
    return readDouble (object, key, 0.0, maxResultTempoBpm);
}

// A timecode beyond the duration limit reads as missing; the timeline would
// otherwise turn it into a length that no calculation can work through.
juce::String withinTimeLimit (const juce::String& timecode, const FrameRateOption& row)
{
    // Exactly maxSeconds is kept; only a longer timecode is blanked.
    return timecodeToSeconds (timecode, row) > maxSeconds ? juce::String() : timecode;
}
} // namespace

// Writes the same keys that cueOptimiserRegionFromVar reads; a renamed key must change in both
// places or the value reads back as 0 or empty.
juce::var cueOptimiserRegionToVar (const CueOptimiserRegion& region)
{
    auto object = makeJsonObject();
    setJsonProperty (object, "regionIndex", region.regionIndex);
    setJsonProperty (object, "regionName", region.regionName);
    setJsonProperty (object, "bars", region.bars);
    setJsonProperty (object, "bpm", region.bpm);
    setJsonProperty (object, "meterNumerator", region.meterNumerator);
    setJsonProperty (object, "meterDenominator", region.meterDenominator);
    setJsonProperty (object, "durationSeconds", region.durationSeconds);
    return object;
}

CueOptimiserRegion cueOptimiserRegionFromVar (const juce::var& value)
{
    CueOptimiserRegion region;
    // A missing or negative region number reads as 0.
    region.regionIndex = readInt (value, "regionIndex", 0, maxCount);
    region.regionName = readText (value, "regionName");
    region.bars = readBars (value, "bars");
    region.bpm = readResultTempo (value, "bpm");
    region.meterNumerator = readNumerator (value, "meterNumerator");
    region.meterDenominator = readDenominator (value, "meterDenominator");
    region.durationSeconds = readSeconds (value, "durationSeconds");
    return region;
}

juce::var cueOptimiserStrategyToVar (const CueOptimiserStrategy& strategy)
{
    // Regions go out as a JSON array in the strategy's own order, and are read back in that order.
    juce::Array<juce::var> regions;
    for (const auto& region : strategy.regions)
        regions.add (cueOptimiserRegionToVar (region));

    auto object = makeJsonObject();
    setJsonProperty (object, "strategyName", strategy.strategyName);
    setJsonProperty (object, "recommendationName", strategy.recommendationName);
    setJsonProperty (object, "regions", regions);
    setJsonProperty (object, "bars", strategy.bars);
    setJsonProperty (object, "bpm", strategy.bpm);
    setJsonProperty (object, "meterNumerator", strategy.meterNumerator);
    setJsonProperty (object, "meterDenominator", strategy.meterDenominator);
    setJsonProperty (object, "totalDurationSeconds", strategy.totalDurationSeconds);
    setJsonProperty (object, "startTimeSeconds", strategy.startTimeSeconds);
    setJsonProperty (object, "endTimeSeconds", strategy.endTimeSeconds);
    setJsonProperty (object, "transitionPointSeconds", strategy.transitionPointSeconds);
    setJsonProperty (object, "transitionPercent", strategy.transitionPercent);
    setJsonProperty (object, "notes", strategy.notes);
    setJsonProperty (object, "label", strategy.label);
    setJsonProperty (object, "sourceBpm", strategy.sourceBpm);
    setJsonProperty (object, "sourceMeterNumerator", strategy.sourceMeterNumerator);
    setJsonProperty (object, "sourceMeterDenominator", strategy.sourceMeterDenominator);
    setJsonProperty (object, "isExportReady", strategy.isExportReady);
    setJsonProperty (object, "completeMusicalStructure", strategy.completeMusicalStructure);
    return object;
}

CueOptimiserStrategy cueOptimiserStrategyFromVar (const juce::var& value)
{
    CueOptimiserStrategy strategy;
    strategy.strategyName = readText (value, "strategyName");
    strategy.recommendationName = readText (value, "recommendationName");

    // Clearing first makes the list hold only the regions the text gives, whatever the newly made
    // strategy starts with.
    strategy.regions.clear();
    // A missing or non-array "regions" leaves the list empty; non-object elements are skipped, so
    // [{...}, 5, {...}] reads as two regions.
    if (const auto* regions = getJsonProperty (value, "regions").getArray())
        for (const auto& element : *regions)
            if (isJsonObject (element))
                strategy.regions.push_back (cueOptimiserRegionFromVar (element));

    strategy.bars = readBars (value, "bars");
    strategy.bpm = readResultTempo (value, "bpm");
    strategy.meterNumerator = readNumerator (value, "meterNumerator");
    strategy.meterDenominator = readDenominator (value, "meterDenominator");
    strategy.totalDurationSeconds = readSeconds (value, "totalDurationSeconds");
    strategy.startTimeSeconds = readSeconds (value, "startTimeSeconds");
    strategy.endTimeSeconds = readSeconds (value, "endTimeSeconds");
    strategy.transitionPointSeconds = readSeconds (value, "transitionPointSeconds");
    // A percentage, so it is held to 0 through 100 rather than the time range.
    strategy.transitionPercent = readDouble (value, "transitionPercent", 0.0, 100.0);
    strategy.notes = readText (value, "notes");
    strategy.label = readText (value, "label");
    strategy.sourceBpm = readResultTempo (value, "sourceBpm");
    strategy.sourceMeterNumerator = readNumerator (value, "sourceMeterNumerator");
    strategy.sourceMeterDenominator = readDenominator (value, "sourceMeterDenominator");
    strategy.isExportReady = readBool (value, "isExportReady");
    strategy.completeMusicalStructure = readBool (value, "completeMusicalStructure");
    return strategy;
}

juce::var perfectFitOptionToVar (const PerfectFitOption& option)
{
    auto object = makeJsonObject();
    setJsonProperty (object, "optionName", option.optionName);
    setJsonProperty (object, "bars", option.bars);
    setJsonProperty (object, "bpm", option.bpm);
    setJsonProperty (object, "meterNumerator", option.meterNumerator);
    setJsonProperty (object, "meterDenominator", option.meterDenominator);
    setJsonProperty (object, "durationSeconds", option.durationSeconds);
    setJsonProperty (object, "sourceBpm", option.sourceBpm);
    setJsonProperty (object, "sourceMeterNumerator", option.sourceMeterNumerator);
    setJsonProperty (object, "sourceMeterDenominator", option.sourceMeterDenominator);
    setJsonProperty (object, "isExportReady", option.isExportReady);
    setJsonProperty (object, "completeWholeBars", option.completeWholeBars);
    return object;
}

// Mirror of perfectFitOptionToVar; the two source-meter fields use the same ranges as the option's
// own meter.
PerfectFitOption perfectFitOptionFromVar (const juce::var& value)
{
    PerfectFitOption option;
    option.optionName = readText (value, "optionName");
    option.bars = readBars (value, "bars");
    option.bpm = readResultTempo (value, "bpm");
    option.meterNumerator = readNumerator (value, "meterNumerator");
    option.meterDenominator = readDenominator (value, "meterDenominator");
    option.durationSeconds = readSeconds (value, "durationSeconds");
    option.sourceBpm = readResultTempo (value, "sourceBpm");
    option.sourceMeterNumerator = readNumerator (value, "sourceMeterNumerator");
    option.sourceMeterDenominator = readDenominator (value, "sourceMeterDenominator");
    option.isExportReady = readBool (value, "isExportReady");
    option.completeWholeBars = readBool (value, "completeWholeBars");
    return option;
}

juce::var segmentDataToVar (const SegmentData& segment)
{
    auto object = makeJsonObject();
    setJsonProperty (object, "id", segment.id);
    setJsonProperty (object, "name", segment.name);
    setJsonProperty (object, "cueName", segment.cueName);
    setJsonProperty (object, "cueNumber", segment.cueNumber);
    setJsonProperty (object, "sourceProjectCueId", segment.sourceProjectCueId);
    setJsonProperty (object, "reelNumber", segment.reelNumber);
    setJsonProperty (object, "hasReelNumber", segment.hasReelNumber);
    setJsonProperty (object, "startTimecode", segment.startTimecode);
    setJsonProperty (object, "endTimecode", segment.endTimecode);
    setJsonProperty (object, "fpsLabel", segment.fpsLabel);
    setJsonProperty (object, "meterNumerator", segment.meterNumerator);
    setJsonProperty (object, "meterDenominator", segment.meterDenominator);
    setJsonProperty (object, "tempo", segment.tempo);
    setJsonProperty (object, "bars", segment.bars);
    // The mode is stored as text and turned back by calcModeFromText on reading.
    setJsonProperty (object, "mode", calcModeToText (segment.mode));
    setJsonProperty (object, "isDurationMode", segment.isDurationMode);
    setJsonProperty (object, "isTapTempoMode", segment.isTapTempoMode);
    setJsonProperty (object, "isMusicalMode", segment.isMusicalMode);
    setJsonProperty (object, "isChained", segment.isChained);
    setJsonProperty (object, "cueOptimiserToleranceBpm", segment.cueOptimiserToleranceBpm);
    setJsonProperty (object, "cueOptimiserTransitionOriginalBars", segment.cueOptimiserTransitionOriginalBars);
    setJsonProperty (object, "cueOptimiserTransitionReversed", segment.cueOptimiserTransitionReversed);
    setJsonProperty (object, "durationSeconds", segment.durationSeconds);
    setJsonProperty (object, "effectiveStartTimecode", segment.effectiveStartTimecode);
    setJsonProperty (object, "effectiveEndTimecode", segment.effectiveEndTimecode);
    setJsonProperty (object, "effectiveDurationSeconds", segment.effectiveDurationSeconds);

    // The option is written before the strategy although the record holds
    // them the other way round; stored sessions keep this order.
    if (segment.selectedPerfectFitOption.has_value())
        setJsonProperty (object, "selectedPerfectFitOption", perfectFitOptionToVar (*segment.selectedPerfectFitOption));
    if (segment.selectedCueOptimiserStrategy.has_value())
        setJsonProperty (object, "selectedCueOptimiserStrategy", cueOptimiserStrategyToVar (*segment.selectedCueOptimiserStrategy));

    return object;
}

SegmentData segmentDataFromVar (const juce::var& value)
{
    SegmentData segment;
    // Unlike the other integers, the id is taken as readJsonInt returns it, with no range applied.
    segment.id = readJsonInt (getJsonProperty (value, "id"));
    segment.name = readText (value, "name");
    segment.cueName = readText (value, "cueName");
    segment.cueNumber = readText (value, "cueNumber");
    segment.sourceProjectCueId = readText (value, "sourceProjectCueId");
    segment.reelNumber = readInt (value, "reelNumber", 0, maxCount);
    segment.hasReelNumber = readBool (value, "hasReelNumber");
    segment.startTimecode = readText (value, "startTimecode");
    segment.endTimecode = readText (value, "endTimecode");
    segment.fpsLabel = readText (value, "fpsLabel");
    segment.meterNumerator = readNumerator (value, "meterNumerator");
    segment.meterDenominator = readDenominator (value, "meterDenominator");
    // The typed tempo uses the narrow input range (0 to 1000 BPM), unlike the tempos stored inside
    // a pick.
    segment.tempo = readDouble (value, "tempo", 0.0, maxTempoBpm);
    segment.bars = readBars (value, "bars");
    segment.mode = calcModeFromText (readText (value, "mode"));
    segment.isDurationMode = readBool (value, "isDurationMode");
    segment.isTapTempoMode = readBool (value, "isTapTempoMode");
    segment.isMusicalMode = readBool (value, "isMusicalMode");
    segment.isChained = readBool (value, "isChained");
    // Held to 0 through 15 BPM, the span the Cue Optimiser works within.
    segment.cueOptimiserToleranceBpm = readDouble (value, "cueOptimiserToleranceBpm", 0.0, maxToleranceBpm);
    segment.cueOptimiserTransitionOriginalBars = readBars (value, "cueOptimiserTransitionOriginalBars");
    segment.cueOptimiserTransitionReversed = readBool (value, "cueOptimiserTransitionReversed");
    segment.durationSeconds = readSeconds (value, "durationSeconds");
    segment.effectiveStartTimecode = readText (value, "effectiveStartTimecode");
    segment.effectiveEndTimecode = readText (value, "effectiveEndTimecode");
    // Negative when the end lies before the start: such a segment stays out of the timeline.
    segment.effectiveDurationSeconds = readDouble (value, "effectiveDurationSeconds", -maxSeconds, maxSeconds);

    // Must come after fpsLabel is read: each limit check below measures its timecode at the
    // segment's own frame rate.
    const auto& row = findFrameRate (segment.fpsLabel);
    // All four timecodes get the same check, so neither the entered nor the effective pair can
    // carry a length past the limit.
    segment.startTimecode = withinTimeLimit (segment.startTimecode, row);
    segment.endTimecode = withinTimeLimit (segment.endTimecode, row);
    segment.effectiveStartTimecode = withinTimeLimit (segment.effectiveStartTimecode, row);
    segment.effectiveEndTimecode = withinTimeLimit (segment.effectiveEndTimecode, row);

    const auto option = getJsonProperty (value, "selectedPerfectFitOption");
    // A pick is set only when its key holds an object; any other value leaves the optional as a
    // newly made record has it.
    if (isJsonObject (option))
        segment.selectedPerfectFitOption = perfectFitOptionFromVar (option);

    const auto strategy = getJsonProperty (value, "selectedCueOptimiserStrategy");
    if (isJsonObject (strategy))
        segment.selectedCueOptimiserStrategy = cueOptimiserStrategyFromVar (strategy);

    return segment;
}

juce::String writeCalculatorSession (const std::vector<SegmentData>& segments)
{
    // Segments are written in list order, which readCalculatorSession keeps.
    juce::Array<juce::var> segmentVars;
    for (const auto& segment : segments)
        segmentVars.add (segmentDataToVar (segment));

    auto root = makeJsonObject();
    setJsonProperty (root, "format", sessionFormat);
    setJsonProperty (root, "formatVersion", sessionFormatVersion);
    setJsonProperty (root, "segments", segmentVars);
    return toJsonText (root, JsonLayout::indentedCrlf);
}

bool readCalculatorSession (const juce::String& text, std::vector<SegmentData>& segments)
{
    // Refused on byte count before parsing, so an oversized text costs no parsing work; 8 x 1024 x
    // 1024 = 8388608 bytes of UTF-8.
    if (text.getNumBytesAsUTF8() > static_cast<size_t> (maxTextBytes))
        return false;

    juce::var root;
    // A document that parses but is not a JSON object, such as a bare array, is refused as well.
    if (! parseJsonGuarded (text, root) || ! isJsonObject (root))
        return false;

    if (readJsonText (getJsonProperty (root, "format")) != sessionFormat)
        return false;

    if (readJsonInt (getJsonProperty (root, "formatVersion")) != sessionFormatVersion)
        return false;

    const auto elements = getJsonProperty (root, "segments");
    const auto* array = elements.getArray();
    // A missing "segments" key, or one holding anything but an array, refuses the whole document.
    if (array == nullptr)
        return false;

    // Only object elements count. Zero refuses the document, so a session holding no segments
    // never empties the caller's list; more than 10000 is refused too.
    const auto segmentCount = std::count_if (array->begin(), array->end(), [] (const juce::var& v) { return isJsonObject (v); });
    if (segmentCount == 0 || segmentCount > maxSegments)
        return false;

    std::vector<SegmentData> read;
    // Reserved from the object count, since non-object elements add nothing.
    read.reserve (static_cast<size_t> (segmentCount));
    for (const auto& element : *array)
        if (isJsonObject (element))
            read.push_back (segmentDataFromVar (element));

    // The caller's list is replaced only here, after every check has passed and every segment has
    // been read.
    segments = std::move (read);
    return true;
}
} // namespace vellumar
