/*
 * Tests the calculator session format. writeCalculatorSession must produce byte-exact text, and
 * readCalculatorSession must read that text back into SegmentData, reject documents that are not
 * sessions, and clamp or blank values that are out of range or of the wrong type. The make helpers
 * build segments, perfect-fit options and cue-optimiser strategies whose fields differ from the
 * defaults, and the expectSame helpers compare them field by field. A failed read must leave the
 * caller's vector as it was, which the sentinel helpers check. calcModeFromText and
 * calcModeToText, which map the mode key, are tested here as well.
 */
#include "calculator/CalcModeText.h"
#include "calculator/CalculatorSession.h"
#include "common/JsonReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
// The exact text written for one default SegmentData. Lines end in CRLF, each level indents by two
// more spaces, whole doubles keep a .0, and the segment holds 26 keys in a fixed order. The stored
// bars value 8 is an input and differs from the 5 bars that calculateSegment shows as the
// bars-and-beats result for the same segment.
const char* const defaultSegmentSession =
    "{\r\n"
    "  \"format\": \"com.orsolin.vellumar.calculatorSession\",\r\n"
    "  \"formatVersion\": 1,\r\n"
    "  \"segments\": [\r\n"
    "    {\r\n"
    "      \"id\": 1,\r\n"
    "      \"name\": \"Segment 1\",\r\n"
    "      \"cueName\": \"Segment 1\",\r\n"
    "      \"cueNumber\": \"\",\r\n"
    "      \"sourceProjectCueId\": \"\",\r\n"
    "      \"reelNumber\": 1,\r\n"
    "      \"hasReelNumber\": false,\r\n"
    "      \"startTimecode\": \"00:00:00:00\",\r\n"
    "      \"endTimecode\": \"00:00:10:00\",\r\n"
    "      \"fpsLabel\": \"24\",\r\n"
    "      \"meterNumerator\": 4,\r\n"
    "      \"meterDenominator\": 4,\r\n"
    "      \"tempo\": 120.0,\r\n"
    "      \"bars\": 8,\r\n"
    "      \"mode\": \"barsBeats\",\r\n"
    "      \"isDurationMode\": false,\r\n"
    "      \"isTapTempoMode\": false,\r\n"
    "      \"isMusicalMode\": true,\r\n"
    "      \"isChained\": false,\r\n"
    "      \"cueOptimiserToleranceBpm\": 3.0,\r\n"
    "      \"cueOptimiserTransitionOriginalBars\": 0,\r\n"
    "      \"cueOptimiserTransitionReversed\": false,\r\n"
    "      \"durationSeconds\": 10.0,\r\n"
    "      \"effectiveStartTimecode\": \"00:00:00:00\",\r\n"
    "      \"effectiveEndTimecode\": \"00:00:10:00\",\r\n"
    "      \"effectiveDurationSeconds\": 10.0\r\n"
    "    }\r\n"
    "  ]\r\n"
    "}";

// A perfect-fit option with every field set away from zero or false. Its source tempo and meter
// differ from its own, so a value read into the wrong field shows up. Its bpm has more digits than
// the writer keeps (109.0909090909091 in the text), so round trips compare it with
// EXPECT_DOUBLE_EQ rather than exact equality.
PerfectFitOption makeOption()
{
    PerfectFitOption option;
    option.optionName = "Nearest Complete Fit";
    option.bars = 5;
    option.bpm = 109.09090909090909;
    option.meterNumerator = 6;
    option.meterDenominator = 8;
    option.durationSeconds = 11.0;
    option.sourceBpm = 120.5;
    option.sourceMeterNumerator = 7;
    option.sourceMeterDenominator = 16;
    option.isExportReady = true;
    option.completeWholeBars = true;
    return option;
}

// A transition-point strategy with two regions and every field set. The strategy, source and
// region meters all differ from one another, so a field read into the wrong slot shows up.
CueOptimiserStrategy makeStrategy()
{
    CueOptimiserStrategy strategy;
    strategy.strategyName = "Transition Point";
    strategy.recommendationName = "My Transition";
    // Region fields in order: index, name, bars, bpm, meter numerator, meter denominator and
    // seconds, the same order in which the writer emits them.
    strategy.regions.push_back ({ 1, "Original Tempo", 3, 120.0, 4, 4, 6.0 });
    strategy.regions.push_back ({ 2, "Engineered Tempo", 2, 121.51898734177215, 3, 8, 3.95 });
    strategy.bars = 5;
    strategy.bpm = 120.0;
    strategy.meterNumerator = 5;
    strategy.meterDenominator = 2;
    strategy.totalDurationSeconds = 9.95;
    strategy.startTimeSeconds = 0.25;
    strategy.endTimeSeconds = 9.95;
    strategy.transitionPointSeconds = 6.0;
    strategy.transitionPercent = 60.30150753768844;
    // The notes hold a non-ASCII character, double quotes and a line break. The writer must escape
    // the quotes and the break and carry the character through as UTF-8.
    strategy.notes = juce::String::fromUTF8 ("Notes \xe2\x80\x94 \"quoted\"\nline");
    strategy.label = "3 / 2 bars";
    strategy.sourceBpm = 119.75;
    strategy.sourceMeterNumerator = 9;
    strategy.sourceMeterDenominator = 32;
    strategy.isExportReady = true;
    strategy.completeMusicalStructure = true;
    return strategy;
}

