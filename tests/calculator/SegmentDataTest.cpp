/*
 * Fixes the field values of a freshly built segment and of one built from a number, which names
 * both the segment and its cue after that number.
 */
#include "calculator/MusicalLength.h"
#include "calculator/SegmentData.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (SegmentData, DefaultsDescribeTenSecondsOfEightBarsAt120)
{
    const SegmentData s;
    EXPECT_EQ (s.id, 1);
    EXPECT_EQ (s.name, "Segment 1");
    EXPECT_EQ (s.cueName, "Segment 1");
    EXPECT_TRUE (s.cueNumber.isEmpty());
    EXPECT_TRUE (s.sourceProjectCueId.isEmpty());
    EXPECT_EQ (s.reelNumber, 1);
    EXPECT_FALSE (s.hasReelNumber);
    EXPECT_EQ (s.startTimecode, "00:00:00:00");
    EXPECT_EQ (s.endTimecode, "00:00:10:00");
    EXPECT_EQ (s.fpsLabel, "24");
    EXPECT_EQ (s.meterNumerator, 4);
    EXPECT_EQ (s.meterDenominator, 4);
    EXPECT_EQ (s.tempo, 120.0);
    EXPECT_EQ (s.bars, 8);
    EXPECT_EQ (s.mode, CalcMode::barsBeats);
    EXPECT_FALSE (s.isDurationMode);
    EXPECT_FALSE (s.isTapTempoMode);
    EXPECT_TRUE (s.isMusicalMode);
    EXPECT_FALSE (s.isChained);
    EXPECT_EQ (s.cueOptimiserToleranceBpm, 3.0);
    EXPECT_EQ (s.cueOptimiserTransitionOriginalBars, 0);
    EXPECT_FALSE (s.cueOptimiserTransitionReversed);
    EXPECT_FALSE (s.selectedCueOptimiserStrategy.has_value());
    EXPECT_FALSE (s.selectedPerfectFitOption.has_value());
    // At 120 bpm a 4/4 bar lasts 2 s, so the 10 s effective length measures five bars even though
    // the bars field holds 8.
    EXPECT_EQ (s.durationSeconds, 10.0);
    EXPECT_EQ (s.effectiveStartTimecode, "00:00:00:00");
    EXPECT_EQ (s.effectiveEndTimecode, "00:00:10:00");
    EXPECT_EQ (s.effectiveDurationSeconds, 10.0);

    // The default segment is five bars long.
    EXPECT_EQ (formatBarsAndFrames (s.effectiveDurationSeconds, s.tempo, s.meterNumerator, s.meterDenominator, 24.0).text,
               "5 Bars");
}

TEST (SegmentData, NumberedConstructionNamesTheSegment)
{
    // Only the fields derived from the number change, while tempo and timecodes keep their
    // defaults.
    const SegmentData s (12);
    EXPECT_EQ (s.id, 12);
    EXPECT_EQ (s.name, "Segment 12");
    EXPECT_EQ (s.cueName, "Segment 12");
    EXPECT_EQ (s.tempo, 120.0);
    EXPECT_EQ (s.endTimecode, "00:00:10:00");
}
} // namespace
} // namespace vellumar
