/*
 * Tests tap-tempo input in the main component: taps from Space or the Tap Tempo button, the marker
 * key that ends a segment, and the timer that clears the status and ends a run. A scenario is a
 * list of Steps that run replays, setting the fixture's fake millisecond clock before each step,
 * sending the event and pumping once after the last. Results are read from the selected segment,
 * the segment count, the tap status label and whether the timer runs. Tap Tempo mode has to be
 * entered first with enterTapTempo, because Space and M are left alone in timecode input and on
 * the Project screen.
 */
#include "MainComponentFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumar
{
namespace
{
using Mods = juce::ModifierKeys;

enum class Op
{
    space,   // Space pressed
    click,   // the Tap Tempo button clicked
    key,     // another key pressed (the marker, with or without modifiers)
    // hold puts 'm' into the fixture's set of keys down; release empties that whole set.
    hold,    // the marker key held down from now on
    release,
    tick     // the timer
};

// t is the clock in milliseconds; 0, as hold and release leave it, keeps the clock where it was.
struct Step
{
    Op op;
    double t = 0.0;
    juce::KeyPress key {};
};

Step space (double t) { return { Op::space, t }; }
Step click (double t) { return { Op::click, t }; }
Step press (double t, juce::KeyPress key) { return { Op::key, t, key }; }
Step tick (double t) { return { Op::tick, t }; }
Step hold() { return { Op::hold }; }
Step release() { return { Op::release }; }

// Plain and Shift presses carry a text character; the Ctrl and Alt presses carry 0, as a chord
// does.
const juce::KeyPress m ('m', {}, 'm');
const juce::KeyPress shiftM ('M', Mods::shiftModifier, 'M');
const juce::KeyPress ctrlM ('m', Mods::ctrlModifier, 0);
const juce::KeyPress altM ('m', Mods::altModifier, 0);

// Tap tempo in the main component: keys, clicks and the timer on the fake
// clock, read back from the session and the tap status line.
class MainTapTempoTest : public test::MainComponentFixture
{
protected:
    // A failed ASSERT here returns only from this helper, so the calling test carries on after the
    // failure is logged.
    void enterTapTempo()
    {
        main->getTapTempoModeButton().onClick();
        pump();
        ASSERT_TRUE (selected().isTapTempoMode);
    }

    void run (const std::vector<Step>& steps)
    {
        for (const auto& step : steps)
        {
            // Only a positive time moves the clock, so steps without a time happen at the previous
            // step's time.
            if (step.t > 0.0)
                services.millisecondCounter = step.t;

            switch (step.op)
            {
                // Space must be taken in tap input, so its result is checked; for other keys the
                // result is ignored and the effect is read afterwards.
                case Op::space: EXPECT_TRUE (main->keyPressed (juce::KeyPress (juce::KeyPress::spaceKey, {}, ' '))); break;
                case Op::click: main->getTapTempoModeButton().onClick(); break;
                case Op::key: main->keyPressed (step.key); break;
                case Op::hold: services.keysDown.insert ('m'); break;
                case Op::release: services.keysDown.clear(); break;
                case Op::tick: main->timerCallback(); break;
            }
        }

        // One pump after all steps lets the screen catch up before the expectations read it.
        pump();
    }

    // Dereferences the selected segment without a check, so a segment has to be selected.
    const SegmentData& selected() { return *main->getAppState().getSelectedSegment(); }
    int segments() { return (int) main->getAppState().getSegments().size(); }
    juce::String status() { return main->getTapStatusLabel().getText(); }
};

TEST_F (MainTapTempoTest, TimedScenarios)
{
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        int segments;
        double duration;
        double tempo;
        const char* status;
        bool timerRunning;
    };

    // Worked numbers: four taps 500 ms apart span 1.5 s at 60 / 0.5 = 120 BPM; two clicks 400 ms
    // apart give 150 BPM; Shift+M at 10700 closes the run at the key, so 0.7 s with an expected 2
    // × 60 / 0.7 ≈ 171.4 BPM; an M armed at 10800 closes at the click at 11500, a 1.5 s span at 2
    // × 60 / 1.5 = 80 BPM.
    const Case cases[] = {
        { "Space four times on a steady beat",
          { space (10000), space (10500), space (11000), space (11500) },
          1, 1.5, 120.0, "Taps 4  |  120.0 BPM  |  1.500 s", true },
        { "clicks on Tap Tempo tap too",
          { click (10000), click (10400) },
          1, 0.4, 150.0, "Taps 2  |  150.0 BPM  |  0.400 s", true },
        { "M 100 ms after a tap records the segment",
          { space (10000), space (10500), press (10600, m) },
          1, 0.5, 120.0, "Segment recorded", true },
        { "Shift+M 200 ms after a tap closes it at the key",
          { space (10000), space (10500), press (10700, shiftM) },
          1, 0.7, 2 * 60.0 / 0.7, "Segment recorded", true },
        { "Ctrl+M and Alt+M are no marker",
          { space (10000), space (10500), press (10600, ctrlM), press (10650, altM) },
          1, 0.5, 120.0, "Taps 2  |  120.0 BPM  |  0.500 s", true },
        { "M held down while tapping ends the segment at the tap",
          { space (10000), space (10500), hold(), space (11000), release() },
          1, 1.0, 120.0, "Segment recorded", true },
        { "M 300 ms after a tap arms it for the next tap",
          { space (10000), space (10500), press (10800, m), tick (11000), click (11500) },
          1, 1.5, 80.0, "Segment recorded", true },
        { "the next tap after a split starts Segment 2",
          { space (10000), space (10500), press (10550, m), space (11000) },
          2, 0.0, 120.0, "First tap recorded", true },
        { "\"Segment recorded\" gives way to the prompt after 1100 ms",
          { space (10000), space (10500), press (10550, m), tick (11649), tick (11650) },
          1, 0.5, 120.0, "Tap button or press Space", false },
        { "2500 ms after the last tap the run ends and the timer stops",
          { space (10000), space (10500), tick (12999), tick (13000) },
          1, 0.5, 120.0, "Tap recording ended", false },
        { "an armed marker is disarmed after 1400 ms and then lets the timer stop",
          { space (10000), space (10500), press (10800, m), tick (12201), tick (13000) },
          1, 0.5, 120.0, "Tap recording ended", false },
    };

    // Timer cases: after the marker at 10550 the status stays until 11649 and gives way at 11650;
    // the run ends 2500 ms after the tap at 10500, so at 13000 and not at 12999; the marker armed
    // at 10800 is disarmed by the tick at 12201.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case starts from reset segments, so counts begin at one and nothing is left over
        // from the case before.
        main->getAppState().resetSegments();
        enterTapTempo();

        run (c.steps);

        EXPECT_EQ (segments(), c.segments);
        // In the split case the selected segment is the new Segment 2, holding only its first tap,
        // hence a duration of 0.
        EXPECT_NEAR (selected().durationSeconds, c.duration, 1.0e-9);
        EXPECT_NEAR (selected().tempo, c.tempo, 1.0e-9);
        EXPECT_EQ (status(), juce::String (c.status));
        EXPECT_EQ (main->isTimerRunning(), c.timerRunning);
        // The sources label reads the same in every case.
        EXPECT_EQ (main->getTapSourcesLabel().getText(), juce::String::fromUTF8 ("Space \xe2\x80\xa2 Mouse \xe2\x80\xa2 MIDI"));
        // The timer is stopped by hand, so a case that leaves it running does not carry it into
        // the next.
        main->stopTimer();
    }
}

