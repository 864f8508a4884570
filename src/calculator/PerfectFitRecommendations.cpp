/*
 * Builds the Perfect Fit result for one segment: a reference-only Keep Tempo card, then up to
 * three selectable whole-bar options (slower, nearest and faster) that fit the duration exactly.
 * findPerfectFitCandidates searches the bar counts from 1 up to perfectFitCandidateCount by
 * bisection over tempoForBars, relying on tempos never falling as the bar count grows.
 * makeCompleteBarOption then turns each winner into a PerfectFitOption and a card together, so a
 * card's optionIndex always points at its own option. One usedBars list, shared across the three
 * calls, keeps a bar count from being offered twice.
 */
#include "calculator/PerfectFitRecommendations.h"

#include "calculator/CalculatorFormulas.h"
#include "calculator/FrameRate.h"
#include "calculator/MonotoneSearch.h"
#include "calculator/MusicalLength.h"
#include "calculator/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
constexpr double tieTolerance = 0.000001;
constexpr double barlineTolerance = 0.000001;
constexpr double largestBarCount = static_cast<double> (std::numeric_limits<std::int32_t>::max());

bool hasFiniteInputs (double durationSeconds, double tempo) noexcept
{
    // The product is checked too, because two finite values can still overflow to infinity when
    // multiplied.
    return std::isfinite (durationSeconds) && std::isfinite (tempo) && std::isfinite (tempo * durationSeconds / 60.0);
}

// Cards are counted here in quarter notes. For example, tempo 120 over 9 s in 4/4 gives 18 quarter
// notes, so 4 full bars and a rest of 2 quarter notes, which is 1 s of ending bar.
RecommendationCard makeKeepTempoCard (const SegmentData& segment, double d, const EffectiveMeter& meter)
{
    const auto tempo = segment.tempo;
    const auto quarterNotes = tempo * d / 60.0;
    const auto barsNow = quarterNotes / meter.quarterNotesPerBar;
    // The tolerance lets a length a hair short of a barline in binary still count that bar.
    auto fullBars = std::floor (barsNow + barlineTolerance);

    // A negative tempo floors below zero; such a count is shown as 0 bars.
    if (fullBars < 1.0)
        fullBars = 0.0;

    // When the tolerance has rounded up to the next bar, the difference is slightly negative and
    // is taken as no rest.
    const auto rest = std::max (quarterNotes - fullBars * meter.quarterNotesPerBar, 0.0);
    const auto fps = findFrameRate (segment.fpsLabel).fps;

    RecommendationCard card;
    card.name = "Keep Tempo";
    card.notes = "Reference-only view of the cue at the current tempo. Complete-bar options are shown separately.";

    // A rest under a thousandth of a quarter note counts as landing on the barline.
    if (rest < 0.001)
    {
        card.label = wholeNumberText (fullBars) + " full bars at the current tempo";
        card.lines.add ("No ending bar adjustment needed");
    }
    else
    {
        const auto restSeconds = tempo == 0.0 ? 0.0 : rest * 60.0 / tempo;
        card.label = formatBarsAndFrames (d, tempo, segment.meterNumerator, segment.meterDenominator, fps).text;
        card.lines.add ("Ending bar: "
                        + formatBarsAndFrames (restSeconds, tempo, segment.meterNumerator, segment.meterDenominator, fps).text);
    }

    card.lines.add ("Reference Only");
    return card;
}
} // namespace

std::int64_t perfectFitCandidateCount (double durationSeconds, double tempo, double quarterNotesPerBar) noexcept
{
    // For example, tempo 120 over 600 s in 4/4 gives 300 bars, so the search covers 316 counts;
    // over 10 s it gives 5 bars, which rises to the minimum of 64.
    const auto barsNow = quarterNotesPerBar > 0.0 ? tempo * durationSeconds / 60.0 / quarterNotesPerBar : 0.0;
    const auto count = std::max (std::ceil (barsNow) + 16.0, 64.0);

    // NaN fails both comparisons and lands on the smallest count.
    if (count >= largestBarCount)
        return static_cast<std::int64_t> (largestBarCount);

    return count >= 64.0 ? static_cast<std::int64_t> (count) : 64;
}

