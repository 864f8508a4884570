/*
 * Drives a TapRecorder bound to an AppState with timestamped taps, marker presses, timer ticks and
 * segment selections, then checks what the recorder wrote into the selected segment and what it
 * reports. prepareTapSession puts the segments into Tap Tempo input before a recorder is built,
 * and run replays a list of steps in order. The table-driven test covers run timing, how a segment
 * is closed and the status lines. The other tests trace the pending split, the marker window,
 * inactive input and reset.
 */
#include "ui/calculator/TapRecorder.h"

#include "ui/calculator/InputModeConversion.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumar
{
namespace
{
enum class Op
{
    tap,       // Space: marker check on, key not held
    heldTap,   // a tap while the marker key is held down
    marker,    // the marker key pressed
    tick,      // the timer
    select     // another segment selected (arg: its index)
};

// One replayed input. t is in milliseconds, and arg is read only by Op::select as the segment
// index to select.
struct Step
{
    Op op;
    double t;
    int arg = 0;
};

// The state checked after the last step. duration and tempo are read from whichever segment is
// selected at that point.
struct Expected
{
    int segments;
    int selected;
    double duration;   // of the selected segment
    double tempo;
    const char* status;
    bool pending;      // the timer still has something to wait for
};

struct Scenario
{
    const char* what;
    std::vector<Step> steps;
    Expected expected;
    // Scenarios that need more than one Tap Tempo segment raise this, for example to tap on across
    // segments.
    int startSegments = 1;
};

constexpr double startTempo = 97.0;

// One segment in Tap Tempo input at a tempo that no run gives, and, with
// `segments` above 1, more like it after it.
void prepareTapSession (AppState& state, int segments)
{
    // Converting to tap input first and then overwriting the tempo means a scenario that never
    // records keeps 97 BPM, so an unchanged tempo can be told apart from a written one.
    state.updateSelectedSegment ([] (SegmentData& s) {
        applyTapTempoInput (s);
        s.tempo = startTempo;
    });

    for (int i = 1; i < segments; ++i)
    {
        state.addSegment();
        // Each added segment is the selected one here, so it receives the same Tap Tempo setup
        // before the next one is added.
        state.updateSelectedSegment ([] (SegmentData& s) {
            applyTapTempoInput (s);
            s.tempo = startTempo;
        });
    }

    // Every scenario starts tapping on the first segment, whatever addSegment left selected.
    state.setSelectedIndex (0);
}

void run (TapRecorder& recorder, AppState& state, const std::vector<Step>& steps)
{
    for (const auto& step : steps)
    {
        switch (step.op)
        {
            // The flags follow the Op comments. Both kinds of tap keep the marker check on, and
            // only heldTap reports the marker key as held down.
            case Op::tap: recorder.registerTap (step.t, TapSource::keyboard, true, false); break;
            case Op::heldTap: recorder.registerTap (step.t, TapSource::keyboard, true, true); break;
            case Op::marker: recorder.handleMarkerKey (step.t); break;
            // expire is how the timer is simulated: the recorder is given the current time and
            // settles whatever has run out by then.
            case Op::tick: recorder.expire (step.t); break;
            case Op::select: state.setSelectedIndex (step.arg); break;
        }
    }
}

TEST (TapRecorder, TimedScenarios)
{
    // Times are in ms, and tempo is intervals x 60 / span. For example, "closing tap" records taps
    // at 1000, 1500 and 1700, so 2 intervals over 0.7 s give 171.4 BPM. In the armed case, the
    // marker at 1800 stays valid until 3200, and the tap at 3200 closes 1000..3200 at 2 x 60 / 2.2
    // = 54.5 BPM. A tap at 3201 is only a third tap, with the same 54.5 shown.
    const Scenario scenarios[] = {
        { "two taps 500 ms apart: 120 BPM over 0.5 s",
          { { Op::tap, 1000 }, { Op::tap, 1500 } },
          { 1, 0, 0.5, 120.0, "Taps 2  |  120.0 BPM  |  0.500 s", true } },
        { "one tap writes no duration and keeps the tempo",
          { { Op::tap, 1000 } },
          { 1, 0, 0.0, startTempo, "First tap recorded", true } },
        { "a gap over 2500 ms starts a new run in the same segment",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::tap, 4001 }, { Op::tap, 4301 } },
          { 1, 0, 0.3, 200.0, "Taps 2  |  200.0 BPM  |  0.300 s", true } },
        { "a gap of exactly 2500 ms continues the run",
          { { Op::tap, 1000 }, { Op::tap, 3500 } },
          { 1, 0, 2.5, 24.0, "Taps 2  |  24.0 BPM  |  2.500 s", true } },
        { "marker 100 ms after a tap ends the segment at that tap",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::marker, 1600 } },
          { 1, 0, 0.5, 120.0, "Segment recorded", true } },
        { "marker 200 ms after a tap adds a closing tap at the key",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::marker, 1700 } },
          { 1, 0, 0.7, 2 * 60.0 / 0.7, "Segment recorded", true } },
        { "marker 300 ms after a tap arms; a tap inside 1400 ms ends the segment there",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::marker, 1800 }, { Op::tick, 2000 }, { Op::tap, 3200 } },
          { 1, 0, 2.2, 2 * 60.0 / 2.2, "Segment recorded", true } },
        { "an armed marker is forgotten after 1400 ms: the late tap only taps",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::marker, 1800 }, { Op::tap, 3201 } },
          { 1, 0, 2.201, 2 * 60.0 / 2.201, "Taps 3  |  54.5 BPM  |  2.201 s", true } },
        { "holding the marker key down ends the segment at the tap",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::heldTap, 2000 } },
          { 1, 0, 1.0, 120.0, "Segment recorded", true } },
        { "held from the first tap: a one-tap segment with no length",
          { { Op::heldTap, 1000 } },
          { 1, 0, 0.0, startTempo, "Segment recorded", true } },
        { "the tap after a split starts the next segment",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::marker, 1550 }, { Op::tap, 2000 } },
          { 2, 1, 0.0, 120.0, "First tap recorded", true } },
        { "auto-repeat of a held marker splits once",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::marker, 1550 }, { Op::marker, 1580 }, { Op::marker, 1610 },
            { Op::tap, 2000 }, { Op::tap, 2400 } },
          { 2, 1, 0.4, 150.0, "Taps 2  |  150.0 BPM  |  0.400 s", true } },
        { "a marker before any tap arms nothing",
          { { Op::marker, 900 }, { Op::tap, 1000 }, { Op::tap, 1500 } },
          { 1, 0, 0.5, 120.0, "Taps 2  |  120.0 BPM  |  0.500 s", true } },
        { "\"Tap recording ended\" 2500 ms after the last tap, and nothing is left pending",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::tick, 3999 }, { Op::tick, 4000 } },
          { 1, 0, 0.5, 120.0, "Tap recording ended", false } },
        { "\"Segment recorded\" shows for 1100 ms, then the idle prompt",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::marker, 1550 }, { Op::tick, 2649 }, { Op::tick, 2650 } },
          { 1, 0, 0.5, 120.0, "Tap button or press Space", false } },
        { "a tap after the run ended starts a new one in the same segment",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::tick, 4000 }, { Op::tap, 4100 } },
          { 1, 0, 0.0, 120.0, "First tap recorded", true } },
        { "another Tap Tempo segment within 2500 ms continues the run",
          { { Op::tap, 1000 }, { Op::tap, 1500 }, { Op::select, 0, 1 }, { Op::tap, 2000 } },
          { 2, 1, 1.0, 120.0, "Taps 3  |  120.0 BPM  |  1.000 s", true },
          2 },
    };

    for (const auto& scenario : scenarios)
    {
        // Tags every failure with the scenario's text, because all scenarios share one loop.
        SCOPED_TRACE (scenario.what);
        AppState state;
        prepareTapSession (state, scenario.startSegments);
        // The recorder is built only after the session is prepared, so from its first tap it sees
        // a segment in Tap Tempo input.
        TapRecorder recorder (state);
        run (recorder, state, scenario.steps);

        const auto& e = scenario.expected;
        // Status text depends on time, since some messages show only for a while. It is therefore
        // read at the last step's time, which requires every scenario to have at least one step.
        const auto lastTime = scenario.steps.back().t;
        const auto& s = *state.getSelectedSegment();

        EXPECT_EQ ((int) state.getSegments().size(), e.segments);
        EXPECT_EQ (state.getSelectedIndex(), e.selected);
        EXPECT_NEAR (s.durationSeconds, e.duration, 1.0e-9);
        EXPECT_NEAR (s.tempo, e.tempo, 1.0e-9);
        // Whatever the recorder did, the selected segment must still be in Tap Tempo and duration
        // input.
        EXPECT_TRUE (s.isTapTempoMode && s.isDurationMode);
        EXPECT_EQ (recorder.statusTexts (lastTime).status, juce::String (e.status));
        EXPECT_EQ (recorder.isPending(), e.pending);
    }
}