TEST_F (MainTapTempoTest, TheScreenFollowsTheTapsAndTheIndicatorPulses)
{
    enterTapTempo();
    EXPECT_EQ (status(), "Tap button or press Space");
    EXPECT_FALSE (main->isTimerRunning());

    run ({ space (10000) });
    EXPECT_EQ (status(), "First tap recorded");
    // The first tap's pulse runs 160 ms past the tap at 10000, in the accent colour.
    EXPECT_EQ (main->getTapRecorder().getPulseUntilMs(), 10160.0);
    EXPECT_EQ (main->getTapRecorder().getPulseColour(), theme::accent);

    run ({ space (10500), space (11000), space (11500) });
    // Four taps 500 ms apart show 1.500 s as the target and 120 BPM in the tempo editor to three
    // decimals.
    EXPECT_EQ (main->getTargetDurationLabel().getText(), "1.500 s");
    EXPECT_EQ (main->getTempoEditor().getText(), "120.000");

    run ({ press (11520, m) });
    EXPECT_EQ (main->getTapRecorder().getPulseColour(), juce::Colour (0xffb478ff));
    // The marker's pulse has a colour of its own and lasts 220 ms from the key at 11520.
    EXPECT_EQ (main->getTapRecorder().getPulseUntilMs(), 11740.0);

    // The next tap's segment is in the list and selected, on the screen.
    run ({ space (12000) });
    ASSERT_EQ (segments(), 2);
    EXPECT_EQ (main->getAppState().getSelectedIndex(), 1);
    EXPECT_EQ (selected().name, "Segment 2");
    // Segment 2 starts at the first segment's effective end.
    EXPECT_EQ (selected().startTimecode, main->getAppState().getSegments()[0].effectiveEndTimecode);
    EXPECT_EQ (status(), "First tap recorded");
}

