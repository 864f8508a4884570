/*
 * Table-driven checks of two pure functions. calculatorEnablement maps a segment's input flags,
 * its calculation mode and whether MIDI is open to the set of calculator fields that are enabled.
 * calculatorVisibility maps the app mode and the segment to three visibility flags.
 */
#include "ui/calculator/CalculatorEnablement.h"
#include "ui/calculator/CalculatorVisibility.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// In the table, tolerance is enabled only in cueOptimiser mode. The tap and midi fields need tap
// input, and learn additionally needs an open MIDI input, as the last two rows differ only in
// that.
TEST (CalculatorEnablement, FieldsOpenByInputAndCalculationMode)
{
    struct Case
    {
        bool durationInput, tapInput;
        CalcMode mode;
        bool midiOpen;
        // Compared as a whole, in the column order shown in the header comment above the cases.
        CalculatorEnablement expected;
    };
    using E = CalculatorEnablement;
    //                                                     timecodes duration tempo  bars   tolerance tap    midi   learn
    const Case cases[] = {
        { false, false, CalcMode::barsBeats, false,    E { true,     false,   true,  false, false,    false, false, false } },
        { false, false, CalcMode::tempo, false,        E { true,     false,   false, true,  false,    false, false, false } },
        { false, false, CalcMode::duration, false,     E { false,    false,   true,  true,  false,    false, false, false } },
        { false, false, CalcMode::perfectFit, false,   E { true,     false,   true,  false, false,    false, false, false } },
        { false, false, CalcMode::cueOptimiser, false, E { true,     false,   true,  false, true,     false, false, false } },
        { true, false, CalcMode::barsBeats, true,      E { false,    true,    true,  false, false,    false, false, false } },
        { true, false, CalcMode::tempo, false,         E { false,    true,    false, true,  false,    false, false, false } },
        { true, true, CalcMode::barsBeats, false,      E { false,    false,   true,  false, false,    true,  true,  false } },
        { true, true, CalcMode::cueOptimiser, true,    E { false,    false,   true,  false, true,     true,  true,  true } },
    };
    for (const auto& c : cases)
    {
        SegmentData s;
        s.isDurationMode = c.durationInput;
        s.isTapTempoMode = c.tapInput;
        s.mode = c.mode;
        // The message prints the two input flags, the mode as an int and the MIDI flag, so a
        // failing row can be identified.
        EXPECT_EQ (calculatorEnablement (s, c.midiOpen), c.expected)
            << c.durationInput << c.tapInput << " mode " << (int) c.mode << " midi " << c.midiOpen;
    }
}

TEST (CalculatorVisibility, TheScreenAndTheTapInputDecide)
{
    SegmentData plain, tapped;
    // Tap input is set together with duration input, as it is in the enablement rows.
    tapped.isDurationMode = tapped.isTapTempoMode = true;

    // On the calculator screen the first flag is set, and the second is set only with tap input.
    EXPECT_EQ (calculatorVisibility (AppMode::calculator, plain), (CalculatorVisibility { true, false, false }));
    EXPECT_EQ (calculatorVisibility (AppMode::calculator, tapped), (CalculatorVisibility { true, true, false }));
    // On the project screen only the third flag is set, whatever the tap input.
    EXPECT_EQ (calculatorVisibility (AppMode::project, plain), (CalculatorVisibility { false, false, true }));
    EXPECT_EQ (calculatorVisibility (AppMode::project, tapped), (CalculatorVisibility { false, false, true }));
}
} // namespace
} // namespace vellumar