TEST (TapRecorder, TheNextSegmentStartsWhereTheRecordedOneEnds)
{
    AppState state;
    prepareTapSession (state, 1);
    state.updateSelectedSegment ([] (SegmentData& s) {
        s.startTimecode = "00:00:10:00";
        s.mode = CalcMode::duration;
        s.cueNumber = "1m1";
    });
    TapRecorder recorder (state);

    // Taps at 1000 and 3000 give one 2 s interval, which is 60 / 2 = 30 BPM. These values are
    // checked on the first segment at the end.
    recorder.registerTap (1000, TapSource::keyboard, true, false);
    recorder.registerTap (3000, TapSource::mouse, true, false);
    // The marker comes 50 ms after the last tap, which is inside 100 ms. The segment therefore
    // ends at that tap, and the split is only marked pending, with a pulse lasting splitPulseMs.
    recorder.handleMarkerKey (3050);
    EXPECT_TRUE (recorder.isNewSegmentPending());
    EXPECT_EQ (recorder.getPulseColour(), TapRecorder::splitPulseColour);
    EXPECT_EQ (recorder.getPulseUntilMs(), 3050 + TapRecorder::splitPulseMs);
    EXPECT_EQ (state.getSegments().size(), 1u) << "the split waits for the next tap";

    // The three taps come from keyboard, mouse and MIDI, so the run and the split apply whatever
    // the source. This MIDI tap is the one that performs the pending split.
    recorder.registerTap (3400, TapSource::midi, true, false);

    ASSERT_EQ (state.getSegments().size(), 2u);
    const auto& next = *state.getSelectedSegment();
    EXPECT_EQ (next.name, "Segment " + juce::String (next.id));
    EXPECT_EQ (next.cueName, next.name);
    EXPECT_TRUE (next.cueNumber.isEmpty());
    // The new segment starts where the recorded one ends: 00:00:10:00 plus its 2.0 s of recording.
    EXPECT_EQ (next.startTimecode, "00:00:12:00");
    EXPECT_EQ (next.mode, CalcMode::barsBeats);
    EXPECT_FALSE (next.isChained);
    EXPECT_FALSE (recorder.isNewSegmentPending());
    // Once the split is done, the pulse falls back to the ordinary accent colour.
    EXPECT_EQ (recorder.getPulseColour(), theme::accent);

    // The recorded one kept its run.
    EXPECT_DOUBLE_EQ (state.getSegments()[0].durationSeconds, 2.0);
    EXPECT_DOUBLE_EQ (state.getSegments()[0].tempo, 30.0);
}

