/*
 * Builds the Cue Optimiser result for a segment and a duration. readInputs reduces the segment to
 * a source tempo, meter, bar count and tempo window. Three builders then run in a fixed order (one
 * tempo, clean tail, transition), and each appends either a strategy with its card through
 * addCueOptimiserStrategy or an unavailable card. Strategies and cards are kept in separate lists
 * of the result: a card's optionIndex is the index of its strategy, and -1 marks a card that has
 * none. The solvable flag is computed once and passed to every builder, so a non-finite duration
 * or tempo makes all three cards unavailable.
 */
#include "calculator/CueOptimiserRecommendations.h"

#include "calculator/CalculatorFormulas.h"
#include "calculator/MonotoneSearch.h"
#include "calculator/NumberText.h"
#include "common/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vellumar
{
namespace
{
// Slack for floating-point error when flooring a bar count, so 4.9999995 source bars count as 5
// main bars rather than 4.
constexpr double barlineTolerance = 0.000001;
// Upper bound for every bar count, so that any count found here fits the 32-bit bars of a region.
constexpr double largestBarCount = static_cast<double> (std::numeric_limits<std::int32_t>::max());

const juce::String oneTempoName { "One Tempo for Entire Cue" };
const juce::String cleanTailName { "Clean Tail Bar" };
const juce::String transitionName { "Transition Point" };

const juce::String noOneTempo { "No single-tempo clean ending found within tolerance." };
const juce::String noCleanTail { "No musically valid tail bar found within tolerance." };
const juce::String noTransition { "Selected split falls outside Tempo Tolerance." };

// Values that all three builders share, computed once by readInputs.
struct OptimiserInputs
{
    double duration = 0.0;      // d
    double sourceTempo = 0.0;   // a, at least 0
    double tolerance = 0.0;     // limited to 0 to 15
    EffectiveMeter meter;
    double barsAtSource = 0.0;  // B
    // Kept above zero, so a window around a zero source tempo still rejects a zero or negative
    // tempo.
    double lowest = 0.001;      // the tempo window, both ends included
    double highest = 0.0;

    // A NaN tempo fails both comparisons, so it is never in the window.
    bool inWindow (double bpm) const noexcept { return lowest <= bpm && bpm <= highest; }
};

OptimiserInputs readInputs (const SegmentData& segment, double d)
{
    OptimiserInputs in;
    in.duration = d;
    // A negative or NaN tempo becomes 0. An infinite one passes through and is caught later by the
    // solvable check.
    in.sourceTempo = segment.tempo > 0.0 ? segment.tempo : 0.0;

    // An undefined tolerance counts as none; an infinite one as the largest.
    const auto tolerance = segment.cueOptimiserToleranceBpm;
    in.tolerance = tolerance > 0.0 ? std::min (tolerance, 15.0) : 0.0;

    in.meter = effectiveMeter (segment.meterNumerator, segment.meterDenominator);
    const auto qpb = in.meter.quarterNotesPerBar;
    // Quarter notes (seconds x BPM / 60) divided by quarterNotesPerBar: 10 s at 120 BPM with 4
    // quarters per bar gives 20 / 4 = 5 bars. A bar length that is not positive gives 0.
    in.barsAtSource = qpb > 0.0 ? (d * in.sourceTempo / 60.0) / qpb : 0.0;
    // With source 120 and tolerance 2 the window is 118 to 122. With source 0 and tolerance 0 it
    // is 0.001 to 0, which holds no tempo.
    in.lowest = std::max (in.sourceTempo - in.tolerance, 0.001);
    in.highest = in.sourceTempo + in.tolerance;
    return in;
}

// Starts a strategy with the source facts only; the builder adds the regions and
// addCueOptimiserStrategy fills in the totals.
CueOptimiserStrategy newStrategy (const juce::String& name, const OptimiserInputs& in)
{
    CueOptimiserStrategy strategy;
    strategy.strategyName = name;
    strategy.totalDurationSeconds = in.duration;
    strategy.sourceBpm = in.sourceTempo;
    strategy.sourceMeterNumerator = in.meter.numerator;
    strategy.sourceMeterDenominator = in.meter.denominator;
    return strategy;
}

CueOptimiserRegion makeRegion (std::int32_t index, const juce::String& name, std::int32_t bars, double bpm,
                               std::int32_t numerator, std::int32_t denominator, double seconds)
{
    CueOptimiserRegion region;
    region.regionIndex = index;
    region.regionName = name;
    region.bars = bars;
    region.bpm = bpm;
    region.meterNumerator = numerator;
    region.meterDenominator = denominator;
    region.durationSeconds = seconds;
    return region;
}

juce::String meterText (const EffectiveMeter& meter)
{
    return juce::String (meter.numerator) + "/" + juce::String (meter.denominator);
}

// The bar count whose whole-bar tempo lies in the window closest to the
// source tempo; the first (slower) one wins a tie.
std::optional<std::int64_t> findOneTempoBars (const OptimiserInputs& in)
{
    const auto d = in.duration;
    const auto qpb = in.meter.quarterNotesPerBar;

    // No tempo in the window when the duration is 0.
    if (! (d > 0.0))
        return std::nullopt;

    // Bar counts 1 to ceil(B) + 2 are searched, capped at the 32-bit maximum: B = 5 gives 1 to 7,
    // and B = 0 gives 1 to 2.
    const auto count = std::max (std::ceil (in.barsAtSource) + 2.0, 1.0);
    const auto last = static_cast<std::int64_t> (std::min (count, largestBarCount));

    // Tempos never fall as the bar count grows: the window is one run of bar
    // counts, and the distance to the source falls and then rises within it.
    const auto tempoAt = [&] (std::int64_t bars) { return tempoForBars (static_cast<double> (bars), qpb, d); };
    const auto distanceAt = [&] (std::int64_t bars) { return std::abs (tempoAt (bars) - in.sourceTempo); };

    // Together the two searches give the window as the half-open run [first, end); each search
    // returns last + 1 when its predicate never holds.
    const auto first = firstIndexWhere (1, last, [&] (auto bars) { return tempoAt (bars) >= in.lowest; });
    const auto end = firstIndexWhere (first, last, [&] (auto bars) { return tempoAt (bars) > in.highest; });

    // Empty when every tempo falls below the window, every tempo lies above it, or the window
    // itself is empty.
    if (first >= end)
        return std::nullopt;

    // The closest count is either the last one at or below the source or the first one above it.
    // firstAbove is end when no count in the window exceeds the source.
    const auto firstAbove = firstIndexWhere (first, end - 1, [&] (auto bars) { return tempoAt (bars) > in.sourceTempo; });
    auto best = firstAbove;

    // Tempos of 118.5 and 121 around a source of 120 give distances of 1.5 and 1, so the faster
    // count wins. Tempos of 119 and 121 tie at 1, and the <= keeps the slower count.
    if (firstAbove == end)
        best = end - 1;
    else if (firstAbove > first && distanceAt (firstAbove - 1) <= distanceAt (firstAbove))
        best = firstAbove - 1;

    // The first bar count that reaches the smallest distance.
    const auto smallest = distanceAt (best);
    // Searching only up to best keeps the predicate false-then-true, as firstIndexWhere requires;
    // best itself always satisfies it.
    return firstIndexWhere (first, best, [&] (auto bars) { return distanceAt (bars) <= smallest; });
}

void addOneTempo (CalculationResult& result, const SegmentData& segment, const OptimiserInputs& in, bool solvable)
{
    // The search is skipped for non-finite inputs, since its bar range would otherwise come from a
    // non-finite count.
    const auto bars = solvable ? findOneTempoBars (in) : std::nullopt;

    if (! bars.has_value())
    {
        result.cards.push_back (makeUnavailableCard (oneTempoName, noOneTempo));
        return;
    }

    // The count is at most largestBarCount, so the narrowing cast keeps its value.
    const auto m = static_cast<std::int32_t> (*bars);
    const auto tempo = tempoForBars (m, in.meter.quarterNotesPerBar, in.duration);

    auto strategy = newStrategy (oneTempoName, in);
    strategy.regions.push_back (makeRegion (1, "Entire Cue", m, tempo, in.meter.numerator, in.meter.denominator, in.duration));

    RecommendationCard card;
    card.name = oneTempoName;
    card.label = formatBarCount (m);
    // Five stars when the tempo moves no more than 0.25 BPM from the source, otherwise four.
    card.musicalIntegrity = formatStarRating (std::abs (tempo - in.sourceTempo) <= 0.25 ? 5 : 4);
    card.notes = "The simplest possible one-tempo tempo map for the selected cue.";
    card.lines.add (formatBpm (tempo) + ", " + meterText (in.meter));
    card.lines.add ("Tempo shift: " + formatBpmShift (tempo - in.sourceTempo));
    card.lines.add ("Result: Ends precisely on a complete barline.");

    addCueOptimiserStrategy (result, segment, std::move (strategy), std::move (card));
}

void addCleanTail (CalculationResult& result, const SegmentData& segment, const OptimiserInputs& in, bool solvable)
{
    const auto a = in.sourceTempo;
    const auto qpb = in.meter.quarterNotesPerBar;
    // Whole bars at the source tempo: B = 5.3 gives 5 main bars, and the tail gets the seconds of
    // the remaining 0.3 bar.
    const auto mainBars = std::floor (in.barsAtSource + barlineTolerance);
    const auto mainSeconds = durationOfBars (std::max (mainBars, 0.0), qpb, a);
    // Clamped at 0 when the tolerance rounds the main bars up past the duration.
    const auto tailSeconds = std::max (in.duration - mainSeconds, 0.0);

    // One tail bar of k notes of value H; a note value other than the meter's
    // costs one point against tempos.
    std::int32_t tailNotes = 0;
    // Fallback values that survive only when no candidate lands in the window; a tailTempo of 0
    // then makes the card unavailable.
    std::int32_t tailNoteValue = 4;
    double tailTempo = 0.0;
    double bestScore = std::numeric_limits<double>::max();
    const auto den = in.meter.denominator;

    // The meter's own note value is tried first. Values longer than it, or shorter than a
    // sixteenth, are skipped. A repeat of the meter's value cannot win again, because only a
    // strictly lower score replaces the best.
    for (const std::int32_t noteValue : { den, 16, 8, 4, 2 })
    {
        if (noteValue < den || noteValue > 16)
            continue;

        for (std::int32_t notes = 1; notes <= 16; ++notes)
        {
            // A note value H lasts 4 / H quarter notes, so 3 eighths (1.5 quarters) over 0.75 s
            // give 120 BPM. A zero-length tail gives tempo 0, which the window rejects.
            const auto tempo = tailSeconds == 0.0 ? 0.0 : notes * (4.0 / noteValue) * 60.0 / tailSeconds;

            if (! in.inWindow (tempo))
                continue;

            // The strict < keeps the earlier candidate on a tie: the meter's note value before the
            // others, and fewer notes before more.
            const auto score = std::abs (tempo - a) + (noteValue != den ? 1.0 : 0.0);

            if (score < bestScore)
            {
                bestScore = score;
                tailNotes = notes;
                tailNoteValue = noteValue;
                tailTempo = tempo;
            }
        }
    }

    // The main bars and the tail bar must still fit a 32-bit bar count.
    if (! solvable || ! (a > 0.0) || ! (mainBars > 0.0) || ! (mainBars < largestBarCount)
        || ! (tailTempo > 0.0) || ! (tailSeconds > 0.001))
    {
        // Reached when the inputs are not finite, the source tempo or main bar count is not
        // positive, the main bars would overflow, no tail tempo fits the window, or the tail is 1
        // ms or shorter.
        result.cards.push_back (makeUnavailableCard (cleanTailName, noCleanTail));
        return;
    }

    auto strategy = newStrategy (cleanTailName, in);
    strategy.regions.push_back (makeRegion (1, "Main", static_cast<std::int32_t> (mainBars), a,
                                            in.meter.numerator, in.meter.denominator, mainSeconds));
    // The tail is one bar whose meter is the chosen note count over the note value, for example
    // 3/8.
    strategy.regions.push_back (makeRegion (2, "Tail", 1, tailTempo, tailNotes, tailNoteValue, tailSeconds));

    RecommendationCard card;
    card.name = cleanTailName;
    card.label = "Original tempo plus final tail bar";
    // Five stars when the tail tempo is within 1 BPM of the source, otherwise four.
    card.musicalIntegrity = formatStarRating (std::abs (tailTempo - a) <= 1.0 ? 5 : 4);
    card.notes = "Main cue at original tempo, followed by one adjusted tail bar.";
    card.lines.add (formatRegionText (strategy.regions[0]));
    card.lines.add (formatRegionText (strategy.regions[1]));
    card.lines.add ("Keeps the primary writing tempo pristine.");
    card.lines.add ("Tail tempo shift: " + formatBpmShift (tailTempo - a));
    card.lines.add ("Optimised for MIDI Tempo Map export");

    addCueOptimiserStrategy (result, segment, std::move (strategy), std::move (card));
}

void addTransition (CalculationResult& result, const SegmentData& segment, const OptimiserInputs& in, bool solvable)
{
    const auto a = in.sourceTempo;
    const auto d = in.duration;
    const auto qpb = in.meter.quarterNotesPerBar;
    // The source bars rounded to a whole number, but at least 2 so that each region can keep one
    // bar; B = 10.4 gives 10.
    const auto total = std::max (std::round (in.barsAtSource), 2.0);

    if (! solvable || ! (total <= largestBarCount))
    {
        result.cards.push_back (makeUnavailableCard (transitionName, noTransition));
        return;
    }

    const auto totalBars = static_cast<std::int64_t> (total);
    std::int64_t originalBars = segment.cueOptimiserTransitionOriginalBars;

    // With no stored split the cue is halved, rounding up: 10 bars give 5, and 7 bars give 4.
    if (originalBars <= 0)
        originalBars = (totalBars + 1) / 2;

    // Each region keeps at least one bar, whatever split was stored.
    originalBars = std::clamp (originalBars, std::int64_t { 1 }, totalBars - 1);
    const auto engineeredBars = totalBars - originalBars;

    const auto originalSeconds = durationOfBars (static_cast<double> (originalBars), qpb, a);
    // The engineered region takes whatever time the original-tempo bars leave. It is negative when
    // those bars already run past the duration.
    const auto engineeredSeconds = d - originalSeconds;
    const auto engineeredTempo = tempoForBars (static_cast<double> (engineeredBars), qpb, engineeredSeconds);

    // The engineered tempo must be positive and inside the window; otherwise the chosen split
    // cannot be used.
    if (! (a > 0.0 && d > 0.0 && engineeredSeconds > 0.0 && engineeredTempo > 0.0 && in.inWindow (engineeredTempo)))
    {
        result.cards.push_back (makeUnavailableCard (transitionName, noTransition));
        return;
    }

    auto original = makeRegion (1, "Original Tempo", static_cast<std::int32_t> (originalBars), a,
                                in.meter.numerator, in.meter.denominator, originalSeconds);
    auto engineered = makeRegion (2, "Engineered Tempo", static_cast<std::int32_t> (engineeredBars), engineeredTempo,
                                  in.meter.numerator, in.meter.denominator, engineeredSeconds);
    const auto reversed = segment.cueOptimiserTransitionReversed;

    auto strategy = newStrategy (transitionName, in);
    // Reversing only swaps the order of the regions. The indices are then reset so that the first
    // region is always 1, and addCueOptimiserStrategy takes the transition point from whichever
    // region comes first.
    strategy.regions.push_back (reversed ? engineered : original);
    strategy.regions.push_back (reversed ? original : engineered);
    strategy.regions[0].regionIndex = 1;
    strategy.regions[1].regionIndex = 2;

    RecommendationCard card;
    card.name = transitionName;
    card.label = juce::String (strategy.regions[0].bars) + " / " + juce::String (strategy.regions[1].bars) + " bars";
    card.musicalIntegrity = formatStarRating (4);
    card.notes = "Choose where the cue changes from tempo-loyal writing to the engineered tempo region.";
    card.lines.add (reversed ? "Direction: Engineered Tempo -> Original Tempo" : "Direction: Original Tempo -> Engineered Tempo");
    card.lines.add (formatRegionText (strategy.regions[0]));
    card.lines.add (formatRegionText (strategy.regions[1]));
    card.lines.add ("No unusual final bar.");
    // The shift is measured from the source tempo, whichever region comes first.
    card.lines.add ("Tempo Adjustment: " + formatBpmShift (engineeredTempo - a));

    addCueOptimiserStrategy (result, segment, std::move (strategy), std::move (card));
}
} // namespace

juce::String formatRegionText (const CueOptimiserRegion& region)
{
    return region.regionName + ": " + juce::String (region.bars) + (region.bars == 1 ? " bar" : " bars")
         + " @ " + formatBpm (region.bpm) + ", " + juce::String (region.meterNumerator) + "/"
         + juce::String (region.meterDenominator);
}

// An optionIndex of -1 and isSelectable false keep this card from standing for any strategy.
RecommendationCard makeUnavailableCard (const juce::String& name, const juce::String& reason)
{
    RecommendationCard card;
    card.name = name;
    card.label = "Unavailable with current Tempo Tolerance";
    card.lines.add (reason);
    card.lines.add ("Increase tolerance or choose another recommendation.");
    card.optionIndex = -1;
    card.isSelectable = false;
    card.isSelected = false;
    card.musicalIntegrity = formatStarRating (3);
    card.notes = "Recommendation unavailable for this duration and tolerance.";
    return card;
}

void addCueOptimiserStrategy (CalculationResult& result, const SegmentData& segment,
                              CueOptimiserStrategy strategy, RecommendationCard card)
{
    // Defaults to the strategy name when the builder left it empty.
    if (strategy.recommendationName.isEmpty())
        strategy.recommendationName = strategy.strategyName;

    strategy.label = card.label;
    strategy.notes = card.notes;

    // A strategy counts as export-ready and complete exactly when it has regions.
    const auto hasRegions = ! strategy.regions.empty();
    strategy.isExportReady = hasRegions;
    strategy.completeMusicalStructure = hasRegions;
    strategy.startTimeSeconds = 0.0;
    strategy.endTimeSeconds = strategy.totalDurationSeconds;

    if (hasRegions)
    {
        // Summed in 64 bits and then saturated, so regions near the 32-bit limit cannot overflow
        // the total.
        std::int64_t bars = 0;

        for (const auto& region : strategy.regions)
            bars += region.bars;

        strategy.bars = saturateToInt32 (bars);
        // The strategy's headline tempo and meter are taken from its first region.
        strategy.bpm = strategy.regions.front().bpm;
        strategy.meterNumerator = strategy.regions.front().meterNumerator;
        strategy.meterDenominator = strategy.regions.front().meterDenominator;

        if (strategy.regions.size() >= 2)
        {
            // The transition point is the end of the first region: 4 s of a 10 s cue gives 40
            // percent. A zero total gives 0 instead of dividing by zero.
            strategy.transitionPointSeconds = strategy.regions.front().durationSeconds;
            strategy.transitionPercent = strategy.totalDurationSeconds == 0.0
                                           ? 0.0
                                           : strategy.transitionPointSeconds / strategy.totalDurationSeconds * 100.0;
        }
    }

    // This is the index the strategy will have once it is pushed below, which ties the card to it.
    card.optionIndex = static_cast<std::int32_t> (result.strategies.size());
    card.isSelectable = true;
    // Compared with CueOptimiserStrategy::operator==, which checks only the name and the regions.
    card.isSelected = segment.selectedCueOptimiserStrategy.has_value() && *segment.selectedCueOptimiserStrategy == strategy;

    result.strategies.push_back (std::move (strategy));
    result.cards.push_back (std::move (card));
}

CalculationResult buildCueOptimiserResult (const SegmentData& segment, double d)
{
    const auto in = readInputs (segment, d);

    CalculationResult result;
    result.title = "Cue Optimiser";
    result.hasRecommendations = true;
    result.heading = "CUE OPTIMISER RECOMMENDATIONS";
    // The tolerance shown is the clamped one, rounded to whole BPM.
    result.summary = "Tempo Tolerance " + formatRoundedBpm (in.tolerance) + "  |  Source " + formatBpm (in.sourceTempo)
                   + "  |  " + meterText (in.meter);

    // An infinite or undefined length or tempo has no barline to end on.
    const auto solvable = std::isfinite (d) && std::isfinite (segment.tempo) && std::isfinite (in.barsAtSource);

    // The order of the cards follows the order of these calls.
    addOneTempo (result, segment, in, solvable);
    addCleanTail (result, segment, in, solvable);
    addTransition (result, segment, in, solvable);
    return result;
}
} // namespace vellumar
