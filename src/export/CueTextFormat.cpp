/*
 * Turns cue and tempo-map fields into the display texts that the cue list and cue sheet share. The
 * identity and the status have fixed formats. A structure summary takes its meter and tempo from
 * the first section, checks every other section against it, and sums the bars of all sections.
 */
#include "export/CueTextFormat.h"

#include "common/Rounding.h"
#include "common/Utf8Text.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
juce::String trimmedString (const std::string& text)
{
    return toJuceString (text).trim();
}

juce::String formatCueIdentity (const Cue& cue)
{
    const auto number = trimmedString (cue.cueNumber);
    return "R" + juce::String (std::max (cue.reelNumber, 1))
         + " C" + (number.isEmpty() ? juce::String ("-") : number);
}

juce::String cueStatusText (CueStatus status)
{
    return status == CueStatus::completed ? "Completed" : "In Progress";
}

namespace
{
juce::String tempoText (double bpm)
{
    // Zero, negative, NaN and infinite tempi give an empty text.
    if (! std::isfinite (bpm) || bpm <= 0.0)
        return {};

    const auto whole = roundHalfEven (bpm);
    // A tempo within 0.0005 of a whole number prints without decimals, so 120.0004 gives "120 BPM"
    // while 120.25 gives "120.250 BPM". The 1e15 bound keeps the int64 cast in range.
    if (std::abs (bpm - whole) <= 0.0005 && whole < 1.0e15)
        return juce::String (static_cast<juce::int64> (whole)) + " BPM";

    return juce::String (bpm, 3) + " BPM";
}
} // namespace

MusicalStructureSummary summariseMusicalStructure (const MusicalStructure& structure)
{
    MusicalStructureSummary summary;
    // With no sections the defaults stand: both flags true, empty texts and 0 bars.
    if (structure.segments.empty())
        return summary;

    const auto& first = structure.segments.front();
    for (const auto& segment : structure.segments)
    {
        summary.sameMeter = summary.sameMeter
                         && segment.meterNumerator == first.meterNumerator
                         && segment.meterDenominator == first.meterDenominator;
        summary.sameTempo = summary.sameTempo && std::abs (segment.bpm - first.bpm) < 0.000001;
        summary.bars += segment.bars;
    }

    // The meter and tempo texts describe the first section only; the flags say whether the rest
    // agree.
    if (first.meterNumerator > 0 && first.meterDenominator > 0)
        summary.meter = juce::String (first.meterNumerator) + "/" + juce::String (first.meterDenominator);

    summary.tempo = tempoText (first.bpm);
    return summary;
}
} // namespace vellumar