// Every field differs from the default, so a key that is not read back shows.
SegmentData makeFullSegment()
{
    // Id 42 is passed to the constructor. The effective timecodes use semicolons, and the
    // effective duration is negative, which the reader keeps, since its limits allow negative
    // effective durations down to minus maxSeconds.
    SegmentData segment (42);
    segment.name = juce::String::fromUTF8 ("Opening \xc3\xa9tude");
    segment.cueName = "1M1 Opening";
    segment.cueNumber = "1M1";
    segment.sourceProjectCueId = "cue-7";
    segment.reelNumber = 3;
    segment.hasReelNumber = true;
    segment.startTimecode = "01:00:00:00";
    segment.endTimecode = "01:00:11:12";
    segment.fpsLabel = "29.97 DF";
    segment.meterNumerator = 7;
    segment.meterDenominator = 8;
    segment.tempo = 97.25;
    segment.bars = 13;
    segment.mode = CalcMode::cueOptimiser;
    segment.isDurationMode = true;
    segment.isTapTempoMode = true;
    segment.isMusicalMode = false;
    segment.isChained = true;
    segment.cueOptimiserToleranceBpm = 7.0;
    segment.cueOptimiserTransitionOriginalBars = 4;
    segment.cueOptimiserTransitionReversed = true;
    segment.durationSeconds = 11.4;
    segment.effectiveStartTimecode = "01:00:02;00";
    segment.effectiveEndTimecode = "01:00:13;12";
    segment.effectiveDurationSeconds = -1.5;
    return segment;
}

// Compares each option field. Doubles use EXPECT_DOUBLE_EQ, which allows a difference of a few
// units in the last place.
void expectSameOption (const PerfectFitOption& a, const PerfectFitOption& b)
{
    EXPECT_EQ (a.optionName, b.optionName);
    EXPECT_EQ (a.bars, b.bars);
    EXPECT_DOUBLE_EQ (a.bpm, b.bpm);
    EXPECT_EQ (a.meterNumerator, b.meterNumerator);
    EXPECT_EQ (a.meterDenominator, b.meterDenominator);
    EXPECT_DOUBLE_EQ (a.durationSeconds, b.durationSeconds);
    EXPECT_DOUBLE_EQ (a.sourceBpm, b.sourceBpm);
    EXPECT_EQ (a.sourceMeterNumerator, b.sourceMeterNumerator);
    EXPECT_EQ (a.sourceMeterDenominator, b.sourceMeterDenominator);
    EXPECT_EQ (a.isExportReady, b.isExportReady);
    EXPECT_EQ (a.completeWholeBars, b.completeWholeBars);
}

void expectSameStrategy (const CueOptimiserStrategy& a, const CueOptimiserStrategy& b)
{
    EXPECT_EQ (a.strategyName, b.strategyName);
    EXPECT_EQ (a.recommendationName, b.recommendationName);
    // On unequal region counts, ASSERT_EQ returns from this helper and skips the per-region and
    // scalar checks below, while the calling test carries on.
    ASSERT_EQ (a.regions.size(), b.regions.size());
    for (size_t i = 0; i < a.regions.size(); ++i)
    {
        EXPECT_EQ (a.regions[i].regionIndex, b.regions[i].regionIndex);
        EXPECT_EQ (a.regions[i].regionName, b.regions[i].regionName);
        EXPECT_EQ (a.regions[i].bars, b.regions[i].bars);
        EXPECT_DOUBLE_EQ (a.regions[i].bpm, b.regions[i].bpm);
        EXPECT_EQ (a.regions[i].meterNumerator, b.regions[i].meterNumerator);
        EXPECT_EQ (a.regions[i].meterDenominator, b.regions[i].meterDenominator);
        EXPECT_DOUBLE_EQ (a.regions[i].durationSeconds, b.regions[i].durationSeconds);
    }
    EXPECT_EQ (a.bars, b.bars);
    EXPECT_DOUBLE_EQ (a.bpm, b.bpm);
    EXPECT_EQ (a.meterNumerator, b.meterNumerator);
    EXPECT_EQ (a.meterDenominator, b.meterDenominator);
    EXPECT_DOUBLE_EQ (a.totalDurationSeconds, b.totalDurationSeconds);
    EXPECT_DOUBLE_EQ (a.startTimeSeconds, b.startTimeSeconds);
    EXPECT_DOUBLE_EQ (a.endTimeSeconds, b.endTimeSeconds);
    EXPECT_DOUBLE_EQ (a.transitionPointSeconds, b.transitionPointSeconds);
    EXPECT_DOUBLE_EQ (a.transitionPercent, b.transitionPercent);
    EXPECT_EQ (a.notes, b.notes);
    EXPECT_EQ (a.label, b.label);
    EXPECT_DOUBLE_EQ (a.sourceBpm, b.sourceBpm);
    EXPECT_EQ (a.sourceMeterNumerator, b.sourceMeterNumerator);
    EXPECT_EQ (a.sourceMeterDenominator, b.sourceMeterDenominator);
    EXPECT_EQ (a.isExportReady, b.isExportReady);
    EXPECT_EQ (a.completeMusicalStructure, b.completeMusicalStructure);
}

