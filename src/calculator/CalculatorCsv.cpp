/*
 * Builds the calculator's CSV text in three parts: a header, one row per segment and a final
 * TIMELINE TOTAL row, all joined with line feeds. Text cells pass through escapeCsvField, and the
 * segment name passes through neutraliseCsvFormula first, so a spreadsheet does not read a name as
 * a formula. The result column comes from running the engine on each segment, and csvResultText
 * picks one label from that result.
 */
#include "calculator/CalculatorCsv.h"

#include "calculator/CalculatorFormulas.h"
#include "calculator/CalculatorEngine.h"

namespace vellumar
{
namespace
{
// Fourteen columns; each segment row and the total row must produce exactly this many cells.
const char* const csvHeader = "segment_name,timeline_included,mode,start_timecode,end_timecode,duration_seconds,"
                              "fps,time_signature,tempo_bpm,bars,result_type,marker_note,"
                              "timeline_total_timecode,timeline_total_seconds";

// The calculation mode as the mode selector names it; empty for a value
// outside the enumeration.
juce::String resultTypeText (CalcMode mode)
{
    switch (mode)
    {
        case CalcMode::barsBeats:    return "Bars / Beats";
        case CalcMode::tempo:        return "Tempo";
        case CalcMode::duration:     return "Duration";
        case CalcMode::perfectFit:   return "Perfect Fit";
        case CalcMode::cueOptimiser: return "Cue Optimiser";
    }

    return {};
}

juce::String segmentRow (const SegmentData& segment)
{
    juce::StringArray cells;
    cells.add (escapeCsvField (neutraliseCsvFormula (segment.name)));
    // TRUE unless the segment is a timecode segment that ends before it starts.
    cells.add (csvBoolText (! isExcludedFromTimeline (segment)));
    cells.add (escapeCsvField (csvInputModeText (segment)));
    cells.add (escapeCsvField (segment.effectiveStartTimecode));
    cells.add (escapeCsvField (segment.effectiveEndTimecode));
    cells.add (fixedText (segment.effectiveDurationSeconds, 3));
    cells.add (escapeCsvField (segment.fpsLabel));
    cells.add (escapeCsvField (juce::String (segment.meterNumerator) + "/" + juce::String (segment.meterDenominator)));
    cells.add (fixedText (segment.tempo, 3));
    cells.add (juce::String (segment.bars));
    cells.add (escapeCsvField (resultTypeText (segment.mode)));
    cells.add (escapeCsvField (csvResultText (CalculatorEngine::calculateSegment (segment))));
    // marker_note and the two timeline-total columns stay empty on segment rows; the totals appear
    // only on the last row.
    cells.add ({});
    cells.add ({});
    return cells.joinIntoString (",");
}
} // namespace

juce::String escapeCsvField (const juce::String& text)
{
    // CR LF and lone CR become LF before the test, so "a\r\nb" comes out as a quoted field holding
    // "a\nb".
    const auto unified = text.replace ("\r\n", "\n").replace ("\r", "\n");

    if (! unified.containsAnyOf ("\",\n"))
        return unified;

    // Inner quotes are doubled; e.g. say "hi" becomes "say ""hi""" with the outer quotes added.
    return "\"" + unified.replace ("\"", "\"\"") + "\"";
}

juce::String neutraliseCsvFormula (const juce::String& text)
{
    // A text starting with =, +, -, @, tab or CR gets a leading apostrophe; e.g. "=SUM(A1)"
    // becomes "'=SUM(A1)".
    if (text.isNotEmpty() && juce::String ("=+-@\t\r").containsChar (text[0]))
        return "'" + text;

    return text;
}

juce::String csvResultText (const CalculationResult& result)
{
    if (! result.hasRecommendations)
        return result.title;

    // Without recommendations the title is used as it is, even when empty; with them, the first
    // card's label comes first, then the title, then the fixed word.
    if (! result.cards.empty() && result.cards.front().label.isNotEmpty())
        return result.cards.front().label;

    if (result.title.isNotEmpty())
        return result.title;

    return "Recommendations";
}

juce::String csvInputModeText (const SegmentData& segment)
{
    return segment.isDurationMode ? "Duration" : "Timecode";
}

juce::String csvBoolText (bool value)
{
    return value ? "TRUE" : "FALSE";
}

juce::String buildCalculatorCsv (const AppState& state)
{
    juce::StringArray lines;
    lines.add (csvHeader);

    const auto totalTimecode = escapeCsvField (state.getTotalTimelineTimecode());
    const auto totalSeconds = fixedText (state.getTotalTimelineSeconds(), 3);

    for (const auto& segment : state.getSegments())
        lines.add (segmentRow (segment));

    juce::StringArray total;
    total.add ("TIMELINE TOTAL");
    // Nine empty cells place "Summary" under result_type (column 11); after an empty marker_note,
    // the total timecode and total seconds land in columns 13 and 14.
    for (int i = 0; i < 9; ++i)
        total.add ({});
    total.add ("Summary");
    total.add ({});
    total.add (totalTimecode);
    total.add (totalSeconds);
    lines.add (total.joinIntoString (","));

    // Rows are joined with LF and end without a trailing line feed.
    return lines.joinIntoString ("\n");
}
} // namespace vellumar
