/*
 * Builds the Tab order by appending stops in a fixed sequence, each gated by the selected
 * segment's enablement flags or by the segment and pick counts passed in. Indexed stops carry the
 * calculation mode's number or the pick's position. The list is rebuilt on every call.
 */
#include "ui/calculator/CalculatorTabOrder.h"

#include "ui/calculator/CalculatorEnablement.h"

namespace vellumar
{
std::vector<CalculatorTabStop> calculatorTabOrder (const SegmentData& selected,
                                                   int segmentCount,
                                                   int resultPickCount,
                                                   bool resultHasTransitionCard)
{
    using C = CalculatorControl;
    // The MIDI input's own state does not decide which fields take input.
    const auto e = calculatorEnablement (selected, false);
    std::vector<CalculatorTabStop> order;

    const auto add = [&order] (C control, bool when = true) {
        if (when)
            order.push_back ({ control });
    };

    add (C::timecodeInput);
    add (C::durationInput);
    add (C::tapTempoInput);

    add (C::startTimecode, e.timecodes);
    add (C::endTimecode, e.timecodes);
    add (C::duration, e.duration);
    add (C::frameRate);

    // Modes 0 to 4 are taken by their CalcMode values, and a segment in duration input skips Time
    // Length, since applyModeChoice ignores that choice there.
    for (int mode = 0; mode < 5; ++mode)
        if ((CalcMode) mode != CalcMode::duration || ! selected.isDurationMode)
            order.push_back ({ C::calculationMode, mode });

    add (C::meterNumerator);
    add (C::meterDenominator);
    add (C::tempo, e.tempo);
    add (C::bars, e.bars);
    add (C::tolerance, e.tolerance);
    add (C::transitionPoint, resultHasTransitionCard);
    add (C::transitionDirection, resultHasTransitionCard);

    for (int pick = 0; pick < resultPickCount; ++pick)
        order.push_back ({ C::resultPick, pick });

    add (C::clearAll);
    add (C::copyResult);
    add (C::exportCsv);
    add (C::musicalMode);

    add (C::segmentList, segmentCount > 0);
    add (C::addSegment);
    // Removing needs a segment left over afterwards, so this stop joins only from two segments on.
    add (C::removeSegment, segmentCount >= 2);
    add (C::editCue, segmentCount > 0);
    add (C::sendToProject, segmentCount > 0);

    add (C::calculatorScreen);
    add (C::projectScreen);
    add (C::guide);
    add (C::midiInput, selected.isTapTempoMode);
    return order;
}
} // namespace vellumar