TEST (TapRecorder, DisarmingAfterTheWindowClearsTheMarkerAndLetsTheTimerStop)
{
    AppState state;
    prepareTapSession (state, 1);
    TapRecorder recorder (state);

    recorder.registerTap (1000, TapSource::keyboard, true, false);
    // The marker comes 300 ms after the tap, past both the 100 ms and 200 ms cases, so the
    // recorder arms it and keeps its time.
    recorder.handleMarkerKey (1300);
    ASSERT_TRUE (recorder.isMarkerArmed());
    EXPECT_EQ (recorder.getMarkerArmedAtMs(), 1300.0);

    // The arming lasts 1400 ms, so at 1300 + 1400 = 2700 the marker is still armed, and it clears
    // from 2701.
    recorder.expire (2700);
    EXPECT_TRUE (recorder.isMarkerArmed()) << "1400 ms exactly is still inside the window";

    recorder.expire (2701);
    EXPECT_FALSE (recorder.isMarkerArmed());
    EXPECT_EQ (recorder.getMarkerArmedAtMs(), 0.0);

    // The run ends 2500 ms after its tap; then nothing keeps the timer going.
    const auto ended = recorder.expire (3500);
    EXPECT_TRUE (ended.runFinished);
    EXPECT_FALSE (recorder.isPending());
}

TEST (TapRecorder, OutsideTapInputNothingIsTakenAndTheLinesAreEmpty)
{
    AppState state; // a plain timecode segment
    // The default state's segment is not in Tap Tempo input, so the recorder must refuse both the
    // tap and the marker key.
    TapRecorder recorder (state);

    EXPECT_FALSE (recorder.registerTap (1000, TapSource::keyboard, true, true));
    EXPECT_FALSE (recorder.handleMarkerKey (1100));
    EXPECT_FALSE (recorder.getTracker().hasTaps());
    EXPECT_FALSE (recorder.isPending());
    // A default-constructed StatusTexts has both lines empty.
    EXPECT_EQ (recorder.statusTexts (1100), TapRecorder::StatusTexts {});
    EXPECT_FALSE (state.getSelectedSegment()->isDurationMode);

    // The same recorder, built before the session existed, now gives the idle prompt. statusTexts
    // therefore reads the segment's input when called.
    prepareTapSession (state, 1);
    const auto texts = recorder.statusTexts (1200);
    EXPECT_EQ (texts.status, "Tap button or press Space");
    EXPECT_EQ (texts.sources, juce::String::fromUTF8 ("Space \xe2\x80\xa2 Mouse \xe2\x80\xa2 MIDI"));
}

TEST (TapRecorder, ResetForgetsEverythingPending)
{
    AppState state;
    prepareTapSession (state, 1);
    TapRecorder recorder (state);

    recorder.registerTap (1000, TapSource::keyboard, true, false);
    recorder.registerTap (1500, TapSource::keyboard, true, false);
    // 20 ms after the last tap, the marker closes the segment and leaves a split pending for reset
    // to drop.
    recorder.handleMarkerKey (1520);
    recorder.reset();

    EXPECT_FALSE (recorder.isPending());
    EXPECT_FALSE (recorder.isNewSegmentPending());
    EXPECT_EQ (recorder.getPulseColour(), theme::accent);
    recorder.registerTap (1600, TapSource::keyboard, true, false);
    EXPECT_EQ (state.getSegments().size(), 1u) << "no split waits after a reset";
}
} // namespace
} // namespace vellumar
