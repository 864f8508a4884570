/*
 * Tests AppState, the calculator session: an ordered list of segments with one selected, a counter
 * for new segment ids, and a timeline recomputed after each edit, in which chained segments are
 * laid end to end in seconds. AppState is a change broadcaster, so a CountingListener counts the
 * messages an edit posts once deliverPendingMessages has run the message queue. Helpers build
 * segments by timecode or by duration and load them in place of the session's content. Tables of
 * cases check which edits post messages, which ones clear a segment's pick, and how the chained
 * timeline comes out.
 */
#include "calculator/AppState.h"
#include "calculator/CalculatorSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vellumar
{
namespace
{
// Counts every change message delivered to it; tests reset count before an action.
struct CountingListener : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

// Runs every message posted so far: a marker posted now is delivered after
// any change message already pending, since the queue is first in, first out.
void deliverPendingMessages()
{
    // The flag is shared with the lambda, so it outlives this call even if the marker runs after a
    // timeout.
    auto delivered = std::make_shared<std::atomic<bool>> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });

    // Gives up after five seconds, so a stuck queue fails the test instead of hanging it.
    const auto deadline = juce::Time::getMillisecondCounter() + 5000;
    // Dispatches in 5 ms slices until the marker has run.
    while (! *delivered && juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

    ASSERT_TRUE (*delivered);
}

// Defaults to 24 fps and not chained.
SegmentData timecodeSegment (const char* start, const char* end, const char* fps = "24", bool chained = false)
{
    SegmentData segment;
    segment.startTimecode = start;
    segment.endTimecode = end;
    segment.fpsLabel = fps;
    segment.isChained = chained;
    return segment;
}

SegmentData durationSegment (double seconds, const char* start = "00:00:00:00", bool chained = false)
{
    // In duration mode the typed end is not used, so it is left at zero.
    auto segment = timecodeSegment (start, "00:00:00:00", "24", chained);
    segment.isDurationMode = true;
    segment.durationSeconds = seconds;
    return segment;
}

// Replaces the session's content by the given segments (ids from 2 on).
void loadSegments (AppState& state, std::vector<SegmentData> segments)
{
    // Appending first keeps the session from ever dropping to no segments, since removing the last
    // one is refused; then one segment is removed from the front for each that was there before.
    const auto before = state.getSegments().size();
    state.appendSegments (std::move (segments));
    for (std::size_t i = 0; i < before; ++i)
    {
        state.setSelectedIndex (0);
        state.removeSelectedSegment();
    }
    // Selects the first loaded segment.
    state.setSelectedIndex (0);
}

// A fixed pick to set on a segment; tests later compare it by value.
PerfectFitOption someOption()
{
    PerfectFitOption option;
    option.optionName = "Nearest Complete Fit";
    option.bars = 5;
    option.bpm = 120.0;
    return option;
}

CueOptimiserStrategy someStrategy()
{
    CueOptimiserStrategy strategy;
    strategy.strategyName = "Transition Point";
    strategy.bars = 5;
    strategy.bpm = 121.0;
    return strategy;
}

class AppStateTest : public ::testing::Test
{
protected:
    // The listener stays attached for the whole test, so every edit's message is counted.
    AppStateTest() { state.addChangeListener (&listener); }
    ~AppStateTest() override { state.removeChangeListener (&listener); }

    // The change messages that the action causes once everything pending is delivered.
    int messagesFrom (const std::function<void (AppState&)>& action)
    {
        // Flushes messages from earlier edits first, so only the action's own messages are
        // counted.
        deliverPendingMessages();
        listener.count = 0;
        action (state);
        deliverPendingMessages();
        return listener.count;
    }

    AppState state;
    CountingListener listener;
};

// A new session holds one segment of 10 s with id 1, so the next id is 2.
TEST_F (AppStateTest, NewSessionHoldsOneTenSecondSegment)
{
    ASSERT_EQ (state.getSegments().size(), 1u);
    const auto& segment = state.getSegments().front();
    EXPECT_EQ (segment.id, 1);
    EXPECT_EQ (segment.name, "Segment 1");
    EXPECT_EQ (segment.effectiveStartTimecode, "00:00:00:00");
    EXPECT_EQ (segment.effectiveEndTimecode, "00:00:10:00");
    EXPECT_DOUBLE_EQ (segment.effectiveDurationSeconds, 10.0);
    EXPECT_EQ (state.getSelectedIndex(), 0);
    EXPECT_EQ (state.getNextSegmentId(), 2);
    EXPECT_DOUBLE_EQ (state.getTotalTimelineSeconds(), 10.0);
    EXPECT_EQ (state.getTotalTimelineTimecode(), "00:00:10:00");
    EXPECT_EQ (state.getSelectedDurationText(), "10.000 s");
    EXPECT_EQ (state.getSelectedSegment(), &state.getSegments().front());
}

TEST_F (AppStateTest, ChangeMessagesOnlyForEditsThatApply)
{
    struct Case
    {
        const char* what;
        std::function<void (AppState&)> prepare;
        std::function<void (AppState&)> action;
        int messages;
    };

    const auto nothing = [] (AppState&) {};
    // Leaves three segments with the middle one selected.
    const auto threeSegments = [] (AppState& s) { s.addSegment(); s.addSegment(); s.setSelectedIndex (1); };

    // A message is posted only when content or selection changes, except that
    // updateSelectedSegment posts even when its function changes nothing. Out-of-range rows,
    // clamped selections that land on the current row, removing the only segment, an empty append
    // and a bare recompute post nothing. Several edits before delivery merge into one message.
    const std::vector<Case> cases {
        { "append nothing", nothing, [] (AppState& s) { s.appendSegments ({}); }, 0 },
        { "append one", nothing, [] (AppState& s) { s.appendSegments ({ SegmentData() }); }, 1 },
        { "clear all", nothing, [] (AppState& s) { s.resetSegments(); }, 1 },
        { "add", nothing, [] (AppState& s) { s.addSegment(); }, 1 },
        { "remove the only segment", nothing, [] (AppState& s) { s.removeSelectedSegment(); }, 0 },
        { "remove one of three", threeSegments, [] (AppState& s) { s.removeSelectedSegment(); }, 1 },
        { "split a tap take", nothing, [] (AppState& s) { s.splitTapSegment(); }, 1 },
        { "update selected, changing nothing", nothing,
          [] (AppState& s) { s.updateSelectedSegment ([] (SegmentData&) {}); }, 1 },
        { "update row 0", nothing, [] (AppState& s) { s.updateSegment (0, [] (SegmentData& x) { x.isChained = true; }); }, 1 },
        { "update row -1", nothing, [] (AppState& s) { s.updateSegment (-1, [] (SegmentData& x) { x.bars = 3; }); }, 0 },
        { "update row past the end", threeSegments,
          [] (AppState& s) { s.updateSegment (3, [] (SegmentData& x) { x.bars = 3; }); }, 0 },
        { "select another", threeSegments, [] (AppState& s) { s.setSelectedIndex (2); }, 1 },
        { "select the current", threeSegments, [] (AppState& s) { s.setSelectedIndex (1); }, 0 },
        { "select -5 with the first selected", nothing, [] (AppState& s) { s.setSelectedIndex (-5); }, 0 },
        { "select 99 with the last selected", [] (AppState& s) { s.addSegment(); },
          [] (AppState& s) { s.setSelectedIndex (99); }, 0 },
        { "cue identity", nothing, [] (AppState& s) { s.setCueIdentity ("1M1", "1", "2"); }, 1 },
        { "pick an option", nothing, [] (AppState& s) { s.setSelectedPerfectFitOption (someOption()); }, 1 },
        { "clear the option", nothing, [] (AppState& s) { s.setSelectedPerfectFitOption (std::nullopt); }, 1 },
        { "pick a strategy", nothing, [] (AppState& s) { s.setSelectedCueOptimiserStrategy (someStrategy()); }, 1 },
        { "recompute only", nothing, [] (AppState& s) { s.recomputeTimeline(); }, 0 },
        { "several edits before delivery coalesce", nothing,
          [] (AppState& s) { s.addSegment(); s.addSegment(); s.setSelectedIndex (0); s.resetSegments(); }, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // messagesFrom flushes the messages from this reset and the preparation before the action
        // runs.
        deliverPendingMessages();
        state.resetSegments();
        c.prepare (state);
        EXPECT_EQ (messagesFrom (c.action), c.messages);
    }
}

TEST_F (AppStateTest, NoMessageWithoutAListenerAndNoneFromConstruction)
{
    CountingListener late;
    AppState other;
    other.addSegment(); // no listener yet: nothing is triggered
    other.addChangeListener (&late);
    deliverPendingMessages();
    EXPECT_EQ (late.count, 0);
    // Once a listener is attached, the next edit posts a message that reaches it.
    other.addSegment();
    deliverPendingMessages();
    EXPECT_EQ (late.count, 1);
    other.removeChangeListener (&late);
}

TEST_F (AppStateTest, ListenerSeesTheFinishedEdit)
{
    struct Checking : juce::ChangeListener
    {
        explicit Checking (AppState& s) : state (s) {}
        // Runs when the message is delivered, so it reads the state after the append and the
        // recompute have finished.
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            const auto& last = state.getSegments().back();
            seenEnd = last.effectiveEndTimecode;
            seenSelection = state.getSelectedIndex();
        }
        AppState& state;
        juce::String seenEnd;
        int seenSelection = -1;
    } checking (state);

    state.addChangeListener (&checking);
    state.appendSegments ({ timecodeSegment ("00:00:00:00", "00:00:30:00", "24", true) });
    deliverPendingMessages();
    state.removeChangeListener (&checking);

    // The default first segment is not chained, so the appended segment starts its own chain and
    // keeps 0 to 30 s; the selection moved to it at index 1.
    EXPECT_EQ (checking.seenEnd, "00:00:30:00");
    EXPECT_EQ (checking.seenSelection, 1);
}

TEST_F (AppStateTest, PicksClearedOnlyByEditsOfTheSelectedSegment)
{
    struct Case
    {
        const char* what;
        std::function<void (AppState&)> action;
        bool keepsPick;
    };

    // Only updateSelectedSegment drops the pick. updateSegment on the same row, cue identity,
    // moving the selection, adding, splitting and recomputing all keep it.
    const std::vector<Case> cases {
        { "update selected", [] (AppState& s) { s.updateSelectedSegment ([] (SegmentData&) {}); }, false },
        { "update the selected row", [] (AppState& s) { s.updateSegment (0, [] (SegmentData& x) { x.isChained = true; }); }, true },
        { "cue identity", [] (AppState& s) { s.setCueIdentity ("A", "1", "1"); }, true },
        { "select away", [] (AppState& s) { s.setSelectedIndex (1); }, true },
        { "add", [] (AppState& s) { s.addSegment(); }, true },
        { "split", [] (AppState& s) { s.splitTapSegment(); }, true },
        { "recompute", [] (AppState& s) { s.recomputeTimeline(); }, true },
    };

    for (const bool withStrategy : { false, true })
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (std::string (c.what) + (withStrategy ? " (strategy)" : " (option)"));
            // Two segments with the first one selected, which then gets the pick.
            state.resetSegments();
            state.addSegment();
            state.setSelectedIndex (0);

            if (withStrategy)
                state.setSelectedCueOptimiserStrategy (someStrategy());
            else
                state.setSelectedPerfectFitOption (someOption());

            c.action (state);

            // The pick was set on the first segment, so that is where it is looked for.
            const auto& first = state.getSegments().front();
            const bool kept = withStrategy ? first.selectedCueOptimiserStrategy.has_value()
                                           : first.selectedPerfectFitOption.has_value();
            EXPECT_EQ (kept, c.keepsPick);

            // A new segment never inherits a pick.
            const auto& last = state.getSegments().back();
            // Only when the action added a third segment is the last one new.
            if (state.getSegments().size() > 2)
                EXPECT_FALSE (last.selectedPerfectFitOption.has_value() || last.selectedCueOptimiserStrategy.has_value());
        }
    }
}