TEST_F (MainTapTempoTest, KeysOutsideTapInputAreLeftAlone)
{
    const juce::KeyPress spaceKey (juce::KeyPress::spaceKey, {}, ' ');

    // Timecode input: neither Space nor M is taken.
    EXPECT_FALSE (main->keyPressed (spaceKey));
    EXPECT_FALSE (main->keyPressed (m));
    EXPECT_FALSE (main->getTapRecorder().getTracker().hasTaps());
    EXPECT_TRUE (status().isEmpty());

    // In tap input M is taken even with nothing to mark.
    enterTapTempo();
    // M is consumed in tap input even with no taps, yet nothing is armed.
    EXPECT_TRUE (main->keyPressed (m));
    EXPECT_FALSE (main->getTapRecorder().isMarkerArmed());
    EXPECT_FALSE (main->keyPressed (ctrlM)) << "not a shortcut either";

    // The Project screen takes neither; a tap there is ignored.
    main->setAppMode (AppMode::project);
    EXPECT_FALSE (main->keyPressed (spaceKey));
    EXPECT_FALSE (main->keyPressed (m));
    // A MIDI tap on the Project screen is dropped, and the tracker stays empty.
    main->registerTap (TapSource::midi, true);
    EXPECT_FALSE (main->getTapRecorder().getTracker().hasTaps());
}

TEST_F (MainTapTempoTest, TheStatusLinesBelongToTheSelectedTapSegment)
{
    enterTapTempo();
    run ({ space (10000), space (10500) });
    // The added segment becomes the selected one, in timecode input, so both tap lines are empty.
    main->getAppState().addSegment(); // selected, in timecode input
    pump();
    EXPECT_TRUE (status().isEmpty());
    EXPECT_TRUE (main->getTapSourcesLabel().getText().isEmpty());

    // Back on the tapped segment the run is still there.
    main->getAppState().setSelectedIndex (0);
    pump();
    EXPECT_EQ (status(), "Taps 2  |  120.0 BPM  |  0.500 s");

    // Timecode input again forgets the run.
    main->getTimecodeModeButton().onClick();
    pump();
    EXPECT_FALSE (main->getTapRecorder().getTracker().hasTaps());
    EXPECT_TRUE (status().isEmpty());
}
} // namespace
} // namespace vellumar
