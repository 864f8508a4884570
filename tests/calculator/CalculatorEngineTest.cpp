/*
 * Checks CalculatorEngine::calculateSegment and CalculatorEngine::formatResultText against exact
 * expected text. Segments come from test::buildSegment. Judging by the expected numbers, its
 * arguments are mode, seconds, tempo, meter numerator, meter denominator, bar count and frame-rate
 * label, with 4/4 and 8 bars when left out. The bars-and-beats, tempo and duration tables go
 * through expectPlainCases, which accepts a title and text lines and nothing else. The remaining
 * tests cover the musical-view flag, an out-of-range mode, a moved result and the multi-segment
 * text that formatResultText joins together.
 */
#include "calculator/CalculatorEngine.h"
#include "calculator/FrameRate.h"
#include "calculator/Timecode.h"
#include "support/SegmentBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumar
{
namespace
{
using test::buildSegment;

// Copies the result's lines into a std::vector so that EXPECT_EQ can compare the whole list with a
// brace-initialised list in one check and print both sides when they differ.
std::vector<juce::String> linesOf (const CalculationResult& r)
{
    return { r.lines.begin(), r.lines.end() };
}

// One table row. what labels the row in failure output through SCOPED_TRACE, segment is the input,
// and title and lines are the exact text expected back, in order.
struct PlainCase
{
    const char* what;
    SegmentData segment;
    const char* title;
    std::vector<juce::String> lines;
};

// Runs every row through calculateSegment. Besides the title and lines, each row must come back
// with no recommendations and no cards, so a plain mode that began producing cards would fail
// here.
void expectPlainCases (const std::vector<PlainCase>& cases)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto r = CalculatorEngine::calculateSegment (c.segment);
        EXPECT_EQ (r.title, c.title);
        EXPECT_EQ (linesOf (r), c.lines);
        EXPECT_FALSE (r.hasRecommendations);
        EXPECT_TRUE (r.cards.empty());
    }
}

// Bars-and-beats splits the duration into whole bars and then into ever smaller notes. For a
// default SegmentData, 10 s at 120 BPM is 10 / 0.5 = 20 quarter notes, and a 4/4 bar holds 4, so
// the title is 5 Bars with nothing left over.
TEST (CalculatorEngine, BarsAndBeatsMode)
{
    // The same 10 s at 120 BPM with the musical view off: the title becomes the raw quarter-note
    // count, 20.00 Quarter Notes, while the lines stay the same.
    auto plain = buildSegment ({ CalcMode::barsBeats, 10.0, 120.0 });
    plain.isMusicalMode = false;

    // Worked rows: 2 s at 120 BPM is 4 quarter notes, or 8 eighths. A 6/8 bar takes 6, leaving 2
    // eighths, and a 7/8 bar takes 7, leaving 1. A 0/0 meter counts as 1/1, whose bar holds 4
    // quarter notes, so 6 quarter notes are 1 bar plus 2 quarters, named 1 Half Note. In the frame
    // rows, 10 s at 100 BPM is 16.67 quarter notes of 0.6 s each: 4 bars take 9.6 s, an eighth 0.3
    // s and a thirty-second 0.075 s, leaving 0.025 s.
    expectPlainCases ({
        { "default segment", SegmentData(), "5 Bars",
          { "Total Quarter Notes: 20.00", "Duration: 10.000 s", "Time Signature: 4/4" } },
        { "quarter notes only", plain, "20.00 Quarter Notes",
          { "Total Quarter Notes: 20.00", "Duration: 10.000 s", "Time Signature: 4/4" } },
        { "6/8", buildSegment ({ CalcMode::barsBeats, 2.0, 120.0, 6, 8 }), "1 Bar + 2 Eighth Notes",
          { "Total Quarter Notes: 4.00", "Duration: 2.000 s", "Time Signature: 6/8" } },
        { "7/8", buildSegment ({ CalcMode::barsBeats, 2.0, 120.0, 7, 8 }), "1 Bar + 1 Eighth Note",
          { "Total Quarter Notes: 4.00", "Duration: 2.000 s", "Time Signature: 7/8" } },
        { "meter below 2 reads as 1/1 but shows as entered", buildSegment ({ CalcMode::barsBeats, 3.0, 120.0, 0, 0 }),
          "1 Bar + 1 Half Note", { "Total Quarter Notes: 6.00", "Duration: 3.000 s", "Time Signature: 0/0" } },
        { "1/4 bars hold one quarter note", buildSegment ({ CalcMode::barsBeats, 10.0, 120.0, 1, 4 }), "20 Bars",
          { "Total Quarter Notes: 20.00", "Duration: 10.000 s", "Time Signature: 1/4" } },
        { "negative duration reads as 0", buildSegment ({ CalcMode::barsBeats, -4.0, 120.0 }), "0 Bars",
          { "Total Quarter Notes: 0.00", "Duration: 0.000 s", "Time Signature: 4/4" } },
        // The rest is 0.025 s: 0.6 frames at 24, 1.5 at 60 (halves to even), 1.4985 at 59.94.
        { "frames at 24", buildSegment ({ CalcMode::barsBeats, 10.0, 100.0, 4, 4, 8, "24" }),
          "4 Bars + 1 Eighth Note + 1 Thirty-second Note + approx. 1 frame",
          { "Total Quarter Notes: 16.67", "Duration: 10.000 s", "Time Signature: 4/4" } },
        { "frames at 60", buildSegment ({ CalcMode::barsBeats, 10.0, 100.0, 4, 4, 8, "60" }),
          "4 Bars + 1 Eighth Note + 1 Thirty-second Note + approx. 2 frames",
          { "Total Quarter Notes: 16.67", "Duration: 10.000 s", "Time Signature: 4/4" } },
        { "frames at 59.94 DF", buildSegment ({ CalcMode::barsBeats, 10.0, 100.0, 4, 4, 8, "59.94 DF" }),
          "4 Bars + 1 Eighth Note + 1 Thirty-second Note + approx. 1 frame",
          { "Total Quarter Notes: 16.67", "Duration: 10.000 s", "Time Signature: 4/4" } },
    });
}

