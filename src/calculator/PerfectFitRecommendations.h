#pragma once

#include "calculator/CalculationResult.h"
#include "calculator/SegmentData.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace vellumar
{
// One whole-bar tempo of the Perfect Fit search.
struct PerfectFitCandidate
{
    std::int32_t bars = 0;
    double bpm = 0.0;
    double tempoDistance = 0.0; // |bpm - current tempo|
};

// The winners of the search. Candidates rank by tempo distance; distances
// within 0.000001 of each other count as a tie, which the fewer bars win.
struct PerfectFitChoices
{
    std::optional<PerfectFitCandidate> slower;  // best below the current tempo
    std::optional<PerfectFitCandidate> nearest; // best overall
    std::optional<PerfectFitCandidate> faster;  // best above the current tempo
};

// How many bar counts the search covers: at least 64, and 16 beyond the bars
// at the current tempo; never more than a 32-bit bar count can hold.
std::int64_t perfectFitCandidateCount (double durationSeconds, double tempo, double quarterNotesPerBar) noexcept;

// The slower, nearest and faster whole-bar tempos for a duration. Gives the
// same winners as ranking every candidate, but only looks at the bar counts
// that can win. Nothing for a zero or non-finite duration or tempo.
PerfectFitChoices findPerfectFitCandidates (double durationSeconds, double tempo, double quarterNotesPerBar);

// Appends the option and the card of one candidate, unless it is missing,
// empty or has a bar count already offered.
void makeCompleteBarOption (CalculationResult& result, std::vector<std::int32_t>& usedBars,
                            const juce::String& name, const std::optional<PerfectFitCandidate>& candidate,
                            const SegmentData& segment, double durationSeconds);

// The whole Perfect Fit result for a segment over its effective duration.
CalculationResult buildPerfectFitRecommendations (const SegmentData& segment, double durationSeconds);
} // namespace vellumar