TEST_F (AppStateTest, OptionAndStrategyExcludeEachOther)
{
    // Setting either pick clears the other, but clearing one with nullopt leaves the other alone.
    state.setSelectedCueOptimiserStrategy (someStrategy());
    state.setSelectedPerfectFitOption (std::nullopt);
    EXPECT_TRUE (state.getSelectedSegment()->selectedCueOptimiserStrategy.has_value());

    state.setSelectedPerfectFitOption (someOption());
    EXPECT_FALSE (state.getSelectedSegment()->selectedCueOptimiserStrategy.has_value());
    ASSERT_TRUE (state.getSelectedSegment()->selectedPerfectFitOption.has_value());
    EXPECT_EQ (*state.getSelectedSegment()->selectedPerfectFitOption, someOption());

    state.setSelectedCueOptimiserStrategy (std::nullopt);
    EXPECT_TRUE (state.getSelectedSegment()->selectedPerfectFitOption.has_value());

    state.setSelectedCueOptimiserStrategy (someStrategy());
    EXPECT_FALSE (state.getSelectedSegment()->selectedPerfectFitOption.has_value());
    ASSERT_TRUE (state.getSelectedSegment()->selectedCueOptimiserStrategy.has_value());
    EXPECT_EQ (*state.getSelectedSegment()->selectedCueOptimiserStrategy, someStrategy());
}

