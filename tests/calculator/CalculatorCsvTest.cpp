/*
 * Checks the calculator's CSV export. buildCalculatorCsv writes a header, one row per segment and
 * a closing TIMELINE TOTAL row, and the tests compare its whole text against expected strings.
 * escapeCsvField decides each cell's quoting, and segment names also get an apostrophe when they
 * would start a formula. csvResultText, csvInputModeText and csvBoolText fill single cells and are
 * checked on their own. The loadSegments helper builds a session from given segments before
 * export.
 */
#include "calculator/CalculatorCsv.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// Fourteen columns; the summary row leaves the first ten empty and fills only result_type and the
// two totals.
const juce::String header = "segment_name,timeline_included,mode,start_timecode,end_timecode,duration_seconds,"
                            "fps,time_signature,tempo_bpm,bars,result_type,marker_note,"
                            "timeline_total_timecode,timeline_total_seconds";

// Replaces the session's one default segment by the given ones.
void loadSegments (AppState& state, std::vector<SegmentData> segments)
{
    // Appended segments land after the default one, so index 0 must be selected before removing
    // it, or a given segment would be dropped instead.
    state.appendSegments (std::move (segments));
    state.setSelectedIndex (0);
    state.removeSelectedSegment();
}

TEST (CalculatorCsv, NewSession)
{
    // A fresh session has one 10 s segment at 120 BPM in 4/4: 20 beats, 4 per bar, gives "5 Bars".
    AppState state;
    EXPECT_EQ (buildCalculatorCsv (state),
               header + "\n"
                 "Segment 1,TRUE,Timecode,00:00:00:00,00:00:10:00,10.000,24,4/4,120.000,8,Bars / Beats,5 Bars,,\n"
                 "TIMELINE TOTAL,,,,,,,,,,Summary,,00:00:10:00,10.000");
}

TEST (CalculatorCsv, SessionWithChainsExclusionsAndQuotedCells)
{
    SegmentData theme;
    theme.name = "Main, \"Theme\"\r\nReprise";
    theme.isChained = true;
    theme.meterNumerator = 6;
    theme.meterDenominator = 8;
    theme.tempo = 97.5;
    theme.bars = 12;
    theme.mode = CalcMode::tempo;

    SegmentData backwards;
    backwards.startTimecode = "00:00:20:00";
    backwards.endTimecode = "00:00:15:00";
    backwards.isChained = true;
    backwards.mode = CalcMode::duration;

    SegmentData fit;
    fit.name = "Fit; =1";
    fit.fpsLabel = "25";
    fit.isDurationMode = true;
    fit.durationSeconds = 12.4;
    fit.isChained = true;
    fit.mode = CalcMode::perfectFit;

    SegmentData unknownMode;
    unknownMode.name = "Odd";
    unknownMode.startTimecode = "00:01:00:00";
    unknownMode.endTimecode = "00:01:02:06";
    unknownMode.fpsLabel = "30";
    unknownMode.mode = static_cast<CalcMode> (9);

    AppState state;
    // Expected rows, traced: theme's 12 bars of 6/8 are 36 quarter notes in 10 s, hence 216 BPM.
    // Backwards starts at the previous end and keeps its -5 s span, and it is excluded. Fit starts
    // at 00:00:10:00 and adds 12.4 s at 25 fps, ending at 22 s + 10 frames. Its 24.8 beats at 120
    // BPM give 6 bars, an eighth, a sixteenth and 0.025 s left, under one frame.
    loadSegments (state, { theme, backwards, fit, unknownMode });
    // The whitespace-only name is written bare; spaces alone never trigger quoting.
    state.updateSegment (1, [] (SegmentData& s) { s.name = "   "; }); // appending names a blank segment
    state.setSelectedIndex (2);

    const juce::String rows =
        "\"Main, \"\"Theme\"\"\nReprise\",TRUE,Timecode,00:00:00:00,00:00:10:00,10.000,24,6/8,97.500,12,Tempo,"
        "216.000 BPM,,\n"
        "   ,FALSE,Timecode,00:00:10:00,00:00:05:00,-5.000,24,4/4,120.000,8,Duration,00:00:16:00,,\n"
        "Fit; =1,TRUE,Duration,00:00:10:00,00:00:22:10,12.400,25,4/4,120.000,8,Perfect Fit,"
        "6 Bars + 1 Eighth Note + 1 Sixteenth Note + approx. 1 frame,,\n"
        "Odd,TRUE,Timecode,00:01:00:00,00:01:02:06,2.200,30,4/4,120.000,8,,,,\n";

    const auto csv = buildCalculatorCsv (state);
    // The total counts only included rows: 10 + 12.4 + 2.2 = 24.6 s, and 0.6 s at the selected 25
    // fps is 15 frames.
    EXPECT_EQ (csv, header + "\n" + rows + "TIMELINE TOTAL,,,,,,,,,,Summary,,00:00:24:15,24.600");

    // The total's timecode follows the selected frame rate, its seconds do not.
    state.setSelectedIndex (0);
    // At segment 0's 24 fps, 0.6 s is 14.4 frames, shown as 14.
    EXPECT_TRUE (buildCalculatorCsv (state).endsWith ("\nTIMELINE TOTAL,,,,,,,,,,Summary,,00:00:24:14,24.600"));
    // The last row has no line terminator.
    EXPECT_FALSE (csv.endsWithChar ('\n'));
}

