/*
 * Turns one segment into a CalculationResult and many segments into plain text. calculateSegment
 * clamps the segment's effective duration once, then picks a helper by mode: the bars-and-beats,
 * tempo and duration helpers here fill a title and detail lines, and the two recommendation modes
 * hand off to their own builders. formatResultText calls calculateSegment for each segment through
 * formatSegmentBlock, which adds the segment's stored Perfect Fit and Cue Optimiser picks and the
 * result's cards to the plain title and lines. Nothing here keeps state between calls.
 */
#include "calculator/CalculatorEngine.h"

#include "calculator/CalculatorFormulas.h"
#include "calculator/CueOptimiserRecommendations.h"
#include "calculator/FrameRate.h"
#include "calculator/MusicalLength.h"
#include "calculator/NumberText.h"
#include "calculator/PerfectFitRecommendations.h"
#include "calculator/Timecode.h"
#include "common/Rounding.h"

namespace vellumar
{
namespace
{
// The engine never reads the timecodes; a negative or undefined length is 0.
double effectiveDuration (const SegmentData& segment) noexcept
{
    return segment.effectiveDurationSeconds > 0.0 ? segment.effectiveDurationSeconds : 0.0;
}

// The quarter notes of the segment's bar count; fewer than one bar counts as none.
double quarterNotesOfBars (const SegmentData& segment, const EffectiveMeter& meter) noexcept
{
    // Example: 8 bars of 6/8 give 8 x 3 = 24 quarter notes, since effectiveMeter gives 4 / 8 x 6 =
    // 3 per bar.
    return (segment.bars < 1 ? 0.0 : static_cast<double> (segment.bars)) * meter.quarterNotesPerBar;
}

juce::String enteredMeterText (const SegmentData& segment)
{
    return juce::String (segment.meterNumerator) + "/" + juce::String (segment.meterDenominator);
}

CalculationResult calculateBarsBeats (const SegmentData& segment, double d)
{
    // Tempo times minutes: 120 BPM over 30 s gives 120 x 30 / 60 = 60, shown as "60.00 Quarter
    // Notes".
    const auto quarterNotes = segment.tempo * d / 60.0;

    CalculationResult result;
    result.title = fixedText (quarterNotes, 2) + " Quarter Notes";
    result.lines.add ("Total Quarter Notes: " + fixedText (quarterNotes, 2));
    result.lines.add ("Duration: " + formatSeconds (d));
    result.lines.add ("Time Signature: " + enteredMeterText (segment));
    return result;
}

void applyMusicalView (CalculationResult& result, const SegmentData& segment, double d)
{
    // The musical view takes its quarter-note count from formatBarsAndFrames rather than
    // recomputing tempo x duration, so the title and the first line come from the same value.
    const auto length = formatBarsAndFrames (d, segment.tempo, segment.meterNumerator, segment.meterDenominator,
                                             findFrameRate (segment.fpsLabel).fps);
    result.title = length.text;
    result.lines.clear();
    result.lines.add ("Total Quarter Notes: " + fixedText (length.quarterNotes, 2));
    result.lines.add ("Duration: " + formatSeconds (d));
    result.lines.add ("Time Signature: " + enteredMeterText (segment));
}

CalculationResult calculateTempo (const SegmentData& segment, double d)
{
    CalculationResult result;

    // The duration has already been clamped, so it is never negative here; only an exact zero
    // needs catching before the division below.
    if (d == 0.0)
    {
        result.title = "0 BPM";
        result.lines.add ("Duration is zero");
        return result;
    }

    const auto quarterNotes = quarterNotesOfBars (segment, effectiveMeter (segment.meterNumerator, segment.meterDenominator));
    // Example: 8 bars of 4/4 are 32 quarter notes; over 16 s that is 32 x 60 / 16 = 120, titled
    // "120.000 BPM". Fewer than one bar gives 0 BPM.
    const auto tempo = quarterNotes * 60.0 / d;

    result.title = fixedText (tempo, 3) + " BPM";
    result.lines.add ("Exact BPM: " + fixedText (tempo, 4));
    // wholeNumberText keeps a huge rounded tempo from wrapping through an integer cast.
    result.lines.add ("Rounded: " + wholeNumberText (roundHalfEven (tempo)) + " BPM");
    result.lines.add ("Total Quarter Notes: " + fixedText (quarterNotes, 2));
    return result;
}

// Uses only bars, meter and tempo; the segment's duration plays no part here.
CalculationResult calculateDuration (const SegmentData& segment)
{
    const auto& row = findFrameRate (segment.fpsLabel);
    const auto quarterNotes = quarterNotesOfBars (segment, effectiveMeter (segment.meterNumerator, segment.meterDenominator));
    // Example: 32 quarter notes at 120 BPM last 32 x 60 / 120 = 16 s. A zero tempo gives 0 s
    // instead of dividing by zero.
    const auto seconds = segment.tempo != 0.0 ? quarterNotes * 60.0 / segment.tempo : 0.0;

    CalculationResult result;
    result.title = secondsToTimecode (seconds, row);
    result.lines.add ("Seconds: " + formatSeconds (seconds));
    result.lines.add ("Total Quarter Notes: " + fixedText (quarterNotes, 2));
    result.lines.add ("At " + row.label + " FPS");
    return result;
}

juce::String barsAtTempoText (std::int32_t bars, double bpm, std::int32_t numerator, std::int32_t denominator)
{
    return juce::String (bars) + (bars == 1 ? " Bar @ " : " Bars @ ") + fixedText (bpm, 3) + " BPM, "
         + juce::String (numerator) + "/" + juce::String (denominator);
}

juce::String formatSegmentBlock (const SegmentData& segment)
{
    const auto result = CalculatorEngine::calculateSegment (segment);
    juce::String block;
    block << "--- " << segment.name << " ---\n";

    // A plain block ends without a line break, while a block with recommendations ends with one
    // after its last card.
    if (! result.hasRecommendations)
    {
        block << "Result: " << result.title << "\n" << result.lines.joinIntoString ("\n");
        return block;
    }

    block << "Result: " << (result.title.isEmpty() ? juce::String ("Recommendations") : result.title) << "\n"
          << result.summary << "\n";

    if (const auto& option = segment.selectedPerfectFitOption)
    {
        block << "Selected Perfect Fit:\n"
              << barsAtTempoText (option->bars, option->bpm, option->meterNumerator, option->meterDenominator) << "\n";
    }

    if (const auto& strategy = segment.selectedCueOptimiserStrategy)
    {
        block << "Selected Cue Optimiser:\n"
              << (strategy->recommendationName.isEmpty() ? strategy->strategyName : strategy->recommendationName);

        if (strategy->label.isNotEmpty())
            block << juce::String (juce::CharPointer_UTF8 (" \xe2\x80\x94 ")) << strategy->label;

        // The bars-at-tempo line is written only when both values are positive, so a strategy read
        // back with missing fields shows just its name and label.
        if (strategy->bars > 0 && strategy->bpm > 0.0)
            block << "\n" << barsAtTempoText (strategy->bars, strategy->bpm, strategy->meterNumerator, strategy->meterDenominator);

        block << "\n";
    }

    for (const auto& card : result.cards)
    {
        block << card.name << ":\n";

        if (card.label.isNotEmpty())
            block << card.label << "\n";

        block << card.lines.joinIntoString ("\n") << "\n";
    }

    return block;
}
} // namespace

CalculationResult CalculatorEngine::calculateSegment (const SegmentData& segment)
{
    const auto d = effectiveDuration (segment);

    switch (segment.mode)
    {
        case CalcMode::barsBeats:
        {
            auto result = calculateBarsBeats (segment, d);

            // Musical mode replaces the title and every line of the plain result, leaving no plain
            // line behind.
            if (segment.isMusicalMode)
                applyMusicalView (result, segment, d);

            return result;
        }

        case CalcMode::tempo:        return calculateTempo (segment, d);
        case CalcMode::duration:     return calculateDuration (segment);
        case CalcMode::perfectFit:   return buildPerfectFitRecommendations (segment, d);
        case CalcMode::cueOptimiser: return buildCueOptimiserRecommendations (segment, d);
    }

    return {};
}

CalculationResult CalculatorEngine::buildCueOptimiserRecommendations (const SegmentData& segment, double durationSeconds)
{
    // Clamped again here because this entry point is public and may receive a raw, negative or
    // undefined duration, which becomes 0.
    return buildCueOptimiserResult (segment, durationSeconds > 0.0 ? durationSeconds : 0.0);
}

juce::String CalculatorEngine::formatResultText (const std::vector<SegmentData>& segments)
{
    juce::StringArray blocks;

    for (const auto& segment : segments)
        blocks.add (formatSegmentBlock (segment));

    // Since a block with recommendations already ends in a line break, the gap after it is one
    // line longer than after a plain block.
    return blocks.joinIntoString ("\n\n");
}
} // namespace vellumar