TEST_F (AppStateTest, ChainedTimeline)
{
    struct Expected
    {
        const char* start;
        const char* end;
        double seconds;
        bool excluded;
    };

    struct Case
    {
        const char* what;
        std::vector<SegmentData> segments;
        std::vector<Expected> expected;
        double total;
    };

    // Chained and typed at 20 s, with a negative duration that counts as zero length.
    auto negative = durationSegment (-4.0, "00:00:20:00", true);
    // A frame-rate label the code does not know.
    auto unknownRate = timecodeSegment ("00:00:01:00", "00:00:02:00", "nonsense");

    // As these cases show, the first included chained segment keeps its own start, and each later
    // chained segment starts where the previous included chained one ended and keeps its length.
    // Unchained segments keep their typed times and still add to the total, and a segment whose
    // end is before its start is excluded from both the chain and the total. For example, 10 s
    // followed by a 5 s segment typed at 1:00 gives 10 to 15 s and a total of 15 s.
    const std::vector<Case> cases {
        { "a gap between chained segments closes",
          { timecodeSegment ("00:00:00:00", "00:00:10:00", "24", true),
            timecodeSegment ("00:01:00:00", "00:01:05:00", "24", true) },
          { { "00:00:00:00", "00:00:10:00", 10.0, false }, { "00:00:10:00", "00:00:15:00", 5.0, false } },
          15.0 },
        { "the first chained segment keeps its own start",
          { timecodeSegment ("00:00:05:00", "00:00:07:00", "24", true),
            timecodeSegment ("00:00:00:00", "00:00:03:00", "24", true) },
          { { "00:00:05:00", "00:00:07:00", 2.0, false }, { "00:00:07:00", "00:00:10:00", 3.0, false } },
          5.0 },
        { "an unchained segment between chained ones neither breaks nor advances the chain",
          { timecodeSegment ("00:00:00:00", "00:00:10:00", "24", true),
            timecodeSegment ("00:01:40:00", "00:01:50:00", "24", false),
            timecodeSegment ("00:00:50:00", "00:00:55:00", "24", true) },
          { { "00:00:00:00", "00:00:10:00", 10.0, false },
            { "00:01:40:00", "00:01:50:00", 10.0, false },
            { "00:00:10:00", "00:00:15:00", 5.0, false } },
          25.0 },
        { "overlapping unchained segments both count",
          { timecodeSegment ("00:00:00:00", "00:00:10:00"), timecodeSegment ("00:00:05:00", "00:00:08:00") },
          { { "00:00:00:00", "00:00:10:00", 10.0, false }, { "00:00:05:00", "00:00:08:00", 3.0, false } },
          13.0 },
        { "an end before the start excludes a segment and does not advance the chain",
          { timecodeSegment ("00:00:00:00", "00:00:10:00", "24", true),
            timecodeSegment ("00:00:20:00", "00:00:15:00", "24", true),
            timecodeSegment ("00:00:30:00", "00:00:32:00", "24", true) },
          { { "00:00:00:00", "00:00:10:00", 10.0, false },
            { "00:00:10:00", "00:00:05:00", -5.0, true },
            { "00:00:10:00", "00:00:12:00", 2.0, false } },
          12.0 },
        { "an excluded segment first does not start the chain",
          { timecodeSegment ("00:00:20:00", "00:00:15:00", "24", true),
            timecodeSegment ("00:00:03:00", "00:00:04:00", "24", true) },
          { { "00:00:20:00", "00:00:15:00", -5.0, true }, { "00:00:03:00", "00:00:04:00", 1.0, false } },
          1.0 },
        { "a negative duration has length 0 and is included",
          { timecodeSegment ("00:00:00:00", "00:00:10:00", "24", true), negative,
            durationSegment (2.5, "00:05:00:00", true) },
          { { "00:00:00:00", "00:00:10:00", 10.0, false },
            { "00:00:10:00", "00:00:10:00", 0.0, false },
            { "00:00:10:00", "00:00:12:12", 2.5, false } },
          12.5 },
        { "mixed frame rates carry the chain in seconds",
          { timecodeSegment ("00:00:00:00", "00:00:01:05", "25", true),
            timecodeSegment ("00:10:00:00", "00:10:01:00", "24", true),
            timecodeSegment ("00:00:00:00", "00:00:00:15", "30", true) },
          { { "00:00:00:00", "00:00:01:05", 1.2, false },
            { "00:00:01:05", "00:00:02:05", 1.0, false },
            { "00:00:02:06", "00:00:02:21", 0.5, false } },
          2.7 },
        { "a drop-frame segment continues a chain at its own labels",
          { timecodeSegment ("00:00:00:00", "00:01:00:00", "24", true),
            timecodeSegment ("00:00:00;00", "00:00:10;00", "29.97 DF", true) }, // 300 frames of 1.001/30 s
          { { "00:00:00:00", "00:01:00:00", 60.0, false },
            { "00:00:59;28", "00:01:10;00", 10.01, false } },
          60.0 + 10.01 },
        { "an unknown frame-rate label reads as 24",
          { unknownRate },
          { { "00:00:01:00", "00:00:02:00", 1.0, false } },
          1.0 },
    };

    // Frame labels come from seconds at each segment's own rate: in the mixed-rate case the 24 fps
    // segment starts at 1.2 s, which is 1 s and 4.8 frames, shown as 01:05, and the 30 fps one
    // starts at 2.2 s, shown as 02:06.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // loadSegments replaces the whole session, so each case starts from its own segments only.
        loadSegments (state, c.segments);
        const auto& segments = state.getSegments();
        ASSERT_EQ (segments.size(), c.expected.size());

        for (std::size_t i = 0; i < segments.size(); ++i)
        {
            SCOPED_TRACE (i);
            EXPECT_EQ (segments[i].effectiveStartTimecode, c.expected[i].start);
            EXPECT_EQ (segments[i].effectiveEndTimecode, c.expected[i].end);
            // Compared within a tolerance, since mixed rates give values such as 1.2 s.
            EXPECT_NEAR (segments[i].effectiveDurationSeconds, c.expected[i].seconds, 1e-9);
            EXPECT_EQ (isExcludedFromTimeline (segments[i]), c.expected[i].excluded);
            // The typed timecodes are never replaced by the chained ones.
            EXPECT_EQ (segments[i].startTimecode, c.segments[i].startTimecode);
            EXPECT_EQ (segments[i].endTimecode, c.segments[i].endTimecode);
        }

        EXPECT_NEAR (state.getTotalTimelineSeconds(), c.total, 1e-9);
    }
}

