/*
 * Checks the equality operators of the two recommendation records a segment can hold as its
 * selection. Each test builds one fixed record, applies a table of single-field edits to a fresh
 * copy, and compares the pair both ways round, so an operator that is not symmetric also fails.
 * The tables show which fields count. Perfect-fit options compare every field, with tempos and
 * durations allowed to differ by less than 0.001. Cue-optimiser strategies compare only the
 * strategy name and the ordered list of regions.
 */
#include "calculator/CueOptimiserStrategy.h"
#include "calculator/PerfectFitOption.h"

#include <functional>
#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// Five bars of 4/4 at 120 bpm last 10 s, so the record's bars, tempo, meter and length agree with
// each other.
PerfectFitOption nearestFit()
{
    return { "Nearest Complete Fit", 5, 120.0, 4, 4, 10.0, 120.0, 4, 4, true, true };
}

TEST (PerfectFitOption, EqualityToleratesSmallTempoAndDurationDrift)
{
    struct Case
    {
        const char* what;
        std::function<void (PerfectFitOption&)> change;
        bool stillEqual;
    };

    // A drift of 0.0009 stays inside the 0.001 tolerance and a drift of 0.002 falls outside it.
    // Text fields compare exactly, so even a change of letter case makes the records differ.
    const Case cases[] {
        { "unchanged", [] (auto&) {}, true },
        { "bpm within 0.001", [] (auto& o) { o.bpm += 0.0009; }, true },
        { "duration within 0.001", [] (auto& o) { o.durationSeconds -= 0.0009; }, true },
        { "source bpm within 0.001", [] (auto& o) { o.sourceBpm += 0.0009; }, true },
        { "bpm beyond 0.001", [] (auto& o) { o.bpm += 0.002; }, false },
        { "duration beyond 0.001", [] (auto& o) { o.durationSeconds += 0.002; }, false },
        { "source bpm beyond 0.001", [] (auto& o) { o.sourceBpm -= 0.002; }, false },
        { "name", [] (auto& o) { o.optionName = "Faster Complete Fit"; }, false },
        { "name case", [] (auto& o) { o.optionName = "nearest complete fit"; }, false },
        { "bars", [] (auto& o) { o.bars = 6; }, false },
        { "meter", [] (auto& o) { o.meterDenominator = 8; }, false },
        { "source meter", [] (auto& o) { o.sourceMeterNumerator = 3; }, false },
        { "export flag", [] (auto& o) { o.isExportReady = false; }, false },
        { "whole-bar flag", [] (auto& o) { o.completeWholeBars = false; }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every case starts from a freshly built record, so an edit made in one case never carries
        // into the next.
        auto other = nearestFit();
        c.change (other);
        EXPECT_EQ (nearestFit() == other, c.stillEqual);
        EXPECT_EQ (other == nearestFit(), c.stillEqual);
    }
}

CueOptimiserStrategy transition()
{
    // Three 4/4 bars at 120 bpm take 6 s and two bars at 121.519 bpm take about 3.95 s, which
    // gives the 9.95 s total. 6 / 9.95 gives the 60.3 percent transition point.
    CueOptimiserStrategy s;
    s.strategyName = "Transition Point";
    s.regions = { { 1, "Original Tempo", 3, 120.0, 4, 4, 6.0 }, { 2, "Engineered Tempo", 2, 121.519, 4, 4, 3.95 } };
    s.bars = 5;
    s.bpm = 120.0;
    s.totalDurationSeconds = 9.95;
    s.transitionPointSeconds = 6.0;
    s.transitionPercent = 60.3;
    s.label = "3 / 2 bars";
    return s;
}

TEST (CueOptimiserStrategy, EqualityComparesNameAndRegionsOnly)
{
    struct Case
    {
        const char* what;
        std::function<void (CueOptimiserStrategy&)> change;
        bool stillEqual;
    };

    // The second case changes all the card texts, totals, meter and flags at once to show that
    // none of them take part in equality. The region index is ignored too, but region names, bars,
    // meter, order and count all matter.
    const Case cases[] {
        { "unchanged", [] (auto&) {}, true },
        { "card texts and totals", [] (auto& s) { s.label = "x"; s.notes = "y"; s.recommendationName = "z"; s.bars = 9; s.bpm = 1.0;
                                                  s.totalDurationSeconds = 1.0; s.transitionPercent = 1.0; s.sourceBpm = 90.0;
                                                  s.isExportReady = true; s.meterNumerator = 7; }, true },
        { "region index", [] (auto& s) { s.regions[0].regionIndex = 7; }, true },
        { "region tempo within 0.001", [] (auto& s) { s.regions[1].bpm += 0.0009; }, true },
        { "region duration within 0.001", [] (auto& s) { s.regions[0].durationSeconds -= 0.0009; }, true },
        { "region tempo beyond 0.001", [] (auto& s) { s.regions[1].bpm += 0.002; }, false },
        { "region duration beyond 0.001", [] (auto& s) { s.regions[1].durationSeconds += 0.002; }, false },
        { "strategy name", [] (auto& s) { s.strategyName = "Clean Tail Bar"; }, false },
        { "region name", [] (auto& s) { s.regions[0].regionName = "Main"; }, false },
        { "region bars", [] (auto& s) { s.regions[0].bars = 2; }, false },
        { "region meter", [] (auto& s) { s.regions[1].meterNumerator = 3; }, false },
        { "region order", [] (auto& s) { std::swap (s.regions[0], s.regions[1]); }, false },
        { "one region fewer", [] (auto& s) { s.regions.pop_back(); }, false },
        { "no regions", [] (auto& s) { s.regions.clear(); }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto other = transition();
        c.change (other);
        EXPECT_EQ (transition() == other, c.stillEqual);
        EXPECT_EQ (other == transition(), c.stillEqual);
    }
}

TEST (CueOptimiserStrategy, NewStrategyDefaults)
{
    // A default strategy has no name or regions and zero bars and length. Both its own meter and
    // its source meter start at 4/4, and both flags start off.
    const CueOptimiserStrategy s;
    EXPECT_TRUE (s.strategyName.isEmpty());
    EXPECT_TRUE (s.regions.empty());
    EXPECT_EQ (s.bars, 0);
    EXPECT_EQ (s.meterNumerator, 4);
    EXPECT_EQ (s.meterDenominator, 4);
    EXPECT_EQ (s.sourceMeterNumerator, 4);
    EXPECT_EQ (s.sourceMeterDenominator, 4);
    EXPECT_EQ (s.totalDurationSeconds, 0.0);
    EXPECT_FALSE (s.isExportReady);
    EXPECT_FALSE (s.completeMusicalStructure);
}
} // namespace
} // namespace vellumar
