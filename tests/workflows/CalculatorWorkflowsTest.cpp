// The guide's Calculator workflows, each from its first click to its result
// in the real window, then saved with the project and checked again after a
// new start of the program. Expected figures are worked out by hand from the
// inputs: a bar of n/d holds 4 / d x n quarter notes, and a tempo is quarter
// notes per minute.
#include "workflows/WorkflowDriver.h"
#include "workflows/WorkflowOutcomes.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using test::cueNumbered;
using test::structureOf;
using test::workflowToday;

// 1. "In and Out, Quickly": a 16-bar, 30-second cue.
TEST (Workflows, InAndOutQuickly)
{
    test::WorkflowDriver app (workflowToday);

    app.showCalculator();
    app.click ("Duration");
    app.enter ("DURATION (SECONDS)", "30");
    app.click ("Tempo");
    app.enter ("TIME SIGNATURE", "4");
    app.choose ("TIME SIGNATURE", "4");
    app.enter ("BARS", "16");

    // 16 bars of 4/4 are 64 quarter notes; in 30 s that is 64 x 60 / 30 = 128
    // BPM (the 120 BPM on the guide's card is only an example).
    const auto checkResult = [&app] {
        EXPECT_EQ (app.result().title, "128.000 BPM");
        EXPECT_EQ (app.result().lines.joinIntoString (" | "),
                   "Exact BPM: 128.0000 | Rounded: 128 BPM | Total Quarter Notes: 64.00");
    };
    checkResult();

    // The cue goes to the project with the tempo the calculation found.
    app.click ("EDIT CUE");
    app.answerForm ("Edit Cue", "Save", { { "Cue Name", "Opening" }, { "Cue Number", "1M1" }, { "Reel", "1" } });
    app.click ("SEND TO PROJECT");
    EXPECT_EQ (app.lastMessage().text, "Cue added to the current project.");

    const auto checkCue = [&app] {
        const auto& cue = cueNumbered (app.project(), "1M1");
        EXPECT_EQ (cue.cueName, "Opening");
        EXPECT_EQ (cue.durationSeconds, 30.0);
        EXPECT_EQ (structureOf (cue), (std::vector<std::string> { "128.000 4/4 16 30.000 64.000" }));
    };
    checkCue();

    // Ctrl+S, still on the Calculator, saves the project, asking for a file.
    const auto saved = app.file ("In and Out.vellumar");
    EXPECT_TRUE (app.press (juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0)));
    app.chooseFile ("Save Vellumar Project", saved);
    ASSERT_TRUE (saved.existsAsFile());
    app.reopen (saved);
    checkCue();

    // Opened in the Calculator again, the cue shows the same result.
    app.openInCalculator (cueNumbered (app.project(), "1M1"));
    EXPECT_EQ (app.main().getAppMode(), AppMode::calculator);
    EXPECT_EQ (app.calculator().getSelectedSegment()->cueName, "Opening");
    checkResult();
}

// 2. "From Timecodes to DAW in 2 Minutes": an export-ready cue from picture
// timings, dragged out as a tempo map.
TEST (Workflows, FromTimecodesToDaw)
{
    test::WorkflowDriver app (workflowToday);

    app.showCalculator();
    app.click ("Timecode");
    app.enter ("START TIMECODE", "01:00:10:00");
    app.enter ("END TIMECODE", "01:00:40:18");
    app.choose ("FPS", "25");

    // At 25 fps the 30 s and 18 frames last 30.72 s. At the 120 BPM the cue
    // starts with, 4/4 bars fit 120 / 60 x 30.72 / 4 = 15.36 times; whole bars
    // fit at n x 4 x 60 / 30.72 BPM: 15 bars at 117.1875, 16 at 125.
    app.click ("Perfect Fit");
    EXPECT_EQ (app.result().summary, "Target 30.720 s  |  Current Tempo 120.000 BPM  |  4/4");
    app.selectRecommendation ("Faster Complete Fit");

    const auto& picked = app.calculator().getSelectedSegment()->selectedPerfectFitOption;
    ASSERT_TRUE (picked.has_value());
    EXPECT_EQ (picked->bars, 16);
    EXPECT_NEAR (picked->bpm, 125.0, 1e-9);

    // Tempo and meter, no markers, as the settings are at first: 60,000,000 /
    // 125 = 480,000 us per quarter note; 16 bars of 4 quarters of 480 ticks.
    const juce::StringArray tempoMap { "0, Tempo, 480000", "0, Time_signature, 4, 2, 24, 8", "30720, End_track" };
    EXPECT_EQ (test::WorkflowDriver::midiEvents (app.dragOutOf (app.button ("DRAG TO DAW"))), tempoMap);

    // Kept in the project, the cue drags out the same map after a new start.
    app.click ("EDIT CUE");
    app.answerForm ("Edit Cue", "Save", { { "Cue Name", "Main Title" }, { "Cue Number", "1M2" }, { "Reel", "1" } });
    app.click ("SEND TO PROJECT");
    EXPECT_EQ (app.lastMessage().text, "Cue added to the current project.");

    const auto saved = app.file ("Timecodes.vellumar");
    app.saveProject (saved);
    app.reopen (saved);

    const auto& cue = cueNumbered (app.project(), "1M2");
    EXPECT_EQ (cue.timecodeIn, "01:00:10:00");
    EXPECT_EQ (cue.timecodeOut, "01:00:40:18");
    EXPECT_EQ (structureOf (cue), (std::vector<std::string> { "125.000 4/4 16 30.720 64.000" }));
    EXPECT_EQ (test::WorkflowDriver::midiEvents (app.dragOutOf (app.button ("DRAG TO DAW"))), tempoMap);
}