TEST_F (AppStateTest, EditsRecomputeTheTimeline)
{
    loadSegments (state, { timecodeSegment ("00:00:00:00", "00:00:10:00", "24", true),
                           timecodeSegment ("00:01:00:00", "00:01:05:00", "24", false) });

    // Chaining the second segment moves it to the first one's end at 10 s, while its typed 1:00
    // start stays in startTimecode.
    state.updateSegment (1, [] (SegmentData& s) { s.isChained = true; });
    EXPECT_EQ (state.getSegments()[1].effectiveStartTimecode, "00:00:10:00");

    // The selection is still the first segment, so lengthening it to 20 s pushes the chained
    // second segment to 20 to 25 s.
    state.updateSelectedSegment ([] (SegmentData& s) { s.endTimecode = "00:00:20:00"; });
    EXPECT_EQ (state.getSegments()[1].effectiveEndTimecode, "00:00:25:00");
    EXPECT_DOUBLE_EQ (state.getTotalTimelineSeconds(), 25.0);

    // Removing the first leaves the second as the first of its chain, back at its typed 1:00
    // start, and the total falls to 5 s.
    state.removeSelectedSegment();
    EXPECT_EQ (state.getSegments()[0].effectiveStartTimecode, "00:01:00:00");
    EXPECT_DOUBLE_EQ (state.getTotalTimelineSeconds(), 5.0);
}