// Tempo mode ignores the tempo argument and derives BPM from bars and seconds: 8 bars of 4/4 are
// 32 quarter notes, and 32 × 60 / 10 s = 192. In the rounding rows, 241 bars over 480 s give 964
// quarter notes, and 964 / 8 minutes = 120.5, which rounds to the even 120. 243 bars give 121.5,
// which rounds to 122.
TEST (CalculatorEngine, TempoMode)
{
    // Meters change how many quarter notes a bar holds: 8 bars of 7/8 are 28 quarter notes, so 168
    // BPM, 6/8 gives 24 and 144, and 1/4 gives 8 and 48. A zero or negative duration switches to a
    // shorter title without decimals and the single line Duration is zero.
    expectPlainCases ({
        { "8 bars of 4/4 over 10 s", buildSegment ({ CalcMode::tempo, 10.0, 0.0 }), "192.000 BPM",
          { "Exact BPM: 192.0000", "Rounded: 192 BPM", "Total Quarter Notes: 32.00" } },
        { "half rounds down to even", buildSegment ({ CalcMode::tempo, 480.0, 0.0, 4, 4, 241 }), "120.500 BPM",
          { "Exact BPM: 120.5000", "Rounded: 120 BPM", "Total Quarter Notes: 964.00" } },
        { "half rounds up to even", buildSegment ({ CalcMode::tempo, 480.0, 0.0, 4, 4, 243 }), "121.500 BPM",
          { "Exact BPM: 121.5000", "Rounded: 122 BPM", "Total Quarter Notes: 972.00" } },
        { "7/8", buildSegment ({ CalcMode::tempo, 10.0, 0.0, 7, 8 }), "168.000 BPM",
          { "Exact BPM: 168.0000", "Rounded: 168 BPM", "Total Quarter Notes: 28.00" } },
        { "6/8", buildSegment ({ CalcMode::tempo, 10.0, 0.0, 6, 8 }), "144.000 BPM",
          { "Exact BPM: 144.0000", "Rounded: 144 BPM", "Total Quarter Notes: 24.00" } },
        { "meter 0/0 reads as 1/1: a whole note a bar", buildSegment ({ CalcMode::tempo, 10.0, 0.0, 0, 0 }), "192.000 BPM",
          { "Exact BPM: 192.0000", "Rounded: 192 BPM", "Total Quarter Notes: 32.00" } },
        { "1/4: one quarter note a bar", buildSegment ({ CalcMode::tempo, 10.0, 0.0, 1, 4 }), "48.000 BPM",
          { "Exact BPM: 48.0000", "Rounded: 48 BPM", "Total Quarter Notes: 8.00" } },
        { "zero bars", buildSegment ({ CalcMode::tempo, 10.0, 0.0, 4, 4, 0 }), "0.000 BPM",
          { "Exact BPM: 0.0000", "Rounded: 0 BPM", "Total Quarter Notes: 0.00" } },
        { "negative bars count as none", buildSegment ({ CalcMode::tempo, 10.0, 0.0, 4, 4, -3 }), "0.000 BPM",
          { "Exact BPM: 0.0000", "Rounded: 0 BPM", "Total Quarter Notes: 0.00" } },
        { "zero duration", buildSegment ({ CalcMode::tempo, 0.0, 120.0 }), "0 BPM", { "Duration is zero" } },
        { "negative duration", buildSegment ({ CalcMode::tempo, -2.0, 120.0 }), "0 BPM", { "Duration is zero" } },
    });
}

