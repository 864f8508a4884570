/*
 * Writes a length in seconds at a given tempo as musical text. The quarter notes are split into
 * whole bars, then whole beats of the meter's note value, then at most one step of each shorter
 * subdivision. Whatever no note value covers is shown as rounded video frames. An epsilon added
 * before each floor keeps a value just under a boundary from losing a whole unit.
 */
#include "calculator/MusicalLength.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
constexpr double epsilon = 0.000001;

// Whole-valued doubles, written without decimals; huge values never pass
// through a wrapping integer conversion.
juce::String wholeNumberText (double value)
{
    // 9e18 is below the int64 maximum, so the cast is defined; larger values fall back to the
    // double's own text.
    if (std::abs (value) < 9.0e18)
        return juce::String (static_cast<juce::int64> (value));

    return juce::String (value);
}

struct Subdivision
{
    std::int32_t noteValue;
    double quarterNotes;
};

// Each note value paired with its length in quarter notes.
constexpr Subdivision subdivisions[] { { 2, 2.0 }, { 4, 1.0 }, { 8, 0.5 }, { 16, 0.25 }, { 32, 0.125 } };
} // namespace

juce::String noteValueName (std::int32_t noteValue, std::int32_t count)
{
    juce::String name;

    switch (noteValue)
    {
        case 1:  name = "Whole Note"; break;
        case 2:  name = "Half Note"; break;
        case 4:  name = "Quarter Note"; break;
        case 8:  name = "Eighth Note"; break;
        case 16: name = "Sixteenth Note"; break;
        case 32: name = "Thirty-second Note"; break;
        default: name = juce::String (noteValue) + "th Note"; break;
    }

    return count == 1 ? name : name + "s";
}

FormattedMusicalLength formatBarsAndFrames (double durationSeconds, double tempo,
                                            std::int32_t meterNumerator, std::int32_t meterDenominator,
                                            double framesPerSecond)
{
    FormattedMusicalLength result;
    result.quarterNotes = tempo * durationSeconds / 60.0;

    // A length that is not a number has no bars to show.
    const auto q = std::isfinite (result.quarterNotes) ? result.quarterNotes : 0.0;
    const std::int32_t num = meterNumerator < 2 ? 1 : meterNumerator;
    const std::int32_t den = meterDenominator < 2 ? 1 : meterDenominator;
    const auto beat = 4.0 / den;

    // For example, 21.5 quarter notes in 4/4 give 5 bars and a rest of 1.5. That is 1 quarter-note
    // beat with 0.5 left, which the eighth-note step then takes: "5 Bars + 1 Quarter Note + 1
    // Eighth Note".
    auto bars = std::floor ((q + epsilon) / (num * beat));
    const auto rest = std::max (q - num * beat * bars, 0.0);
    auto beats = std::floor ((rest + epsilon) / beat);
    auto r = std::max (rest - beats * beat, 0.0);

    // Carry whole bars in one step: with huge lengths, rounding can leave many.
    if (beats >= num)
    {
        bars += std::floor (beats / num);
        beats = std::fmod (beats, static_cast<double> (num));
    }

    if (r < epsilon)
        r = 0.0;

    auto text = wholeNumberText (bars) + (bars == 1.0 ? " Bar" : " Bars");

    if (beats > 0.0)
        text << " + " << wholeNumberText (beats) << " " << noteValueName (den, saturateToInt32 (beats));

    for (const auto& sub : subdivisions)
    {
        // Only note values shorter than the beat can express a remainder of less than one beat.
        if (sub.quarterNotes >= beat)
            continue;

        const auto m = r + epsilon;

        if (sub.quarterNotes > m)
            continue;

        const auto count = std::floor (m / sub.quarterNotes);
        text << " + " << wholeNumberText (count) << " " << noteValueName (sub.noteValue, saturateToInt32 (count));
        r = std::max (r - count * sub.quarterNotes, 0.0);

        if (r < epsilon)
        {
            r = 0.0;
            break;
        }
    }

    if (tempo != 0.0 && r * 60.0 / tempo > 0.001)
    {
        // The remainder becomes seconds, then frames, only when it exceeds 1 ms. For example, 0.01
        // quarter at 120 BPM is 5 ms, or 0.12 frames at 24 fps; that rounds to 0 and adds nothing.
        const auto frames = roundHalfEven (r * 60.0 / tempo * framesPerSecond);

        if (frames > 0.0)
            text << " + approx. " << wholeNumberText (frames) << (frames == 1.0 ? " frame" : " frames");
    }

    result.text = text;
    return result;
}
} // namespace vellumar
