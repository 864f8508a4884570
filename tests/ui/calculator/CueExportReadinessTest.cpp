/*
 * Checks isExportReady on single segments and isCueGroupExportReady on lists of them. Each
 * not-ready case builds a fresh ready segment, applies one edit to it and expects the result to
 * fail.
 */
#include "calculator/CalculatorEngine.h"
#include "ui/calculator/CueExportReadiness.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace vellumar
{
namespace
{
constexpr auto nan = std::numeric_limits<double>::quiet_NaN();
constexpr auto inf = std::numeric_limits<double>::infinity();

// An 11-second Perfect Fit segment holding the engine's own "Faster Complete
// Fit" pick: export-ready, complete, 6 bars of 4/4.
SegmentData pickedSegment()
{
    SegmentData s;
    s.mode = CalcMode::perfectFit;
    s.effectiveDurationSeconds = 11.0;
    // Runs the engine on the segment and keeps its second Perfect Fit option; at() throws if the
    // engine gave fewer than two.
    s.selectedPerfectFitOption = CalculatorEngine::calculateSegment (s).perfectFitOptions.at (1);
    return s;
}

// Two regions that together fill 20 seconds.
SegmentData strategySegment()
{
    CueOptimiserStrategy strategy;
    strategy.strategyName = "Two Tempos";
    // At 120 bpm in 4/4 a bar lasts 2 s, so 4 bars take 8 s and 6 bars take 12 s, which add up to
    // the 20 s total.
    strategy.regions = { { 0, "A", 4, 120.0, 4, 4, 8.0 }, { 1, "B", 6, 120.0, 4, 4, 12.0 } };
    strategy.totalDurationSeconds = 20.0;
    strategy.isExportReady = true;
    strategy.completeMusicalStructure = true;

    SegmentData s;
    s.selectedCueOptimiserStrategy = strategy;
    return s;
}

TEST (CueExportReadiness, OnlyACompletePlayablePickIsReady)
{
    ASSERT_TRUE (isExportReady (pickedSegment()));
    // Both starting segments must be ready, or every not-ready case below could pass for the wrong
    // reason.
    ASSERT_TRUE (isExportReady (strategySegment()));

    using Edit = std::function<void (SegmentData&)>;
    // Wraps an edit of the picked option. It dereferences the optional, so it is used only with
    // pickedSegment.
    const auto option = [] (std::function<void (PerfectFitOption&)> edit) -> Edit {
        return [edit] (SegmentData& s) { edit (*s.selectedPerfectFitOption); };
    };
    // The same for the first region of the picked strategy, used only with strategySegment.
    const auto firstRegion = [] (std::function<void (CueOptimiserRegion&)> edit) -> Edit {
        return [edit] (SegmentData& s) { edit (s.selectedCueOptimiserStrategy->regions[0]); };
    };

    const struct
    {
        const char* what;
        // make builds the starting segment, and edit then breaks one property of it.
        SegmentData (*make)();
        Edit edit;
    } notReady[] = {
        { "no pick: the raw values are never handed over", pickedSegment, [] (SegmentData& s) { s.selectedPerfectFitOption.reset(); } },
        { "an option that is not export-ready", pickedSegment, option ([] (PerfectFitOption& o) { o.isExportReady = false; }) },
        { "an incomplete option", pickedSegment, option ([] (PerfectFitOption& o) { o.completeWholeBars = false; }) },
        { "no bar", pickedSegment, option ([] (PerfectFitOption& o) { o.bars = 0; }) },
        { "a tempo that is not a number", pickedSegment, option ([] (PerfectFitOption& o) { o.bpm = nan; }) },
        { "an infinite tempo", pickedSegment, option ([] (PerfectFitOption& o) { o.bpm = inf; }) },
        { "a meter of 0", pickedSegment, option ([] (PerfectFitOption& o) { o.meterDenominator = 0; }) },
        { "an infinite length", pickedSegment, option ([] (PerfectFitOption& o) { o.durationSeconds = inf; }) },
        { "a length of 0", pickedSegment, option ([] (PerfectFitOption& o) { o.durationSeconds = 0.0; }) },
        { "an incomplete strategy", strategySegment, [] (SegmentData& s) { s.selectedCueOptimiserStrategy->completeMusicalStructure = false; } },
        { "a strategy without regions", strategySegment, [] (SegmentData& s) { s.selectedCueOptimiserStrategy->regions.clear(); } },
        { "a region with a tempo that is not a number", strategySegment, firstRegion ([] (CueOptimiserRegion& r) { r.bpm = nan; }) },
        { "a region without a bar", strategySegment, firstRegion ([] (CueOptimiserRegion& r) { r.bars = 0; }) },
        { "a region of no length", strategySegment, firstRegion ([] (CueOptimiserRegion& r) { r.durationSeconds = -1.0; }) },
        { "a strategy and a segment without a length", strategySegment, [] (SegmentData& s) {
              // The strategy's total and the segment's own length are both removed, together, in
              // this one case.
              s.selectedCueOptimiserStrategy->totalDurationSeconds = 0.0;
              s.effectiveDurationSeconds = nan;
          } },
    };

    for (const auto& c : notReady)
    {
        // A fresh segment per case, so no edit carries over into the next.
        auto segment = c.make();
        c.edit (segment);
        EXPECT_FALSE (isExportReady (segment)) << c.what;
    }
}

TEST (CueExportReadiness, AGroupIsReadyWhenEverySegmentIs)
{
    auto unpicked = pickedSegment();
    unpicked.selectedPerfectFitOption.reset();

    // An empty group is not ready.
    EXPECT_FALSE (isCueGroupExportReady ({}));
    EXPECT_TRUE (isCueGroupExportReady ({ pickedSegment(), strategySegment() }));
    // One unpicked segment among two ready ones makes the whole group not ready.
    EXPECT_FALSE (isCueGroupExportReady ({ pickedSegment(), unpicked, strategySegment() }));
}
} // namespace
} // namespace vellumar