// Compares every stored segment field, then the two optional selections. Presence must match, and
// contents are compared only when both are present.
void expectSameSegment (const SegmentData& a, const SegmentData& b)
{
    EXPECT_EQ (a.id, b.id);
    EXPECT_EQ (a.name, b.name);
    EXPECT_EQ (a.cueName, b.cueName);
    EXPECT_EQ (a.cueNumber, b.cueNumber);
    EXPECT_EQ (a.sourceProjectCueId, b.sourceProjectCueId);
    EXPECT_EQ (a.reelNumber, b.reelNumber);
    EXPECT_EQ (a.hasReelNumber, b.hasReelNumber);
    EXPECT_EQ (a.startTimecode, b.startTimecode);
    EXPECT_EQ (a.endTimecode, b.endTimecode);
    EXPECT_EQ (a.fpsLabel, b.fpsLabel);
    EXPECT_EQ (a.meterNumerator, b.meterNumerator);
    EXPECT_EQ (a.meterDenominator, b.meterDenominator);
    EXPECT_DOUBLE_EQ (a.tempo, b.tempo);
    EXPECT_EQ (a.bars, b.bars);
    EXPECT_EQ (a.mode, b.mode);
    EXPECT_EQ (a.isDurationMode, b.isDurationMode);
    EXPECT_EQ (a.isTapTempoMode, b.isTapTempoMode);
    EXPECT_EQ (a.isMusicalMode, b.isMusicalMode);
    EXPECT_EQ (a.isChained, b.isChained);
    EXPECT_DOUBLE_EQ (a.cueOptimiserToleranceBpm, b.cueOptimiserToleranceBpm);
    EXPECT_EQ (a.cueOptimiserTransitionOriginalBars, b.cueOptimiserTransitionOriginalBars);
    EXPECT_EQ (a.cueOptimiserTransitionReversed, b.cueOptimiserTransitionReversed);
    EXPECT_DOUBLE_EQ (a.durationSeconds, b.durationSeconds);
    EXPECT_EQ (a.effectiveStartTimecode, b.effectiveStartTimecode);
    EXPECT_EQ (a.effectiveEndTimecode, b.effectiveEndTimecode);
    EXPECT_DOUBLE_EQ (a.effectiveDurationSeconds, b.effectiveDurationSeconds);

    ASSERT_EQ (a.selectedPerfectFitOption.has_value(), b.selectedPerfectFitOption.has_value());
    if (a.selectedPerfectFitOption.has_value())
        expectSameOption (*a.selectedPerfectFitOption, *b.selectedPerfectFitOption);
    ASSERT_EQ (a.selectedCueOptimiserStrategy.has_value(), b.selectedCueOptimiserStrategy.has_value());
    if (a.selectedCueOptimiserStrategy.has_value())
        expectSameStrategy (*a.selectedCueOptimiserStrategy, *b.selectedCueOptimiserStrategy);
}

// Lists an object's property names in the order the parsed object holds them; the key-order tests
// rely on that being the order in the text. A var that is not an object gives an empty list.
juce::StringArray keysOf (const juce::var& object)
{
    juce::StringArray keys;
    if (auto* dynamicObject = object.getDynamicObject())
        for (const auto& property : dynamicObject->getProperties())
            keys.add (property.name.toString());
    return keys;
}

// Wraps a segments value in a valid header, so that each test varies only the segments part.
juce::String sessionWithSegments (const juce::String& segmentsJson)
{
    return "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": "
         + segmentsJson + "}";
}

// Reads a session holding one segment object given as JSON text.
SegmentData readOneSegment (const juce::String& segmentJson)
{
    std::vector<SegmentData> segments;
    // EXPECT_TRUE rather than ASSERT reports a failed read together with the JSON text, while the
    // caller still gets a default SegmentData to inspect.
    EXPECT_TRUE (readCalculatorSession (sessionWithSegments ("[" + segmentJson + "]"), segments)) << segmentJson;
    return segments.empty() ? SegmentData() : segments.front();
}

// A caller's list that a failed read must leave exactly as it was.
std::vector<SegmentData> sentinelSegments()
{
    // The constructor's id 99 comes with the name Segment 99, as expectSentinelUntouched checks,
    // and tempo 77 differs from the 120 default, so a list rebuilt from defaults would not pass
    // for the sentinel.
    SegmentData sentinel (99);
    sentinel.tempo = 77.0;
    return { sentinel };
}

// Passes only if the vector still holds exactly the one sentinel, with its id, name and tempo
// intact.
void expectSentinelUntouched (const std::vector<SegmentData>& segments)
{
    ASSERT_EQ (segments.size(), 1u);
    EXPECT_EQ (segments.front().id, 99);
    EXPECT_EQ (segments.front().name, "Segment 99");
    EXPECT_DOUBLE_EQ (segments.front().tempo, 77.0);
}

TEST (CalculatorSession, DefaultSegmentGivesTheGoldenText)
{
    // Comparing as std::string checks every byte, line endings included.
    EXPECT_EQ (writeCalculatorSession ({ SegmentData() }).toStdString(), std::string (defaultSegmentSession));
}

// An empty list still writes the full header, with the empty array on the segments line rather
// than opened and closed on separate lines.
TEST (CalculatorSession, EmptyListWritesAnEmptyArrayOnTheKeyLine)
{
    EXPECT_EQ (writeCalculatorSession ({}).toStdString(),
               "{\r\n"
               "  \"format\": \"com.orsolin.vellumar.calculatorSession\",\r\n"
               "  \"formatVersion\": 1,\r\n"
               "  \"segments\": []\r\n"
               "}");
}