TEST_F (AppStateTest, TotalTimecodeFollowsTheSelectedFrameRate)
{
    // The total is shown at the selected segment's rate: 10.5 s is 10 s and 12 frames at 24 fps,
    // or 10 s and 15 frames at 30 fps.
    loadSegments (state, { durationSegment (10.0), timecodeSegment ("00:00:00:00", "00:00:00:15", "30") });
    EXPECT_DOUBLE_EQ (state.getTotalTimelineSeconds(), 10.5);
    EXPECT_EQ (state.getTotalTimelineTimecode(), "00:00:10:12");
    state.setSelectedIndex (1);
    EXPECT_EQ (state.getTotalTimelineTimecode(), "00:00:10:15");
    EXPECT_EQ (state.getSelectedDurationText(), "0.500 s");
}

TEST_F (AppStateTest, ClearAllKeepsCountingIds)
{
    // Customises the first segment, so the reset can be seen to return every field to its default.
    state.updateSelectedSegment ([] (SegmentData& s)
    {
        s.fpsLabel = "25";
        s.tempo = 90.0;
        s.isChained = true;
        s.cueNumber = "1M1";
        s.hasReelNumber = true;
        s.reelNumber = 4;
    });
    for (int i = 0; i < 5; ++i)
        state.addSegment();
    state.setSelectedIndex (2);
    // Ids 1 to 6 are in use, so the next is 7.
    ASSERT_EQ (state.getNextSegmentId(), 7);

    // Clearing replaces every segment with one default segment that takes the next id, 7; the
    // counter is not reset.
    state.resetSegments();

    ASSERT_EQ (state.getSegments().size(), 1u);
    const auto& cleared = state.getSegments().front();
    EXPECT_EQ (cleared.id, 7);
    EXPECT_EQ (cleared.name, "Segment 7");
    EXPECT_EQ (cleared.cueName, "Segment 7");
    EXPECT_EQ (cleared.cueNumber, "");
    // Without a reel flag the reel number reads 1.
    EXPECT_EQ (cleared.reelNumber, 1);
    EXPECT_FALSE (cleared.hasReelNumber);
    EXPECT_EQ (cleared.startTimecode, "00:00:00:00");
    EXPECT_EQ (cleared.endTimecode, "00:00:00:00");
    EXPECT_EQ (cleared.fpsLabel, "24");
    EXPECT_DOUBLE_EQ (cleared.tempo, 120.0);
    EXPECT_EQ (cleared.bars, 4);
    EXPECT_DOUBLE_EQ (cleared.durationSeconds, 0.0);
    EXPECT_FALSE (cleared.isChained);
    EXPECT_FALSE (cleared.isTapTempoMode);
    EXPECT_EQ (cleared.mode, CalcMode::barsBeats);
    EXPECT_EQ (state.getSelectedIndex(), 0);
    EXPECT_DOUBLE_EQ (state.getTotalTimelineSeconds(), 0.0);
    EXPECT_EQ (state.getSelectedDurationText(), "0.000 s");

    // The next added segment takes id 8 and copies the cleared segment's zero times.
    state.addSegment();
    const auto& added = state.getSegments().back();
    EXPECT_EQ (added.name, "Segment 8");
    EXPECT_EQ (added.startTimecode, "00:00:00:00");
    EXPECT_EQ (added.endTimecode, "00:00:00:00");
    EXPECT_EQ (state.getNextSegmentId(), 9);
}

TEST_F (AppStateTest, AddCopiesTheLastSegmentNotTheSelectedOne)
{
    auto first = timecodeSegment ("00:00:00:00", "00:00:10:00", "25", true);
    first.tempo = 80.0;
    auto last = timecodeSegment ("00:02:00:00", "00:02:08:00", "30", true);
    last.tempo = 140.0;
    last.meterNumerator = 7;
    last.meterDenominator = 8;
    last.bars = 12;
    last.mode = CalcMode::perfectFit;
    last.isDurationMode = true;
    last.durationSeconds = 3.0;
    last.isMusicalMode = false;
    last.isTapTempoMode = true;
    last.cueOptimiserToleranceBpm = 6.0;
    last.reelNumber = 0;
    last.hasReelNumber = true;
    last.cueNumber = "2M3";
    last.cueName = "Chase";
    last.sourceProjectCueId = "cue-9";
    // Loaded with ids 2 and 3, so the next added segment gets 4.
    loadSegments (state, { first, last });
    state.setSelectedIndex (0);
    // In duration mode the last segment lasts 3 s, so behind the first one's 10 s it ends at 13 s.
    ASSERT_EQ (state.getSegments()[1].effectiveEndTimecode, "00:00:13:00"); // chained behind the first

    // Although the first segment is selected, the new one copies the last, and the selection moves
    // to it.
    state.addSegment();

    ASSERT_EQ (state.getSegments().size(), 3u);
    EXPECT_EQ (state.getSelectedIndex(), 2);
    // Copied from the last segment are the rate, tempo, meter, bars, mode, duration settings,
    // tolerance and reel flag. The id, names, cue number, source cue, chaining and tap mode start
    // fresh, and the reel number comes out as 1.
    const auto& added = state.getSegments()[2];
    EXPECT_EQ (added.id, 4);
    EXPECT_EQ (added.name, "Segment 4");
    EXPECT_EQ (added.cueName, "Segment 4");
    EXPECT_EQ (added.cueNumber, "");
    EXPECT_EQ (added.sourceProjectCueId, "");
    EXPECT_EQ (added.startTimecode, "00:02:08:00"); // the typed end, not the chained one
    EXPECT_EQ (added.endTimecode, "00:02:08:00");
    EXPECT_EQ (added.reelNumber, 1);
    EXPECT_TRUE (added.hasReelNumber);
    EXPECT_FALSE (added.isChained);
    EXPECT_FALSE (added.isTapTempoMode);
    EXPECT_EQ (added.fpsLabel, "30");
    EXPECT_DOUBLE_EQ (added.tempo, 140.0);
    EXPECT_EQ (added.meterNumerator, 7);
    EXPECT_EQ (added.meterDenominator, 8);
    EXPECT_EQ (added.bars, 12);
    EXPECT_EQ (added.mode, CalcMode::perfectFit);
    EXPECT_TRUE (added.isDurationMode);
    EXPECT_DOUBLE_EQ (added.durationSeconds, 3.0);
    EXPECT_FALSE (added.isMusicalMode);
    EXPECT_DOUBLE_EQ (added.cueOptimiserToleranceBpm, 6.0);
    // Not chained and in duration mode, it runs 3 s from its own start, from 2:08 to 2:11.
    EXPECT_EQ (added.effectiveStartTimecode, "00:02:08:00");
    EXPECT_EQ (added.effectiveEndTimecode, "00:02:11:00");
}

