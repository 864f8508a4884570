/*
 * Checks calculatorTabOrder, which turns a segment's input and calculation modes, the segment
 * count, the result's pick count and whether a transition card shows into an ordered list of tab
 * stops. The names helper flattens that list into one space-separated string, so each case
 * compares against a whole expected line.
 */
#include "ui/calculator/CalculatorTabOrder.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// The order as short names; a calculation mode and a picked card with its index.
std::string names (const std::vector<CalculatorTabStop>& order)
{
    // Looked up by the control's integer value, so the entries must follow the declaration order
    // of CalculatorControl.
    static const char* const name[] = { "timecode", "duration-input", "tap", "start", "end", "duration", "fps", "mode",
                                        "numerator", "denominator", "tempo", "bars", "tolerance", "transition",
                                        "direction", "pick", "clear",
                                        "copy", "csv", "musical", "list", "add", "remove", "edit", "send",
                                        "calculator", "project", "guide", "midi" };
    std::string text;
    for (const auto& stop : order)
    {
        // Names are separated by single spaces, with none before the first. The fixed strings
        // below start or end with a space for the same reason.
        if (! text.empty())
            text += ' ';
        text += name[(int) stop.control];
        // Only mode buttons and result picks repeat, so only they carry their index, as in mode0
        // or pick2.
        if (stop.control == CalculatorControl::calculationMode || stop.control == CalculatorControl::resultPick)
            text += std::to_string (stop.index);
    }
    return text;
}

TEST (CalculatorTabOrder, ReadingOrderOfTheControlsThatTakeInput)
{
    // What every order has around the parts that vary.
    const std::string inputs = "timecode duration-input tap ";
    const std::string allModes = "mode0 mode1 mode2 mode3 mode4 ";
    // mode2 is left out: with duration or tap input the Time Length mode takes no tab stop.
    const std::string noTimeLength = "mode0 mode1 mode3 mode4 ";
    const std::string bottom = " clear copy csv musical ";
    const std::string header = " calculator project guide";

    struct Case
    {
        const char* what;
        bool durationInput, tapInput;
        CalcMode mode;
        int segments, picks;
        bool transitionCard;
        std::string expected;
    };

    // Across the cases, duration input swaps start and end for one duration stop, and tap input
    // drops the time field and adds midi last. The duration mode drops start and end and adds
    // bars, and tempo mode swaps tempo for bars. Two segments add remove, and an empty session
    // keeps only add.
    const Case cases[] = {
        { "timecode input, bars and beats: tempo, not bars", false, false, CalcMode::barsBeats, 1, 0, false,
          inputs + "start end fps " + allModes + "numerator denominator tempo" + bottom + "list add edit send" + header },
        { "tempo computed: bars, not tempo; two segments can lose one", false, false, CalcMode::tempo, 2, 0, false,
          inputs + "start end fps " + allModes + "numerator denominator bars" + bottom + "list add remove edit send" + header },
        { "time length: no time field, tempo and bars", false, false, CalcMode::duration, 1, 0, false,
          inputs + "fps " + allModes + "numerator denominator tempo bars" + bottom + "list add edit send" + header },
        { "perfect fit: the result's three picks", false, false, CalcMode::perfectFit, 1, 3, false,
          inputs + "start end fps " + allModes + "numerator denominator tempo pick0 pick1 pick2" + bottom
              + "list add edit send" + header },
        { "cue optimiser: the tolerance, then its picks", false, false, CalcMode::cueOptimiser, 1, 2, false,
          inputs + "start end fps " + allModes + "numerator denominator tempo tolerance pick0 pick1" + bottom
              + "list add edit send" + header },
        { "cue optimiser with a transition point: its slider and direction after the tolerance", false, false,
          CalcMode::cueOptimiser, 1, 3, true,
          inputs + "start end fps " + allModes + "numerator denominator tempo tolerance transition direction pick0 pick1 pick2"
              + bottom + "list add edit send" + header },
        { "duration input: DURATION, and no Time Length", true, false, CalcMode::barsBeats, 1, 0, false,
          inputs + "duration fps " + noTimeLength + "numerator denominator tempo" + bottom + "list add edit send" + header },
        { "tapping: no time field; the MIDI input last", true, true, CalcMode::barsBeats, 1, 0, false,
          inputs + "fps " + noTimeLength + "numerator denominator tempo" + bottom + "list add edit send" + header + " midi" },
        { "an empty session: only Add Segment in the list", false, false, CalcMode::barsBeats, 0, 0, false,
          inputs + "start end fps " + allModes + "numerator denominator tempo" + bottom + "add" + header },
    };

    for (const auto& c : cases)
    {
        // A default segment with only the two input flags and the mode set from the case.
        SegmentData segment;
        segment.isDurationMode = c.durationInput;
        segment.isTapTempoMode = c.tapInput;
        segment.mode = c.mode;
        EXPECT_EQ (names (calculatorTabOrder (segment, c.segments, c.picks, c.transitionCard)), c.expected) << c.what;
    }
}
} // namespace
} // namespace vellumar