// 3. "Hitpoints? No Problem": two segments between picture hitpoints, linked
// into one cue and dragged out with their markers.
TEST (Workflows, HitpointsNoProblem)
{
    test::WorkflowDriver app (workflowToday);

    // Segment 1: 16 s of 4/4 at 120 BPM is 32 quarter notes, 8 whole bars.
    app.showCalculator();
    app.click ("Timecode");
    app.enter ("START TIMECODE", "01:00:00:00");
    app.enter ("END TIMECODE", "01:00:16:00");
    app.click ("Perfect Fit");
    app.enter ("TIME SIGNATURE", "4");
    app.enter ("TEMPO (BPM)", "120");
    app.selectRecommendation ("Nearest Complete Fit");

    // Segment 2 from the hitpoint at 16 s to the next at 28 s: 12 s of 3/4 at
    // 90 BPM is 18 quarter notes, 6 bars; 5 bars fit at 15 x 60 / 12 = 75 BPM.
    app.click ("ADD SEGMENT");
    EXPECT_EQ (app.field<juce::TextEditor> ("START TIMECODE").getText(), "01:00:16:00");
    app.enter ("END TIMECODE", "01:00:28:00");
    app.click ("Perfect Fit");
    app.enter ("TIME SIGNATURE", "3");
    app.enter ("TEMPO (BPM)", "90");
    app.selectRecommendation ("Slower Complete Fit");

    // Linked, both cards are green and the group is one cue.
    app.click (app.segmentCard (0).getChainToggle());
    app.click (app.segmentCard (1).getChainToggle());
    EXPECT_EQ (app.calculator().getSelectedChainSegments().size(), 2u);

    app.click ("EDIT CUE");
    app.answerForm ("Edit Cue", "Save", { { "Cue Name", "Hit Cue" }, { "Cue Number", "3M1" }, { "Reel", "1" } });

    // Markers on in Preferences, then the drag.
    auto& preferences = app.openPreferences();
    app.click (test::WorkflowDriver::buttonIn (preferences, "Export Markers"));
    test::WorkflowDriver::closeWithEscape (preferences);

    // 8 bars of 4 quarters end at 15,360 ticks, 5 bars of 3 more at 22,560;
    // 120 BPM is 500,000 us a quarter, 75 BPM 800,000. Each marker names the
    // cue and the segment's place in it.
    const juce::StringArray tempoMap { "0, Tempo, 500000",
                                       "0, Time_signature, 4, 2, 24, 8",
                                       "0, Marker_t, \"Hit Cue - Segment 1\"",
                                       "15360, Tempo, 800000",
                                       "15360, Time_signature, 3, 2, 24, 8",
                                       "15360, Marker_t, \"Hit Cue - Segment 2\"",
                                       "22560, End_track" };
    EXPECT_EQ (test::WorkflowDriver::midiEvents (app.dragOutOf (app.button ("DRAG TO DAW"))), tempoMap);

    app.click ("SEND TO PROJECT");
    EXPECT_EQ (app.lastMessage().text, "Cue added to the current project.");

    const auto checkCue = [&app] {
        const auto& cue = cueNumbered (app.project(), "3M1");
        EXPECT_EQ (cue.cueName, "Hit Cue");
        EXPECT_EQ (cue.timecodeIn, "01:00:00:00");
        EXPECT_EQ (cue.timecodeOut, "01:00:28:00");
        EXPECT_EQ (cue.durationSeconds, 28.0);
        EXPECT_EQ (structureOf (cue),
                   (std::vector<std::string> { "120.000 4/4 8 16.000 32.000", "75.000 3/4 5 12.000 15.000" }));
    };
    checkCue();

    const auto saved = app.file ("Hitpoints.vellumar");
    app.saveProject (saved);
    app.reopen (saved);
    checkCue();
    EXPECT_EQ (test::WorkflowDriver::midiEvents (app.dragOutOf (app.button ("DRAG TO DAW"))), tempoMap);
}