TEST_F (AppStateTest, RemovingKeepsOrderAndClampsTheSelection)
{
    state.addSegment();
    state.addSegment();
    state.setSelectedIndex (1);
    // Removing the middle segment keeps ids 1 and 3 in order, and the selection stays at index 1,
    // now the old third segment.
    state.removeSelectedSegment();
    ASSERT_EQ (state.getSegments().size(), 2u);
    EXPECT_EQ (state.getSegments()[0].id, 1);
    EXPECT_EQ (state.getSegments()[1].id, 3);
    EXPECT_EQ (state.getSelectedIndex(), 1);

    // Removing the selected last row moves the selection to the new last row.
    state.removeSelectedSegment();
    ASSERT_EQ (state.getSegments().size(), 1u);
    EXPECT_EQ (state.getSegments()[0].id, 1);
    EXPECT_EQ (state.getSelectedIndex(), 0);

    // The only segment is never removed.
    state.removeSelectedSegment();
    EXPECT_EQ (state.getSegments().size(), 1u);

    state.addSegment();
    state.addSegment();
    state.removeSelectedSegment(); // the last of three
    EXPECT_EQ (state.getSelectedIndex(), 1);
}

TEST_F (AppStateTest, SelectionIsClamped)
{
    state.addSegment();
    state.addSegment();
    state.setSelectedIndex (-5);
    EXPECT_EQ (state.getSelectedIndex(), 0);
    state.setSelectedIndex (99);
    EXPECT_EQ (state.getSelectedIndex(), 2);
    EXPECT_EQ (state.getSelectedSegment(), &state.getSegments()[2]);
    // The smallest int still clamps to the first row.
    state.setSelectedIndex (std::numeric_limits<int>::min());
    EXPECT_EQ (state.getSelectedIndex(), 0);
}

TEST_F (AppStateTest, SplitStartsATapTakeWhereTheSelectedChainedSegmentEnds)
{
    auto chainedTempo = timecodeSegment ("00:05:00:00", "00:05:04:00", "24", true);
    chainedTempo.mode = CalcMode::tempo;
    chainedTempo.cueNumber = "1M2";
    auto inDuration = durationSegment (7.0);
    inDuration.mode = CalcMode::duration;
    // Loaded ids are 2, 3 and 4; the chained 4 s tempo segment typed at 5:00 runs from the first
    // one's end at 10 s to 14 s.
    loadSegments (state, { timecodeSegment ("00:00:00:00", "00:00:10:00", "24", true), chainedTempo, inDuration });
    state.setSelectedIndex (1);
    // A pick on the selected segment, to show that the take does not copy it.
    state.setSelectedPerfectFitOption (someOption());
    const auto totalBefore = state.getTotalTimelineSeconds();

    // The take is appended at the end, selected, and gets id 5.
    state.splitTapSegment();

    ASSERT_EQ (state.getSegments().size(), 4u);
    EXPECT_EQ (state.getSelectedIndex(), 3);
    const auto& take = state.getSegments()[3];
    EXPECT_EQ (take.id, 5);
    EXPECT_EQ (take.name, "Segment 5");
    EXPECT_EQ (take.cueName, "Segment 5");
    EXPECT_EQ (take.cueNumber, "");
    EXPECT_FALSE (take.selectedPerfectFitOption.has_value());
    EXPECT_EQ (take.startTimecode, "00:00:14:00"); // the chained end, not the typed one
    EXPECT_EQ (take.endTimecode, "00:00:14:00");
    EXPECT_EQ (take.effectiveStartTimecode, "00:00:14:00");
    EXPECT_EQ (take.effectiveEndTimecode, "00:00:14:00");
    EXPECT_DOUBLE_EQ (take.durationSeconds, 0.0);
    EXPECT_DOUBLE_EQ (take.effectiveDurationSeconds, 0.0);
    // The take is a zero-length tap segment in duration mode, so the total timeline does not
    // change.
    EXPECT_TRUE (take.isDurationMode);
    EXPECT_TRUE (take.isTapTempoMode);
    EXPECT_FALSE (take.isChained);
    EXPECT_EQ (take.mode, CalcMode::tempo);
    EXPECT_DOUBLE_EQ (state.getTotalTimelineSeconds(), totalBefore);

    // From a duration-mode source the take is in bars-and-beats mode and starts at that segment's
    // end at 7 s.
    state.setSelectedIndex (2);
    state.splitTapSegment();
    EXPECT_EQ (state.getSegments().back().mode, CalcMode::barsBeats);
    EXPECT_EQ (state.getSegments().back().startTimecode, "00:00:07:00");
}