// Duration mode ignores the seconds argument and turns bars and tempo into a length and a timecode
// title. 8 bars of 4/4 are 32 quarter notes, and at 120 BPM each lasts 0.5 s, giving 16 s, or
// 00:00:16:00 at 25 frames per second.
TEST (CalculatorEngine, DurationMode)
{
    // In the drop-frame row, 60 bars are 240 quarter notes, or 120 s, which is 3596.4 frames at
    // 29.97 and lands on frame 3596. The first minute labels 1800 frames and the second skips the
    // labels ;00 and ;01, so frame 3596 sits 1796 frames in and is labelled 00:01:59;28, with a
    // semicolon. An unknown label is read as 24, and the last line names the rate used, not the
    // label given. A negative tempo still shows negative seconds, but the timecode stops at zero.
    expectPlainCases ({
        { "8 bars at 120 at 25", buildSegment ({ CalcMode::duration, 3.0, 120.0, 4, 4, 8, "25" }), "00:00:16:00",
          { "Seconds: 16.000 s", "Total Quarter Notes: 32.00", "At 25 FPS" } },
        { "tempo 0", buildSegment ({ CalcMode::duration, 3.0, 0.0, 4, 4, 8, "25" }), "00:00:00:00",
          { "Seconds: 0.000 s", "Total Quarter Notes: 32.00", "At 25 FPS" } },
        { "drop frame", buildSegment ({ CalcMode::duration, 3.0, 120.0, 4, 4, 60, "29.97 DF" }), "00:01:59;28",
          { "Seconds: 120.000 s", "Total Quarter Notes: 240.00", "At 29.97 DF FPS" } },
        { "6/8", buildSegment ({ CalcMode::duration, 3.0, 120.0, 6, 8, 8, "24" }), "00:00:12:00",
          { "Seconds: 12.000 s", "Total Quarter Notes: 24.00", "At 24 FPS" } },
        { "unknown label acts as 24", buildSegment ({ CalcMode::duration, 3.0, 120.0, 4, 4, 8, "29.97df" }), "00:00:16:00",
          { "Seconds: 16.000 s", "Total Quarter Notes: 32.00", "At 24 FPS" } },
        { "zero bars", buildSegment ({ CalcMode::duration, 3.0, 120.0, 4, 4, 0, "24" }), "00:00:00:00",
          { "Seconds: 0.000 s", "Total Quarter Notes: 0.00", "At 24 FPS" } },
        { "negative tempo clamps the timecode only", buildSegment ({ CalcMode::duration, 3.0, -120.0, 4, 4, 8, "24" }),
          "00:00:00:00", { "Seconds: -16.000 s", "Total Quarter Notes: 32.00", "At 24 FPS" } },
        { "negative tempo over no bars is no time, not minus zero", buildSegment ({ CalcMode::duration, 3.0, -120.0, 4, 4, 0, "24" }),
          "00:00:00:00", { "Seconds: 0.000 s", "Total Quarter Notes: 0.00", "At 24 FPS" } },
    });
}