TEST (CalculatorCsv, EscapeField)
{
    struct Case
    {
        const char* text;
        const char* cell;
    };

    // Only commas, double quotes and line breaks cause quoting; CR and CRLF both become LF inside
    // the quotes.
    const Case cases[] {
        { "plain", "plain" },
        { "", "" },
        { "a,b", "\"a,b\"" },
        { "say \"hi\"", "\"say \"\"hi\"\"\"" },
        { "a\r\nb", "\"a\nb\"" },
        { "a\rb", "\"a\nb\"" },
        { "a\nb", "\"a\nb\"" },
        { "\r\n\r", "\"\n\n\"" },
        { "   ", "   " },
        { " x; y\t", " x; y\t" },
        { "=SUM(A1)", "=SUM(A1)" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (escapeCsvField (c.text), c.cell);
    }

    // Non-ASCII text passes through unchanged; only the comma causes quoting here.
    EXPECT_EQ (escapeCsvField (juce::String::fromUTF8 ("\xc3\x89tude, 2")), juce::String::fromUTF8 ("\"\xc3\x89tude, 2\""));
}

// A name a spreadsheet would run as a formula gets an apostrophe and stays
// text; everything else in the file, the other names included, is as before.
TEST (CalculatorCsv, NamesThatLookLikeFormulasStayText)
{
    const auto csvNamed = [] (const juce::String& name) {
        AppState state;
        state.updateSegment (0, [&name] (SegmentData& s) { s.name = name; });
        return buildCalculatorCsv (state);
    };
    const auto plain = csvNamed ("Main Title");
    // If the baseline name is missing, the replace below would compare nothing, so the test stops
    // here.
    ASSERT_TRUE (plain.contains ("\nMain Title,TRUE,"));

    struct Case
    {
        const char* name;
        const char* cell;
    };
    // Only a leading =, +, -, @, tab or CR gets the apostrophe; a leading space or a later sign
    // does not.
    const Case cases[] {
        { "=1+1", "'=1+1" },
        { "+1", "'+1" },
        { "-1", "'-1" },
        { "@A1", "'@A1" },
        { "\t=x", "'\t=x" },
        { "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0" },
        { "\r=x", "\"'\n=x\"" },          // quoted for its line break, as before
        { "=HYPERLINK(\"x\",1)", "\"'=HYPERLINK(\"\"x\"\",1)\"" },
        { "Main Title", "Main Title" },
        { " =1", " =1" },
        { "A=1-2", "A=1-2" },
        { "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The expected file is the plain one with only the name cell swapped, proving no other
        // cell changes.
        EXPECT_EQ (csvNamed (c.name), plain.replace ("\nMain Title,", "\n" + juce::String (c.cell) + ","));
    }

    // The quoting of one cell keeps its own rules.
    EXPECT_EQ (escapeCsvField ("=1+1"), "=1+1");
}

TEST (CalculatorCsv, ResultText)
{
    const auto result = [] (bool recommendations, const char* title, std::vector<const char*> labels)
    {
        CalculationResult r;
        r.hasRecommendations = recommendations;
        r.title = title;
        for (const auto* label : labels)
        {
            RecommendationCard card;
            card.label = label;
            r.cards.push_back (card);
        }
        return r;
    };

    struct Case
    {
        const char* what;
        CalculationResult result;
        const char* text;
    };

    const Case cases[] {
        { "plain result", result (false, "5 Bars", {}), "5 Bars" },
        { "plain result without a title", result (false, "", { "Label" }), "" },
        { "first card's label", result (true, "Perfect Fit", { "Nearest", "Other" }), "Nearest" },
        { "empty label falls back to the title", result (true, "Perfect Fit", { "", "Other" }), "Perfect Fit" },
        { "no cards", result (true, "Cue Optimiser", {}), "Cue Optimiser" },
        { "neither label nor title", result (true, "", { "" }), "Recommendations" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Without recommendations the title is used even if cards exist. With them, the first
        // card's label wins, then the title, then "Recommendations".
        EXPECT_EQ (csvResultText (c.result), c.text);
    }
}

TEST (CalculatorCsv, CellHelpers)
{
    SegmentData segment;
    // A default segment is in timecode mode.
    EXPECT_EQ (csvInputModeText (segment), "Timecode");
    segment.isDurationMode = true;
    EXPECT_EQ (csvInputModeText (segment), "Duration");
    EXPECT_EQ (csvBoolText (true), "TRUE");
    EXPECT_EQ (csvBoolText (false), "FALSE");
}
} // namespace
} // namespace vellumar