// 5. "Tap Tempo Goodness": a cue tapped in, split with the marker key while
// tapping, and sent to the project.
TEST (Workflows, TapTempoGoodness)
{
    test::WorkflowDriver app (workflowToday);

    app.showCalculator();
    app.click ("Tap Tempo");

    // Nine taps half a second apart: 8 beats in 4 s, 120 BPM. M right after
    // the last tap ends the segment there.
    for (int k = 0; k < 9; ++k)
    {
        app.setClock (100000.0 + 500.0 * k);
        EXPECT_TRUE (app.press (juce::KeyPress (juce::KeyPress::spaceKey, {}, ' '))) << "tap " << k + 1;
    }
    app.setClock (104050.0);
    EXPECT_TRUE (app.pressCharacter ('m'));
    EXPECT_EQ (app.main().getTapStatusLabel().getText(), "Segment recorded");

    // The next five taps, 0.75 s apart, make the second segment: 4 beats in
    // 3 s, 80 BPM. The run ends 2.5 s after the last tap.
    for (int k = 0; k < 5; ++k)
    {
        app.setClock (105000.0 + 750.0 * k);
        EXPECT_TRUE (app.press (juce::KeyPress (juce::KeyPress::spaceKey, {}, ' '))) << "second segment, tap " << k + 1;
    }
    app.setClock (111000.0);
    EXPECT_TRUE (test::dispatchUntil ([&app] { return app.main().getTapStatusLabel().getText() == "Tap recording ended"; }))
        << app.main().getTapStatusLabel().getText();
    ASSERT_EQ (app.calculator().getSegments().size(), 2u);

    // Each segment gets its meter, 4/4 and 2/4: 8 and 4 quarter notes, two
    // bars each.
    app.click (app.segmentCard (0));
    app.enter ("TIME SIGNATURE", "4");
    app.choose ("TIME SIGNATURE", "4");
    EXPECT_EQ (app.result().title, "2 Bars");
    EXPECT_EQ (app.result().lines.joinIntoString (" | "), "Total Quarter Notes: 8.00 | Duration: 4.000 s | Time Signature: 4/4");

    app.click (app.segmentCard (1));
    app.enter ("TIME SIGNATURE", "2");
    EXPECT_EQ (app.result().title, "2 Bars");
    EXPECT_EQ (app.result().lines.joinIntoString (" | "), "Total Quarter Notes: 4.00 | Duration: 3.000 s | Time Signature: 2/4");

    app.click (app.segmentCard (0).getChainToggle());
    app.click (app.segmentCard (1).getChainToggle());
    app.click ("EDIT CUE");
    app.answerForm ("Edit Cue", "Save", { { "Cue Name", "Tapped" }, { "Cue Number", "2M1" }, { "Reel", "1" } });
    app.click ("SEND TO PROJECT");
    EXPECT_EQ (app.lastMessage().text, "Cue added to the current project.");

    // 120 BPM for 4 s is 8 quarter notes, 2 bars of 4/4; 80 BPM for 3 s is 4,
    // 2 bars of 2/4; the cue runs 7 s from the start.
    const auto checkCue = [&app] {
        const auto& cue = cueNumbered (app.project(), "2M1");
        EXPECT_EQ (cue.cueName, "Tapped");
        EXPECT_EQ (cue.timecodeIn, "00:00:00:00");
        EXPECT_EQ (cue.timecodeOut, "00:00:07:00");
        EXPECT_EQ (cue.durationSeconds, 7.0);
        EXPECT_EQ (structureOf (cue), (std::vector<std::string> { "120.000 4/4 2 4.000 8.000", "80.000 2/4 2 3.000 4.000" }));
    };
    checkCue();

    const auto saved = app.file ("Tapped.vellumar");
    app.saveProject (saved);
    app.reopen (saved);
    checkCue();
    EXPECT_EQ (app.valueUnder ("TOTAL MUSIC"), "0:07");

    // The tapped segments come back into the Calculator, still linked.
    app.openInCalculator (cueNumbered (app.project(), "2M1"));
    const auto& segments = app.calculator().getSegments();
    ASSERT_EQ (segments.size(), 3u);
    for (const auto& [index, tempo, seconds] : { std::tuple { 1, 120.0, 4.0 }, std::tuple { 2, 80.0, 3.0 } })
    {
        EXPECT_EQ (segments[(size_t) index].tempo, tempo);
        EXPECT_EQ (segments[(size_t) index].effectiveDurationSeconds, seconds);
        EXPECT_TRUE (segments[(size_t) index].isChained);
    }
}
} // namespace
} // namespace vellumar