// The musical-view flag reshapes only bars-and-beats titles; tempo and perfect-fit titles come out
// the same with it on.
TEST (CalculatorEngine, MusicalViewOnlyRewritesBarsAndBeats)
{
    auto tempoSegment = buildSegment ({ CalcMode::tempo, 10.0, 120.0 });
    tempoSegment.isMusicalMode = true;
    EXPECT_EQ (CalculatorEngine::calculateSegment (tempoSegment).title, "192.000 BPM");

    auto fit = buildSegment ({ CalcMode::perfectFit, 10.0, 120.0 });
    fit.isMusicalMode = true;
    EXPECT_EQ (CalculatorEngine::calculateSegment (fit).title, "Perfect Fit");
}

// 7 lies outside the named CalcMode values. Such a mode gets an entirely empty result rather than
// falling back to one of the modes.
TEST (CalculatorEngine, UnknownModeGivesAnEmptyResult)
{
    auto s = buildSegment ({ static_cast<CalcMode> (7), 10.0, 120.0 });
    const auto r = CalculatorEngine::calculateSegment (s);
    EXPECT_TRUE (r.title.isEmpty());
    EXPECT_TRUE (r.lines.isEmpty());
    EXPECT_FALSE (r.hasRecommendations);
    EXPECT_TRUE (r.cards.empty() && r.strategies.empty() && r.perfectFitOptions.empty());
}

// A cue-optimiser result carries three cards and a list of strategies. After std::move, the
// source's title, cards and strategies must all be empty, so the move leaves nothing behind in the
// object moved from.
TEST (CalculatorEngine, MovedResultLeavesTheSourceEmpty)
{
    auto r = CalculatorEngine::calculateSegment (buildSegment ({ CalcMode::cueOptimiser, 10.0, 120.0 }));
    ASSERT_FALSE (r.cards.empty());
    const auto moved = std::move (r);
    EXPECT_EQ (moved.cards.size(), 3u);
    EXPECT_TRUE (r.title.isEmpty());  // NOLINT: checking the moved-from state on purpose
    EXPECT_TRUE (r.cards.empty());
    EXPECT_TRUE (r.strategies.empty());
}

// For each segment, formatResultText writes a header with the segment's name between dashes, a
// Result line with the title, and then the result's lines. Segments are separated by a blank line,
// and plain segments end without a newline. An empty list gives an empty string, and a default
// segment is named Segment 1.
TEST (CalculatorEngine, ResultTextOfPlainSegments)
{
    EXPECT_EQ (CalculatorEngine::formatResultText ({}), "");

    EXPECT_EQ (CalculatorEngine::formatResultText ({ SegmentData() }),
               "--- Segment 1 ---\n"
               "Result: 5 Bars\n"
               "Total Quarter Notes: 20.00\n"
               "Duration: 10.000 s\n"
               "Time Signature: 4/4");

    auto second = buildSegment ({ CalcMode::tempo, 0.0, 120.0 });
    second.name = "Cue 2";
    EXPECT_EQ (CalculatorEngine::formatResultText ({ SegmentData(), second }),
               "--- Segment 1 ---\n"
               "Result: 5 Bars\n"
               "Total Quarter Notes: 20.00\n"
               "Duration: 10.000 s\n"
               "Time Signature: 4/4\n"
               "\n"
               "--- Cue 2 ---\n"
               "Result: 0 BPM\n"
               "Duration is zero");
}