TEST_F (AppStateTest, SplitAtADropFrameRateWritesDropFrameLabels)
{
    // At a drop-frame rate the take's start keeps the semicolon label, and the take copies the
    // rate.
    loadSegments (state, { timecodeSegment ("00:00:50;00", "00:01:00;02", "29.97 DF") });
    state.splitTapSegment();
    EXPECT_EQ (state.getSegments().back().startTimecode, "00:01:00;02");
    EXPECT_EQ (state.getSegments().back().fpsLabel, "29.97 DF");
}

TEST_F (AppStateTest, AppendGivesNewIdsAndNamesTheUnnamed)
{
    state.addSegment();
    SegmentData blank;
    blank.id = 99;
    blank.name = "";
    blank.cueName = "";
    SegmentData spaces;
    spaces.id = 99;
    spaces.name = "   ";
    SegmentData padded;
    padded.name = " Cue ";
    padded.effectiveEndTimecode = "stale";

    // The session already holds ids 1 and 2, so the appended segments get 3, 4 and 5 whatever id
    // they carried, and the first of them is selected. Blank or all-space names become Segment
    // plus the id, while other names are kept, padding included. Stale effective values are
    // recomputed on append.
    state.appendSegments ({ blank, spaces, padded });

    const auto& segments = state.getSegments();
    ASSERT_EQ (segments.size(), 5u);
    EXPECT_EQ (state.getSelectedIndex(), 2);
    EXPECT_EQ (segments[2].id, 3);
    EXPECT_EQ (segments[2].name, "Segment 3");
    EXPECT_EQ (segments[2].cueName, ""); // the cue name is never filled in
    EXPECT_EQ (segments[3].id, 4);
    EXPECT_EQ (segments[3].name, "Segment 4");
    EXPECT_EQ (segments[4].id, 5);
    EXPECT_EQ (segments[4].name, " Cue ");
    EXPECT_EQ (segments[4].effectiveEndTimecode, "00:00:10:00");
    EXPECT_EQ (state.getNextSegmentId(), 6);
}

TEST_F (AppStateTest, SessionTextIsAppendedWithNewIds)
{
    auto opening = timecodeSegment ("01:00:00:00", "01:00:08:00", "25", true);
    opening.id = 40;
    opening.name = "Opening";
    opening.cueName = "1M1 Opening";
    opening.cueNumber = "1M1";
    opening.sourceProjectCueId = "cue-1";
    opening.effectiveStartTimecode = "09:09:09:09"; // stale values are recomputed on entry
    opening.effectiveDurationSeconds = 99.0;
    auto tail = timecodeSegment ("01:02:00:00", "01:02:04:00", "25", true);
    tail.id = 41;
    tail.name = "";
    tail.selectedPerfectFitOption = someOption();

    std::vector<SegmentData> read;
    // Writes the two segments as session text and reads them back.
    ASSERT_TRUE (readCalculatorSession (writeCalculatorSession ({ opening, tail }), read));

    state.addSegment();
    state.setSelectedIndex (0);
    // Appended after the two existing segments, the first segment read becomes the selection.
    state.appendSegments (std::move (read));

    const auto& segments = state.getSegments();
    ASSERT_EQ (segments.size(), 4u);
    EXPECT_EQ (state.getSelectedIndex(), 2);
    EXPECT_EQ (segments[0].id, 1); // nothing in the session is replaced
    EXPECT_EQ (segments[1].id, 2);
    EXPECT_EQ (segments[2].id, 3);
    EXPECT_EQ (segments[2].name, "Opening");
    EXPECT_EQ (segments[2].cueName, "1M1 Opening");
    EXPECT_EQ (segments[2].sourceProjectCueId, "cue-1");
    EXPECT_EQ (segments[2].effectiveStartTimecode, "01:00:00:00");
    EXPECT_DOUBLE_EQ (segments[2].effectiveDurationSeconds, 8.0);
    EXPECT_EQ (segments[3].id, 4);
    EXPECT_EQ (segments[3].name, "Segment 4");
    // The tail is chained behind Opening, so it runs from 1:00:08:00 to 1:00:12:00.
    EXPECT_EQ (segments[3].effectiveStartTimecode, "01:00:08:00");
    EXPECT_EQ (segments[3].effectiveEndTimecode, "01:00:12:00");
    ASSERT_TRUE (segments[3].selectedPerfectFitOption.has_value());
    EXPECT_EQ (*segments[3].selectedPerfectFitOption, someOption());
    EXPECT_DOUBLE_EQ (state.getTotalTimelineSeconds(), 10.0 + 0.0 + 8.0 + 4.0); // the added segment starts and ends at 10 s

    // The chained group is what goes back to the project.
    state.setSelectedIndex (3);
    // The selected segment's chain group holds every chained segment, in session order.
    const auto group = state.getSelectedChainSegments();
    ASSERT_EQ (group.size(), 2u);
    EXPECT_EQ (group[0].id, 3);
    EXPECT_EQ (group[1].id, 4);
}