PerfectFitChoices findPerfectFitCandidates (double d, double tempo, double qpb)
{
    PerfectFitChoices choices;

    // Written as negated comparisons so that NaN is rejected as well.
    if (! (d > 0.0) || ! (qpb > 0.0) || ! hasFiniteInputs (d, tempo))
        return choices;

    // Tempos never fall as the bar count grows, so the distance to the current
    // tempo falls up to the last tempo at or below it and rises after that.
    // Each winner therefore sits at a turning point, and the candidates tied
    // with it lie in one run to its left; both are found by bisection.
    const auto bpmOf = [&] (std::int64_t bars) { return tempoForBars (static_cast<double> (bars), qpb, d); };
    const auto distanceOf = [&] (std::int64_t bars) { return std::abs (bpmOf (bars) - tempo); };
    const auto candidateAt = [&] (std::int64_t bars)
    {
        return PerfectFitCandidate { static_cast<std::int32_t> (bars), bpmOf (bars), distanceOf (bars) };
    };

    const auto last = perfectFitCandidateCount (d, tempo, qpb);

    // Over an enormous duration the smallest bar counts can underflow to a tempo of 0.
    const auto first = firstIndexWhere (1, last, [&] (auto bars) { return bpmOf (bars) > 0.0; });

    // A result past last means no bar count in range gives a positive tempo.
    if (first > last)
        return choices;

    // The fewest bars among those whose distance ties with the best one's,
    // where distances do not rise from `first` up to `best`.
    const auto fewestBarsTiedWith = [&] (std::int64_t best)
    {
        // Any distance within tieTolerance of the best counts as a tie, and the leftmost such
        // count wins.
        const auto bestDistance = distanceOf (best);
        return firstIndexWhere (first, best, [&] (auto bars) { return distanceOf (bars) - bestDistance <= tieTolerance; });
    };

    // The tempo just above the current one and the tempo just below it are the only two that can
    // be closest.
    const auto firstAbove = firstIndexWhere (first, last, [&] (auto bars) { return bpmOf (bars) > tempo; });
    auto best = firstAbove;

    // If every tempo is below the current one, the largest bar count is the closest.
    if (firstAbove > last)
        best = last;
    else if (firstAbove > first && distanceOf (firstAbove - 1) <= distanceOf (firstAbove))
        best = firstAbove - 1;

    choices.nearest = candidateAt (fewestBarsTiedWith (best));

    // Tempos within the tolerance of the current one do not count as slower, so the slower choice
    // is strictly below it.
    const auto lastSlower = firstIndexWhere (first, last, [&] (auto bars) { return ! (bpmOf (bars) < tempo - tieTolerance); }) - 1;

    if (lastSlower >= first)
        choices.slower = candidateAt (fewestBarsTiedWith (lastSlower));

    // Above the tempo the distance only grows, so the first faster candidate is
    // both the closest and the one with the fewest bars.
    const auto firstFaster = firstIndexWhere (first, last, [&] (auto bars) { return bpmOf (bars) > tempo + tieTolerance; });

    if (firstFaster <= last)
        choices.faster = candidateAt (firstFaster);

    return choices;
}

void makeCompleteBarOption (CalculationResult& result, std::vector<std::int32_t>& usedBars,
                            const juce::String& name, const std::optional<PerfectFitCandidate>& candidate,
                            const SegmentData& segment, double durationSeconds)
{
    // Candidates with no bars or no tempo are dropped, and so is a bar count an earlier call has
    // already offered.
    if (! candidate.has_value() || candidate->bars <= 0 || candidate->bpm <= 0.0
        || std::find (usedBars.begin(), usedBars.end(), candidate->bars) != usedBars.end())
        return;

    const auto meter = effectiveMeter (segment.meterNumerator, segment.meterDenominator);

    PerfectFitOption option;
    option.optionName = name;
    option.bars = candidate->bars;
    option.bpm = candidate->bpm;
    option.meterNumerator = meter.numerator;
    option.meterDenominator = meter.denominator;
    option.durationSeconds = durationSeconds;
    // The option keeps the segment's meter, so the source meter and the target meter are the same
    // effective meter.
    option.sourceBpm = segment.tempo;
    option.sourceMeterNumerator = meter.numerator;
    option.sourceMeterDenominator = meter.denominator;
    option.isExportReady = true;
    option.completeWholeBars = true;

    RecommendationCard card;
    card.name = name;
    card.label = formatBarCount (candidate->bars);
    card.lines.add (fixedText (candidate->bpm, 3) + " BPM, " + juce::String (meter.numerator) + "/" + juce::String (meter.denominator));
    card.lines.add ("Tempo distance: " + fixedText (candidate->tempoDistance, 3) + " BPM");
    card.lines.add ("Complete whole-bar solution");
    // This is the size before the push below, which is the index this option is about to take.
    card.optionIndex = static_cast<std::int32_t> (result.perfectFitOptions.size());
    card.isSelectable = true;
    // The whole selected option is compared, so a change to any of its fields, such as the
    // duration, leaves the card unselected.
    card.isSelected = segment.selectedPerfectFitOption.has_value() && *segment.selectedPerfectFitOption == option;

    // The option, its bar count and its card are appended together so that the indexes stay
    // aligned.
    result.perfectFitOptions.push_back (std::move (option));
    usedBars.push_back (candidate->bars);
    result.cards.push_back (std::move (card));
}

CalculationResult buildPerfectFitRecommendations (const SegmentData& segment, double d)
{
    const auto tempo = segment.tempo;
    const auto meter = effectiveMeter (segment.meterNumerator, segment.meterDenominator);

    CalculationResult result;
    result.title = "Perfect Fit";
    // This is set even for non-finite inputs; such a result then carries only its title and
    // summary.
    result.hasRecommendations = true;
    result.summary = "Target " + formatSeconds (d) + "  |  Current Tempo " + fixedText (tempo, 3) + " BPM"
                   + "  |  " + juce::String (meter.numerator) + "/" + juce::String (meter.denominator);

    // An infinite or undefined length or tempo has no bars to show or fit.
    if (! hasFiniteInputs (d, tempo))
        return result;

    // The reference card always comes first and is not selectable, so option indexes do not match
    // card positions.
    result.cards.push_back (makeKeepTempoCard (segment, d, meter));

    const auto choices = findPerfectFitCandidates (d, tempo, meter.quarterNotesPerBar);
    std::vector<std::int32_t> usedBars;
    // The order matters: when the nearest fit has the same bar count as the slower one, only the
    // slower card is kept.
    makeCompleteBarOption (result, usedBars, "Slower Complete Fit", choices.slower, segment, d);
    makeCompleteBarOption (result, usedBars, "Nearest Complete Fit", choices.nearest, segment, d);
    makeCompleteBarOption (result, usedBars, "Faster Complete Fit", choices.faster, segment, d);
    return result;
}
} // namespace vellumar