// at(1) is the option with 5 bars at 120 BPM, the nearest fit, which the text then lists under
// Selected Perfect Fit. The neighbours come from the same 10 s target: 4 bars are 16 quarter
// notes, so 16 × 6 = 96 BPM, and 6 bars are 24 quarter notes, so 144 BPM, each 24 BPM away from
// 120. Unlike plain segments, this text ends with a newline.
TEST (CalculatorEngine, ResultTextOfPerfectFitWithSelection)
{
    auto s = buildSegment ({ CalcMode::perfectFit, 10.0, 120.0 });
    s.name = "Cue A";
    s.selectedPerfectFitOption = CalculatorEngine::calculateSegment (s).perfectFitOptions.at (1);

    EXPECT_EQ (CalculatorEngine::formatResultText ({ s }),
               "--- Cue A ---\n"
               "Result: Perfect Fit\n"
               "Target 10.000 s  |  Current Tempo 120.000 BPM  |  4/4\n"
               "Selected Perfect Fit:\n"
               "5 Bars @ 120.000 BPM, 4/4\n"
               "Keep Tempo:\n"
               "5 full bars at the current tempo\n"
               "No ending bar adjustment needed\n"
               "Reference Only\n"
               "Slower Complete Fit:\n"
               "4 Bars\n"
               "96.000 BPM, 4/4\n"
               "Tempo distance: 24.000 BPM\n"
               "Complete whole-bar solution\n"
               "Nearest Complete Fit:\n"
               "5 Bars\n"
               "120.000 BPM, 4/4\n"
               "Tempo distance: 0.000 BPM\n"
               "Complete whole-bar solution\n"
               "Faster Complete Fit:\n"
               "6 Bars\n"
               "144.000 BPM, 4/4\n"
               "Tempo distance: 24.000 BPM\n"
               "Complete whole-bar solution\n");
}

// strategies.at(0) is the one-tempo strategy. 10 s at 120 BPM is exactly 5 bars, so it needs no
// tempo shift. The expected text is built from UTF-8 bytes so that its non-ASCII character
// compares equal. With the default 3 BPM tolerance no tail bar qualifies, and the transition point
// splits the 5 bars into 3 and 2, both still at 120 BPM.
TEST (CalculatorEngine, ResultTextOfCueOptimiserWithSelection)
{
    auto s = buildSegment ({ CalcMode::cueOptimiser, 10.0, 120.0 });
    s.selectedCueOptimiserStrategy = CalculatorEngine::calculateSegment (s).strategies.at (0);

    const auto text = CalculatorEngine::formatResultText ({ s });
    EXPECT_EQ (text,
               juce::String (juce::CharPointer_UTF8 (
                   "--- Segment 1 ---\n"
                   "Result: Cue Optimiser\n"
                   "Tempo Tolerance 3 BPM  |  Source 120.000 BPM  |  4/4\n"
                   "Selected Cue Optimiser:\n"
                   "One Tempo for Entire Cue \xe2\x80\x94 5 Bars\n"
                   "5 Bars @ 120.000 BPM, 4/4\n"
                   "One Tempo for Entire Cue:\n"
                   "5 Bars\n"
                   "120.000 BPM, 4/4\n"
                   "Tempo shift: +0.000 BPM\n"
                   "Result: Ends precisely on a complete barline.\n"
                   "Clean Tail Bar:\n"
                   "Unavailable with current Tempo Tolerance\n"
                   "No musically valid tail bar found within tolerance.\n"
                   "Increase tolerance or choose another recommendation.\n"
                   "Transition Point:\n"
                   "3 / 2 bars\n"
                   "Direction: Original Tempo -> Engineered Tempo\n"
                   "Original Tempo: 3 bars @ 120.000 BPM, 4/4\n"
                   "Engineered Tempo: 2 bars @ 120.000 BPM, 4/4\n"
                   "No unusual final bar.\n"
                   "Tempo Adjustment: +0.000 BPM\n")));

    // A stored strategy without label, bars or tempo shows only its name, and
    // the strategy name stands in for an empty recommendation name.
    CueOptimiserStrategy bare;
    bare.strategyName = "Clean Tail Bar";
    s.selectedCueOptimiserStrategy = bare;
    // contains checks only the selection block: the bare strategy gives a single name line,
    // followed directly by the next section.
    EXPECT_TRUE (CalculatorEngine::formatResultText ({ s }).contains ("Selected Cue Optimiser:\nClean Tail Bar\nOne Tempo"));

    bare.recommendationName = "My Pick";
    bare.bars = 1;
    bare.bpm = 60.0;
    bare.meterNumerator = 3;
    bare.meterDenominator = 4;
    s.selectedCueOptimiserStrategy = bare;
    // With bars, tempo and meter present, a summary line follows, and a count of one is written as
    // Bar, not Bars.
    EXPECT_TRUE (CalculatorEngine::formatResultText ({ s }).contains ("Selected Cue Optimiser:\nMy Pick\n1 Bar @ 60.000 BPM, 3/4\n"));
}
} // namespace
} // namespace vellumar