TEST_F (AppStateTest, SelectedChainGroup)
{
    loadSegments (state, { timecodeSegment ("00:00:00:00", "00:00:01:00", "24", true),
                           timecodeSegment ("00:00:00:00", "00:00:01:00", "24", false),
                           timecodeSegment ("00:00:00:00", "00:00:01:00", "24", true) });

    // An unchained segment forms a group of its own.
    state.setSelectedIndex (1);
    const auto alone = state.getSelectedChainSegments();
    ASSERT_EQ (alone.size(), 1u);
    EXPECT_EQ (alone[0].id, state.getSegments()[1].id);
    EXPECT_FALSE (state.isInSelectedChain (0));
    EXPECT_TRUE (state.isInSelectedChain (1));

    state.setSelectedIndex (2);
    const auto chain = state.getSelectedChainSegments();
    ASSERT_EQ (chain.size(), 2u); // not adjacent, still one group
    EXPECT_EQ (chain[0].id, state.getSegments()[0].id);
    EXPECT_EQ (chain[1].id, state.getSegments()[2].id);
    EXPECT_TRUE (state.isInSelectedChain (0));
    EXPECT_FALSE (state.isInSelectedChain (1));
    EXPECT_TRUE (state.isInSelectedChain (2));
    // Rows out of range are never in the chain.
    EXPECT_FALSE (state.isInSelectedChain (-1));
    EXPECT_FALSE (state.isInSelectedChain (3));
}

TEST_F (AppStateTest, CueIdentityReachesTheWholeChain)
{
    loadSegments (state, { timecodeSegment ("00:00:00:00", "00:00:01:00", "24", true),
                           timecodeSegment ("00:00:00:00", "00:00:01:00", "24", false),
                           timecodeSegment ("00:00:00:00", "00:00:01:00", "24", true) });
    state.setSelectedIndex (2);
    state.setSelectedCueOptimiserStrategy (someStrategy());

    // The cue identity reaches every segment of the selected chain, and the strategy pick survives
    // it.
    state.setCueIdentity ("Chase", "2M1", "3");

    const auto& segments = state.getSegments();
    for (const auto index : { 0, 2 })
    {
        EXPECT_EQ (segments[(size_t) index].cueName, "Chase");
        EXPECT_EQ (segments[(size_t) index].cueNumber, "2M1");
        EXPECT_EQ (segments[(size_t) index].reelNumber, 3);
        EXPECT_TRUE (segments[(size_t) index].hasReelNumber);
    }
    EXPECT_EQ (segments[1].cueNumber, "");
    EXPECT_TRUE (segments[2].selectedCueOptimiserStrategy.has_value());

    state.setSelectedIndex (1);
    // On an unchained segment only that segment changes, and the chained ones keep their identity.
    state.setCueIdentity ("Alone", "", "");
    EXPECT_EQ (segments[1].cueName, "Alone");
    EXPECT_EQ (segments[0].cueName, "Chase");
}

TEST (ApplyCueIdentity, ReelTextIsReadAsItsLeadingInteger)
{
    struct Case
    {
        const char* reelText;
        bool hasReel;
        std::int32_t reel;
    };

    // Leading spaces and a plus sign are skipped, and parsing stops at the first non-digit. A
    // result below 1, or no number at all, becomes 1, too large a value saturates at the int32
    // maximum, and empty text clears the flag and leaves the reel number as it was.
    const Case cases[] {
        { "3a", true, 3 },
        { "abc", true, 1 },
        { "-2", true, 1 },
        { "0", true, 1 },
        { "  12", true, 12 },
        { "+7", true, 7 },
        { "", false, 5 },
        { "99999999999999999999", true, std::numeric_limits<std::int32_t>::max() },
        { "4294967297", true, std::numeric_limits<std::int32_t>::max() }, // wraps to 1 through a plain int cast
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.reelText);
        SegmentData segment;
        segment.reelNumber = 5;
        // The flag starts opposite to the expected one, so the test sees it set either way.
        segment.hasReelNumber = ! c.hasReel;
        applyCueIdentity (segment, "Cue", "1M1", c.reelText);
        EXPECT_EQ (segment.cueName, "Cue");
        EXPECT_EQ (segment.cueNumber, "1M1");
        EXPECT_EQ (segment.hasReelNumber, c.hasReel);
        EXPECT_EQ (segment.reelNumber, c.reel);
    }
}

TEST_F (AppStateTest, ResultsAreTheSelectedSegmentsAndTheTextHoldsEverySegment)
{
    state.addSegment();
    state.updateSelectedSegment ([] (SegmentData& s)
    {
        s.mode = CalcMode::tempo;
        s.endTimecode = "00:00:12:00";
    });

    // The new segment starts where the first ends: eight bars of 4/4 in two seconds.
    EXPECT_EQ (state.calculateSelected().title, "960.000 BPM");

    // Segment 1 in its default bars mode gives 5 bars, because 10 s holds 20 quarter notes at 120
    // BPM; the text separates each segment's block with a blank line.
    EXPECT_EQ (state.getResultsText(), "--- Segment 1 ---\n"
                                       "Result: 5 Bars\n"
                                       "Total Quarter Notes: 20.00\n"
                                       "Duration: 10.000 s\n"
                                       "Time Signature: 4/4\n"
                                       "\n"
                                       "--- Segment 2 ---\n"
                                       "Result: 960.000 BPM\n"
                                       "Exact BPM: 960.0000\n"
                                       "Rounded: 960 BPM\n"
                                       "Total Quarter Notes: 32.00");
}

TEST_F (AppStateTest, EmptyUpdateFunctionIsAProgrammingError)
{
    // An empty function passed as the edit throws std::bad_function_call, the error a call to an
    // empty std::function raises.
    EXPECT_THROW (state.updateSelectedSegment ({}), std::bad_function_call);
}
} // namespace
} // namespace vellumar
