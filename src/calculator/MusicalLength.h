#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
struct FormattedMusicalLength
{
    juce::String text;        // e.g. "5 Bars + 2 Quarter Notes + approx. 3 frames"
    double quarterNotes = 0.0; // tempo x duration / 60
};

// A length of music as bars, beats and shorter note values (each used at most
// once), with a rest no note value covers given as approximate video frames.
// Meter values below 2 are read as 1.
FormattedMusicalLength formatBarsAndFrames (double durationSeconds, double tempo,
                                            std::int32_t meterNumerator, std::int32_t meterDenominator,
                                            double framesPerSecond);

// "Quarter Note", "Eighth Notes", "64th Note", ...; plural unless count is 1.
juce::String noteValueName (std::int32_t noteValue, std::int32_t count);
} // namespace vellumar