// A selection is appended as the 27th key after the 26 fixed ones, and its own keys follow a fixed
// order. Its body is indented by eight spaces, two levels below the segment keys.
TEST (CalculatorSession, SelectedOptionIsTheTwentySeventhKeyAndIndentedByEight)
{
    SegmentData segment;
    segment.selectedPerfectFitOption = makeOption();
    const auto text = writeCalculatorSession ({ segment });

    juce::var root;
    // Parsing the written text back checks that it is valid JSON and gives the key order to
    // compare.
    ASSERT_TRUE (parseJsonGuarded (text, root));
    const auto keys = keysOf (root["segments"][0]);
    ASSERT_EQ (keys.size(), 27);
    EXPECT_EQ (keys[26], "selectedPerfectFitOption");
    EXPECT_EQ (keysOf (root["segments"][0]["selectedPerfectFitOption"]).joinIntoString (","),
               "optionName,bars,bpm,meterNumerator,meterDenominator,durationSeconds,sourceBpm,"
               "sourceMeterNumerator,sourceMeterDenominator,isExportReady,completeWholeBars");

    // The key before the selection gains a trailing comma, and the bpm 109.09090909090909 is
    // written as 109.0909090909091.
    EXPECT_TRUE (text.contains ("      \"effectiveDurationSeconds\": 10.0,\r\n"
                                "      \"selectedPerfectFitOption\": {\r\n"
                                "        \"optionName\": \"Nearest Complete Fit\",\r\n"
                                "        \"bars\": 5,\r\n"
                                "        \"bpm\": 109.0909090909091,\r\n"
                                "        \"meterNumerator\": 6,\r\n"))
        << text;
    // The document ends on the closing brace, with no line break after it.
    EXPECT_TRUE (text.endsWith ("        \"completeWholeBars\": true\r\n"
                                "      }\r\n"
                                "    }\r\n"
                                "  ]\r\n"
                                "}"));
}

// A strategy's regions are written as an array of objects, each object opened on its own line one
// level deeper than the array key.
TEST (CalculatorSession, StrategyWithRegionsIsWrittenInItsOrderAndIndentation)
{
    SegmentData segment;
    segment.selectedCueOptimiserStrategy = makeStrategy();
    const auto text = writeCalculatorSession ({ segment });

    juce::var root;
    ASSERT_TRUE (parseJsonGuarded (text, root));
    const auto strategy = root["segments"][0]["selectedCueOptimiserStrategy"];
    const auto keys = keysOf (root["segments"][0]);
    ASSERT_EQ (keys.size(), 27);
    EXPECT_EQ (keys[26], "selectedCueOptimiserStrategy");
    EXPECT_EQ (keysOf (strategy).joinIntoString (","),
               "strategyName,recommendationName,regions,bars,bpm,meterNumerator,meterDenominator,"
               "totalDurationSeconds,startTimeSeconds,endTimeSeconds,transitionPointSeconds,transitionPercent,"
               "notes,label,sourceBpm,sourceMeterNumerator,sourceMeterDenominator,isExportReady,"
               "completeMusicalStructure");
    EXPECT_EQ (keysOf (strategy["regions"][1]).joinIntoString (","),
               "regionIndex,regionName,bars,bpm,meterNumerator,meterDenominator,durationSeconds");

    EXPECT_TRUE (text.contains ("        \"recommendationName\": \"My Transition\",\r\n"
                                "        \"regions\": [\r\n"
                                "          {\r\n"
                                "            \"regionIndex\": 1,\r\n"
                                "            \"regionName\": \"Original Tempo\",\r\n"
                                "            \"bars\": 3,\r\n"
                                "            \"bpm\": 120.0,\r\n"
                                "            \"meterNumerator\": 4,\r\n"
                                "            \"meterDenominator\": 4,\r\n"
                                "            \"durationSeconds\": 6.0\r\n"
                                "          },\r\n"
                                "          {\r\n"
                                "            \"regionIndex\": 2,\r\n"))
        << text;
    // The last region closes without a comma, and the remaining strategy keys follow the array.
    EXPECT_TRUE (text.contains ("            \"durationSeconds\": 3.95\r\n"
                                "          }\r\n"
                                "        ],\r\n"
                                "        \"bars\": 5,\r\n"));
    // Raw UTF-8, escaped quote and line break inside a string.
    EXPECT_TRUE (text.contains (juce::String::fromUTF8 ("\"notes\": \"Notes \xe2\x80\x94 \\\"quoted\\\"\\nline\",")));

    // Clearing the regions must still write the key, with the empty array on the same line.
    segment.selectedCueOptimiserStrategy->regions.clear();
    EXPECT_TRUE (writeCalculatorSession ({ segment }).contains ("        \"regions\": [],\r\n"));
}

// Four segments go out together: one with an option, one with a strategy, a default one and one
// with both selections. Every field must read back equal, and writing what was read must reproduce
// the first text exactly.
TEST (CalculatorSession, EveryKeyReadsBackAndRewritesToTheSameText)
{
    auto withOption = makeFullSegment();
    withOption.selectedPerfectFitOption = makeOption();
    auto withStrategy = makeFullSegment();
    withStrategy.id = 43;
    withStrategy.mode = CalcMode::perfectFit;
    withStrategy.selectedCueOptimiserStrategy = makeStrategy();
    // Both selections at once only come from stored data; both still travel.
    auto withBoth = SegmentData (44);
    withBoth.selectedPerfectFitOption = makeOption();
    withBoth.selectedCueOptimiserStrategy = makeStrategy();

    // Order matters here, because the read list is compared with this one index by index.
    const std::vector<SegmentData> written { withOption, withStrategy, SegmentData(), withBoth };
    const auto text = writeCalculatorSession (written);

    std::vector<SegmentData> read;
    ASSERT_TRUE (readCalculatorSession (text, read));
    ASSERT_EQ (read.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i)
    {
        SCOPED_TRACE (i);
        expectSameSegment (read[i], written[i]);
    }

    // Writing what was read gives the same text, so no value drifts across a second save.
    EXPECT_EQ (writeCalculatorSession (read), text);
}

// Mode names match exactly: a different case, surrounding spaces, a number or empty text all fall
// back to barsBeats. midiOptimiser is read as cueOptimiser, but cueOptimiser is the name that is
// written.
TEST (CalculatorSession, ModeTextsAreExactWithTheOlderCueOptimiserName)
{
    const std::pair<const char*, CalcMode> cases[] = {
        { "barsBeats", CalcMode::barsBeats },
        { "tempo", CalcMode::tempo },
        { "duration", CalcMode::duration },
        { "perfectFit", CalcMode::perfectFit },
        { "cueOptimiser", CalcMode::cueOptimiser },
        { "midiOptimiser", CalcMode::cueOptimiser },
        { "Tempo", CalcMode::barsBeats },
        { "CueOptimiser", CalcMode::barsBeats },
        { " tempo", CalcMode::barsBeats },
        { "", CalcMode::barsBeats },
        { "3", CalcMode::barsBeats },
    };
    for (const auto& [text, mode] : cases)
        EXPECT_EQ (calcModeFromText (text), mode) << text;

    for (auto mode : { CalcMode::barsBeats, CalcMode::tempo, CalcMode::duration, CalcMode::perfectFit, CalcMode::cueOptimiser })
        EXPECT_EQ (calcModeFromText (calcModeToText (mode)), mode);
    // Casts outside the named modes, such as 7 and -1, are written as barsBeats, so they still
    // produce a name the reader knows.
    EXPECT_EQ (calcModeToText (static_cast<CalcMode> (7)), "barsBeats");
    EXPECT_EQ (calcModeToText (static_cast<CalcMode> (-1)), "barsBeats");

    // The same mapping applies to the mode key when a segment is read.
    EXPECT_EQ (readOneSegment ("{\"mode\": \"midiOptimiser\"}").mode, CalcMode::cueOptimiser);
    EXPECT_EQ (readOneSegment ("{\"mode\": \"Tempo\"}").mode, CalcMode::barsBeats);
}

// Each text below must fail and leave the sentinel list alone. The cases cover a missing or
// non-object root; a format that differs in case, has a trailing space, is missing or is not text;
// a version that does not convert to 1; segments that are missing or not an array; an array with
// no object element, including an empty one; and truncated JSON.
TEST (CalculatorSession, DocumentsThatAreNotSessionsLeaveTheListUntouched)
{
    const juce::String segment = "{\"name\": \"A\"}";
    const char* const cases[] = {
        "",
        "not json",
        "42",
        "\"text\"",
        "[{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1}]",
        "{\"format\": \"com.orsolin.vellumar.CalculatorSession\", \"formatVersion\": 1, \"segments\": [{}]}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession \", \"formatVersion\": 1, \"segments\": [{}]}",
        "{\"formatVersion\": 1, \"segments\": [{}]}",
        "{\"format\": {\"a\": 1}, \"formatVersion\": 1, \"segments\": [{}]}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 2, \"segments\": [{}]}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"segments\": [{}]}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 0.5, \"segments\": [{}]}",
        // Would wrap to 1 in a plain 32-bit conversion.
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 4294967297, \"segments\": [{}]}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1e999, \"segments\": [{}]}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": {}}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": []}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": [1, 2.5, null, true, \"x\"]}",
        "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": [{\"name\": ",
    };
    for (const auto* text : cases)
    {
        // A fresh sentinel list for each text, so that damage from one case cannot be hidden by
        // another.
        auto segments = sentinelSegments();
        EXPECT_FALSE (readCalculatorSession (text, segments)) << text;
        expectSentinelUntouched (segments);
    }

    // The version is converted as a number or numeric text.
    for (const char* version : { "1", "\"1\"", "1.5", "true" })
    {
        // 1.5 and true are accepted as version 1, while 0.5 above is rejected, so the conversion
        // drops the fraction and counts true as 1.
        auto segments = sentinelSegments();
        EXPECT_TRUE (readCalculatorSession ("{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": "
                                                + juce::String (version) + ", \"segments\": [" + segment + "]}",
                                            segments))
            << version;
        ASSERT_EQ (segments.size(), 1u);
        EXPECT_EQ (segments.front().name, "A");
    }
}

// Non-object elements of segments are skipped, and the object elements keep their order.
TEST (CalculatorSession, OnlyObjectElementsBecomeSegments)
{
    std::vector<SegmentData> segments = sentinelSegments();
    // A successful read replaces the caller's list: the sentinel is gone, and only A and B remain.
    ASSERT_TRUE (readCalculatorSession (sessionWithSegments ("[{\"name\": \"A\"}, \"between\", 3, null, {\"name\": \"B\"}]"), segments));
    ASSERT_EQ (segments.size(), 2u);
    EXPECT_EQ (segments[0].name, "A");
    EXPECT_EQ (segments[1].name, "B");

    // An array is no segment, though the framework's own object test would
    // take it for one; a session of nothing but arrays holds no segment.
    ASSERT_TRUE (readCalculatorSession (sessionWithSegments ("[[1, 2], {\"name\": \"C\"}]"), segments));
    // Only C comes from the mixed array; the nested array is skipped.
    ASSERT_EQ (segments.size(), 1u);
    EXPECT_EQ (segments[0].name, "C");
    // With no object element left, the read fails, and the list keeps the one segment from the
    // previous read.
    EXPECT_FALSE (readCalculatorSession (sessionWithSegments ("[[1, 2], []]"), segments));
    EXPECT_EQ (segments.size(), 1u);
}

// Absent keys give zero, empty text or false rather than SegmentData's own defaults: tempo reads 0
// and not 120, isMusicalMode reads false and not true, and fpsLabel reads empty and not 24.
TEST (CalculatorSession, MissingKeysReadAsZeroEmptyOrFalseNotAsDefaults)
{
    const auto segment = readOneSegment ("{}");
    EXPECT_EQ (segment.id, 0);
    EXPECT_EQ (segment.name, "");
    EXPECT_EQ (segment.cueName, "");
    EXPECT_EQ (segment.reelNumber, 0);
    EXPECT_EQ (segment.startTimecode, "");
    EXPECT_EQ (segment.endTimecode, "");
    EXPECT_EQ (segment.fpsLabel, "");
    EXPECT_EQ (segment.meterNumerator, 0);
    EXPECT_EQ (segment.meterDenominator, 0);
    EXPECT_EQ (segment.tempo, 0.0);
    EXPECT_EQ (segment.bars, 0);
    EXPECT_EQ (segment.mode, CalcMode::barsBeats);
    EXPECT_FALSE (segment.isMusicalMode);
    EXPECT_EQ (segment.cueOptimiserToleranceBpm, 0.0);
    EXPECT_EQ (segment.durationSeconds, 0.0);
    EXPECT_EQ (segment.effectiveEndTimecode, "");
    EXPECT_EQ (segment.effectiveDurationSeconds, 0.0);
    EXPECT_FALSE (segment.selectedPerfectFitOption.has_value());
    EXPECT_FALSE (segment.selectedCueOptimiserStrategy.has_value());

    // Setting other keys does not bring the default tempo back.
    EXPECT_EQ (readOneSegment ("{\"name\": \"A\", \"bars\": 8}").tempo, 0.0);

    // Empty selection objects still create the optionals, with every field zeroed. Within regions,
    // only the object element becomes a region.
    const auto withEmptySelections = readOneSegment ("{\"selectedPerfectFitOption\": {}, "
                                                     "\"selectedCueOptimiserStrategy\": {\"regions\": [{}, 5, \"x\", [1]]}}");
    ASSERT_TRUE (withEmptySelections.selectedPerfectFitOption.has_value());
    EXPECT_EQ (withEmptySelections.selectedPerfectFitOption->meterNumerator, 0);
    EXPECT_EQ (withEmptySelections.selectedPerfectFitOption->sourceMeterDenominator, 0);
    EXPECT_FALSE (withEmptySelections.selectedPerfectFitOption->isExportReady);
    ASSERT_TRUE (withEmptySelections.selectedCueOptimiserStrategy.has_value());
    const auto& strategy = *withEmptySelections.selectedCueOptimiserStrategy;
    EXPECT_EQ (strategy.meterDenominator, 0);
    EXPECT_EQ (strategy.sourceMeterNumerator, 0);
    // Only the object element: the number, the text and the array are no regions.
    ASSERT_EQ (strategy.regions.size(), 1u);
    EXPECT_EQ (strategy.regions[0].meterNumerator, 0);
}

TEST (CalculatorSession, LoadedNumbersAreFiniteAndWithinTheEngineRanges)
{
    using namespace sessionLimits;
    // Every numeric key is clamped to the limits in sessionLimits, while a value that is not
    // finite becomes 0 instead of being clamped. 4294967297 clamps to the largest int32 rather
    // than wrapping, and 1e999 overflows to infinity and reads as 0.
    const auto intMax = std::numeric_limits<std::int32_t>::max();
    const auto intMin = std::numeric_limits<std::int32_t>::min();

    const auto hostile = readOneSegment ("{"
                                         "\"id\": 4294967297,"
                                         "\"reelNumber\": 1e300,"
                                         "\"meterNumerator\": 123456789012,"
                                         "\"meterDenominator\": 1000000,"
                                         "\"tempo\": 1e999,"
                                         "\"bars\": 99999999999,"
                                         "\"cueOptimiserToleranceBpm\": 99,"
                                         "\"cueOptimiserTransitionOriginalBars\": -5,"
                                         "\"durationSeconds\": 1e12,"
                                         "\"effectiveDurationSeconds\": -1e999"
                                         "}");
    // Counts and meters clamp to their own maxima, and a negative count such as the -5 transition
    // bars stops at 0.
    EXPECT_EQ (hostile.id, intMax);
    EXPECT_EQ (hostile.reelNumber, maxCount);
    EXPECT_EQ (hostile.meterNumerator, maxMeterNumerator);
    EXPECT_EQ (hostile.meterDenominator, maxMeterDenominator);
    // 1e999 and -1e999 both read as 0, not as the upper or lower limit.
    EXPECT_EQ (hostile.tempo, 0.0);
    EXPECT_EQ (hostile.bars, maxCount);
    EXPECT_EQ (hostile.cueOptimiserToleranceBpm, maxToleranceBpm);
    EXPECT_EQ (hostile.cueOptimiserTransitionOriginalBars, 0);
    EXPECT_EQ (hostile.durationSeconds, maxSeconds);
    EXPECT_EQ (hostile.effectiveDurationSeconds, 0.0);

    // Lower bounds: id can reach the smallest int32 and the effective duration can go down to
    // minus maxSeconds, while the other fields stop at 0. A 5000 BPM tempo clamps down to
    // maxTempoBpm.
    const auto bounds = readOneSegment ("{\"id\": -1e300, \"tempo\": 5000, \"meterNumerator\": -4, \"bars\": -3,"
                                        "\"cueOptimiserToleranceBpm\": -1, \"durationSeconds\": -2,"
                                        "\"effectiveDurationSeconds\": -1e12}");
    EXPECT_EQ (bounds.id, intMin);
    EXPECT_EQ (bounds.tempo, maxTempoBpm);
    EXPECT_EQ (bounds.meterNumerator, 0);
    EXPECT_EQ (bounds.bars, 0);
    EXPECT_EQ (bounds.cueOptimiserToleranceBpm, 0.0);
    EXPECT_EQ (bounds.durationSeconds, 0.0);
    EXPECT_EQ (bounds.effectiveDurationSeconds, -maxSeconds);

    // Numbers held as text go through the same conversion and limits.
    const auto texts = readOneSegment ("{\"tempo\": \"1e999\", \"bars\": \"99999999999999999999\", \"durationSeconds\": \"12.5\"}");
    // Text holding a number follows the same rules: 1e999 as text reads 0, a 20-digit count clamps
    // to maxCount, and 12.5 is kept.
    EXPECT_EQ (texts.tempo, 0.0);
    EXPECT_EQ (texts.bars, maxCount);
    EXPECT_EQ (texts.durationSeconds, 12.5);

    // Values inside stored selections get the same treatment. Result tempos are capped at
    // maxResultTempoBpm, and the transition percent is capped at 100.
    const auto results = readOneSegment ("{\"selectedPerfectFitOption\": {\"bars\": -1, \"bpm\": 1e999, \"sourceBpm\": 1e300,"
                                         "\"durationSeconds\": 1e300, \"meterDenominator\": 128},"
                                         "\"selectedCueOptimiserStrategy\": {\"transitionPercent\": 250, \"bpm\": -3,"
                                         "\"endTimeSeconds\": 1e999,"
                                         "\"regions\": [{\"regionIndex\": 1e20, \"bars\": 1e20, \"bpm\": 2400.5, \"durationSeconds\": -1}]}}");
    const auto& option = *results.selectedPerfectFitOption;
    EXPECT_EQ (option.bars, 0);
    EXPECT_EQ (option.bpm, 0.0);
    EXPECT_EQ (option.sourceBpm, maxResultTempoBpm);
    EXPECT_EQ (option.durationSeconds, maxSeconds);
    // 128 is above maxMeterDenominator, so it clamps.
    EXPECT_EQ (option.meterDenominator, maxMeterDenominator);
    const auto& strategy = *results.selectedCueOptimiserStrategy;
    EXPECT_EQ (strategy.transitionPercent, 100.0);
    EXPECT_EQ (strategy.bpm, 0.0);
    EXPECT_EQ (strategy.endTimeSeconds, 0.0);
    ASSERT_EQ (strategy.regions.size(), 1u);
    // Region counts clamp like segment counts, and a negative region duration reads as 0.
    EXPECT_EQ (strategy.regions[0].regionIndex, maxCount);
    EXPECT_EQ (strategy.regions[0].bars, maxCount);
    EXPECT_EQ (strategy.regions[0].bpm, 2400.5); // a result tempo beyond any typed one stays
    EXPECT_EQ (strategy.regions[0].durationSeconds, 0.0);
}

TEST (CalculatorSession, TimecodesBeyondOneHundredHoursReadAsMissing)
{
    // At 25 fps, a timecode of exactly 100 hours is kept, one frame more reads as empty text, and
    // so do huge hour or frame fields.
    const auto segment = readOneSegment ("{\"fpsLabel\": \"25\", \"startTimecode\": \"100:00:00:00\","
                                         "\"endTimecode\": \"100:00:00:01\", \"effectiveStartTimecode\": \"2147483647:00:00:00\","
                                         "\"effectiveEndTimecode\": \"00:00:00:99999999999\"}");
    EXPECT_EQ (segment.startTimecode, "100:00:00:00");
    EXPECT_EQ (segment.endTimecode, "");
    EXPECT_EQ (segment.effectiveStartTimecode, "");
    EXPECT_EQ (segment.effectiveEndTimecode, "");

    // Texts within the limit are kept exactly as typed, not normalised.
    EXPECT_EQ (readOneSegment ("{\"startTimecode\": \"1:2:75:40xx\"}").startTimecode, "1:2:75:40xx");
}

// Timecode texts are sanitised on reading; a few megabytes of them are read
// whole (the time it takes is measured in CalculatorSessionBenchmark).
TEST (CalculatorSession, LongTimecodeTextsAreReadWhole)
{
    // About two million characters: one million 1: pairs, so the text ends in a colon.
    const auto digits = juce::String::repeatedString ("1:", 1000000);
    const auto segment = readOneSegment ("{\"startTimecode\": \"" + digits + "\", \"endTimecode\": \"" + digits + "\"}");

    // The whole text is kept verbatim, trailing colon included.
    EXPECT_EQ (segment.startTimecode, digits); // 1:1:1:1 is four seconds in
}

TEST (CalculatorSession, WrongTypesReadAsMissing)
{
    // Each key of the wrong JSON type falls back as the checks below show. Objects and arrays read
    // as empty, zero or false; numbers become text for text keys; true counts as 1 for a number;
    // and text with a leading number keeps that number.
    const auto segment = readOneSegment ("{"
                                         "\"name\": {\"a\": 1},"
                                         "\"cueName\": [\"x\"],"
                                         "\"cueNumber\": 12,"
                                         "\"fpsLabel\": 25,"
                                         "\"tempo\": {\"a\": 1},"
                                         "\"bars\": \"12 bars\","
                                         "\"meterNumerator\": true,"
                                         "\"isMusicalMode\": {\"a\": 1},"
                                         "\"isChained\": \"yes\","
                                         "\"hasReelNumber\": 2,"
                                         "\"isDurationMode\": [1],"
                                         "\"mode\": {\"tempo\": 1},"
                                         "\"selectedPerfectFitOption\": [1, 2],"
                                         "\"selectedCueOptimiserStrategy\": \"strategy\""
                                         "}");
    EXPECT_EQ (segment.name, "");
    EXPECT_EQ (segment.cueName, "");
    // The numbers 12 and 25 are kept as text.
    EXPECT_EQ (segment.cueNumber, "12");
    EXPECT_EQ (segment.fpsLabel, "25");
    EXPECT_EQ (segment.tempo, 0.0);
    // 12 bars as text reads as 12.
    EXPECT_EQ (segment.bars, 12);
    EXPECT_EQ (segment.meterNumerator, 1);
    EXPECT_FALSE (segment.isMusicalMode);
    // The text yes and the number 2 both count as true, while an object or an array counts as
    // false.
    EXPECT_TRUE (segment.isChained);
    EXPECT_TRUE (segment.hasReelNumber);
    EXPECT_FALSE (segment.isDurationMode);
    EXPECT_EQ (segment.mode, CalcMode::barsBeats);
    EXPECT_FALSE (segment.selectedPerfectFitOption.has_value());
    EXPECT_FALSE (segment.selectedCueOptimiserStrategy.has_value());

    // A regions value that is an object gives an empty list, and the strategy itself is still
    // kept.
    const auto regions = readOneSegment ("{\"selectedCueOptimiserStrategy\": {\"regions\": {\"a\": {}}}}");
    ASSERT_TRUE (regions.selectedCueOptimiserStrategy.has_value());
    EXPECT_TRUE (regions.selectedCueOptimiserStrategy->regions.empty());
}

TEST (CalculatorSession, HostileTextsFailWithoutCrashing)
{
    // Each of these texts must fail without touching the sentinel. They cover nesting 100000 deep,
    // a 30-digit literal, an eleven-digit exponent, a document longer than maxTextBytes, one
    // segment more than maxSegments, single-quoted strings, minus signs with no digits, and
    // nesting 600 deep inside a value.
    const auto deep = sessionWithSegments (juce::String::repeatedString ("[", 100000) + juce::String::repeatedString ("]", 100000));
    const auto longNumber = sessionWithSegments ("[{\"bars\": 123456789012345678901234567890}]");
    const auto longExponent = sessionWithSegments ("[{\"tempo\": 1e99999999999}]");
    // The name alone is maxTextBytes long, so with the wrapper the document is over the limit.
    const auto tooLarge = sessionWithSegments ("[{\"name\": \"" + juce::String::repeatedString ("x", sessionLimits::maxTextBytes) + "\"}]");
    // maxSegments objects, each followed by a comma, then one more: maxSegments + 1 in all.
    const auto tooMany = sessionWithSegments ("[" + juce::String::repeatedString ("{},", sessionLimits::maxSegments) + "{}]");
    // Single-quoted strings, no JSON, that once hid brackets and digits from
    // the check before the framework's parser; and the shapes that crashed it.
    const auto deepAfterQuote = sessionWithSegments ("['\"', " + juce::String::repeatedString ("[", 60000)
                                                     + juce::String::repeatedString ("]", 60000) + "]");
    const auto longNumberAfterQuote = sessionWithSegments ("['\"', {\"bars\": 123456789012345678901234567890}]");
    // Not wrapped in a session: one hundred thousand [-] arrays separated by commas.
    const auto minusRuns = juce::String::repeatedString ("[-],", 100000);
    // Also unwrapped: a bare array that starts with a minus and a single quote, followed by 100000
    // open brackets.
    const auto minusQuote = "[-'," + juce::String::repeatedString ("[", 100000);
    const auto minusLetter = sessionWithSegments ("[{\"bars\": -z999999999999999999}]");
    const auto tooDeep = sessionWithSegments ("[{\"name\": " + juce::String::repeatedString ("[", 600)
                                              + juce::String::repeatedString ("]", 600) + "}]");

    for (const auto* text : { &deep, &longNumber, &longExponent, &tooLarge, &tooMany, &deepAfterQuote, &longNumberAfterQuote,
                              &minusRuns, &minusQuote, &minusLetter, &tooDeep })
    {
        auto segments = sentinelSegments();
        EXPECT_FALSE (readCalculatorSession (*text, segments)) << text->substring (0, 80);
        expectSentinelUntouched (segments);
    }

    // The largest accepted count still reads.
    std::vector<SegmentData> segments;
    // Exactly maxSegments empty objects are accepted, and each becomes a segment.
    EXPECT_TRUE (readCalculatorSession (sessionWithSegments ("[" + juce::String::repeatedString ("{},", sessionLimits::maxSegments - 1) + "{}]"), segments));
    EXPECT_EQ (segments.size(), static_cast<size_t> (sessionLimits::maxSegments));
}

// An infinite tempo is written as JSON null. Both it and the NaN duration read back as 0.
TEST (CalculatorSession, NonFiniteValuesInMemoryAreWrittenAsNullAndReadAsZero)
{
    SegmentData segment;
    segment.tempo = std::numeric_limits<double>::infinity();
    segment.durationSeconds = std::numeric_limits<double>::quiet_NaN();
    const auto text = writeCalculatorSession ({ segment });
    EXPECT_TRUE (text.contains ("      \"tempo\": null,\r\n"));

    std::vector<SegmentData> read;
    ASSERT_TRUE (readCalculatorSession (text, read));
    EXPECT_EQ (read.front().tempo, 0.0);
    EXPECT_EQ (read.front().durationSeconds, 0.0);
}
} // namespace
} // namespace vellumar
