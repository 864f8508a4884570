/*
 * Exercises the Calculator input panel of MainComponent against its AppState. It covers the
 * defaults a new session shows, how committed text is normalised, stored and written back, and how
 * the input-mode, frame-rate, meter, arrow, tolerance and musical-mode controls edit the selected
 * segment. It also checks how the Project screen and the segment list follow the session. Each
 * test acts through a control or through updateSelectedSegment, then calls settle() so the queued
 * change message reaches the panel before fields or state are checked.
 */
#include "ui/calculator/MainComponent.h"
#include "ui/calculator/MainLayout.h"

#include "app/Settings.h"
#include "theme/Palette.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

// The Calculator's input panel in a main component off the desktop: nothing
// has the keyboard focus here, so a field's text is driven directly and its
// commit through onReturnKey (the focus tests run in a real window).
class CalculatorPanelTest : public ::testing::Test
{
protected:
    // The settings file inside the temporary folder is set up before MainComponent is built, and
    // the 1400 by 900 size gives the bounds that the layout checks below expect.
    void SetUp() override
    {
        test::ignoreX11Errors();
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        main = std::make_unique<MainComponent> (services);
        main->setSize (1400, 900);
    }

    // Teardown runs in reverse order: the component goes before the settings file that was in
    // place when it was built.
    void TearDown() override
    {
        main.reset();
        settings.reset();
    }

    // Lets the session's change message arrive and the screen refresh.
    void settle() { ASSERT_TRUE (test::dispatchPending()); }

    // Reads the stored segment straight from AppState, so checks see what was committed, not what
    // a field shows.
    const SegmentData& selected() { return *main->getAppState().getSelectedSegment(); }

    // Goes through AppState as a panel edit would, then settles so the panel refreshes from the
    // new state.
    void edit (const std::function<void (SegmentData&)>& change)
    {
        main->getAppState().updateSelectedSegment (change);
        settle();
    }

    // setText with false sends no change notification, so only the onReturnKey call commits the
    // text, as pressing Return in a focused field would.
    void typeAndReturn (juce::TextEditor& editor, const juce::String& text)
    {
        editor.setText (text, false);
        editor.onReturnKey();
    }

    // isVisible reports the component's own flag only, so hidden parents do not affect these
    // checks.
    static bool shows (const juce::Component& c) { return c.isVisible(); }

    test::TemporaryFolder root { "calculator-panel-test" };
    std::optional<ScopedSettingsFile> settings;
    test::FakeUiServices services;
    std::unique_ptr<MainComponent> main;
};

TEST_F (CalculatorPanelTest, ANewSessionShowsTheDefaultSegmentInEveryField)
{
    EXPECT_EQ (main->getStartTimecodeEditor().getText(), "00:00:00:00");
    EXPECT_EQ (main->getEndTimecodeEditor().getText(), "00:00:10:00");
    EXPECT_EQ (main->getDurationEditor().getText(), "10.000");
    EXPECT_EQ (main->getMeterNumeratorEditor().getText(), "4");
    EXPECT_EQ (main->getMeterDenominatorCombo().getText(), "4");
    // Combo checks use item ids, not indices: denominator 4 is id 3 and 24 fps is id 2 of the 11
    // frame-rate items.
    EXPECT_EQ (main->getMeterDenominatorCombo().getSelectedId(), 3);
    EXPECT_EQ (main->getTempoEditor().getText(), "120.000");
    EXPECT_EQ (main->getBarsEditor().getText(), "8");
    EXPECT_EQ (main->getFpsCombo().getText(), "24");
    EXPECT_EQ (main->getFpsCombo().getSelectedId(), 2);
    EXPECT_EQ (main->getFpsCombo().getNumItems(), 11);
    EXPECT_EQ (main->getToleranceSlider().getValue(), 3.0);
    EXPECT_EQ (main->getToleranceSlider().getTextFromValue (3.0), "3 BPM");
    EXPECT_EQ (main->getMusicalModeButton().getButtonText(), "Musical Mode: ON");
    EXPECT_EQ (main->getTargetDurationLabel().getText(), "10.000 s");
    EXPECT_EQ (main->getTargetDurationLabel().findColour (juce::Label::textColourId), theme::textPrimary);

    // Bars / Beats: the tempo is given, the bars are computed; timecode input.
    EXPECT_TRUE (main->getTempoEditor().isEnabled());
    EXPECT_FALSE (main->getBarsEditor().isEnabled());
    // Disabled fields are dimmed to about 0.45 alpha as well as being disabled.
    EXPECT_NEAR (main->getBarsEditor().getAlpha(), 0.45f, 0.01f);
    EXPECT_TRUE (main->getStartTimecodeEditor().isEnabled());
    EXPECT_FALSE (main->getDurationEditor().isEnabled());
    EXPECT_FALSE (main->getToleranceSlider().isEnabled());
    // The active input-mode button takes accentMid, and the inactive one takes the panel
    // background.
    EXPECT_EQ (main->getTimecodeModeButton().findColour (juce::TextButton::buttonColourId), theme::accentMid);
    EXPECT_EQ (main->getDurationModeButton().findColour (juce::TextButton::buttonColourId), theme::panelBackground);

    // The Calculator shows; the Project screen, the MIDI row and the transition
    // controls do not.
    EXPECT_FALSE (shows (main->getProjectScreen()));
    EXPECT_FALSE (shows (main->getMidiInCaption()));
    EXPECT_FALSE (shows (main->getTransitionSlider()));
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_TRUE (shows (main->getStepLabel (i)));
        EXPECT_EQ (main->getStepLabel (i).getText(), juce::String (i + 1));
    }
    // At 1400 by 900 the tempo field has these exact bounds, which pins the panel layout.
    EXPECT_EQ (main->getTempoEditor().getBounds(), R (586, 359, 232, 38));

    // The three help texts.
    EXPECT_EQ (main->getTempoInfoButton().getTooltip(),
               "Quarter-note BPM\n\nVellumar" + juce::String::charToString (0x00b2) + " uses quarter-note BPM regardless of the selected meter.");
    // Only the title and the opening words are fixed; the rest of the tolerance text is free to
    // change.
    EXPECT_TRUE (main->getToleranceInfoButton().getTooltip().startsWith ("Tempo Tolerance\n\nTempo Tolerance defines"));
    EXPECT_EQ (main->getInputModeInfoButton().getTooltip(),
               "Tap Tempo\n\nRecord a cue by tapping using the keyboard, mouse or a connected MIDI controller.\n\n"
               "Press M while tapping to begin a new Calculator segment without interrupting the performance.");
    EXPECT_FALSE (main->getInputModeInfoButton().getWantsKeyboardFocus());
}

// Each case starts from a fresh segment at the given frame rate, types and commits, then checks
// the field text right after the commit, the stored value, and the text once the refresh has
// written it back.
TEST_F (CalculatorPanelTest, CommitsStoreTheNormalisedValueAndRewriteTheField)
{
    struct Case
    {
        // A getter pointer lets one table drive every editor; it is called on the raw
        // MainComponent pointer.
        CalculatorEditor& (MainComponent::*editor)() noexcept;
        const char* fps;
        juce::String typed;
        const char* shown;     // right after the commit
        const char* refreshed; // once the screen has been written back
        std::function<bool (const SegmentData&)> stored;
    };
    using M = MainComponent;
    // tempoIs builds an exact-equality check, so for example tempoIs (0.0) accepts only a stored
    // tempo of 0.
    const auto tempoIs = [] (double v) { return [v] (const SegmentData& s) { return s.tempo == v; }; };
    // Frames past the rate carry into seconds. At 25 fps, 30 frames are 1 s and 5 frames, so 75 s
    // becomes 76 s, giving 00:01:16:05. At 29.97 DF, 45 frames carry as 1 s and 15 frames, written
    // with a semicolon. At 24 fps, "00012345" splits as 00, 01, 23 and 45, and 45 frames are 1 s
    // and 21 frames, giving 00:01:24:21.
    const Case cases[] = {
        { &M::getStartTimecodeEditor, "25", "00:00:75:30", "00:01:16:05", "00:01:16:05",
          [] (const SegmentData& s) { return s.startTimecode == "00:01:16:05"; } },
        { &M::getEndTimecodeEditor, "29.97 DF", "00:00:09:45", "00:00:10;15", "00:00:10;15",
          [] (const SegmentData& s) { return s.endTimecode == "00:00:10;15"; } },
        { &M::getEndTimecodeEditor, "24", "00012345", "00:01:24:21", "00:01:24:21", // eight bare digits, 45 frames carried
          [] (const SegmentData& s) { return s.endTimecode == "00:01:24:21"; } },
        { &M::getStartTimecodeEditor, "24", "", "00:00:00:00", "00:00:00:00",
          [] (const SegmentData& s) { return s.startTimecode == "00:00:00:00"; } },
        { &M::getTempoEditor, "24", ".", "0.000", "0.000", tempoIs (0.0) },
        { &M::getTempoEditor, "24", "", "0.000", "0.000", tempoIs (0.0) },
        { &M::getTempoEditor, "24", "12.3456", "12.346", "12.346", tempoIs (12.3456) },
        { &M::getTempoEditor, "24", juce::String::repeatedString ("9", 400), nullptr, "120.000", tempoIs (120.0) },
        { &M::getDurationEditor, "24", ".", "0.000", "0.000", [] (const SegmentData& s) { return s.durationSeconds == 0.0; } },
        { &M::getBarsEditor, "24", "", "0", "0", [] (const SegmentData& s) { return s.bars == 0; } },
        { &M::getBarsEditor, "24", "99999999999", "2147483647", "2147483647", [] (const SegmentData& s) { return s.bars == 2147483647; } },
        { &M::getMeterNumeratorEditor, "24", "0", "0", "1", [] (const SegmentData& s) { return s.meterNumerator == 1; } },
    };

    for (const auto& c : cases)
    {
        // Resetting the segments, then replacing the segment with a default one that keeps only
        // its id, makes every case start from the same state whatever the previous case stored.
        main->getAppState().resetSegments();
        edit ([&] (SegmentData& s) {
            s = SegmentData (s.id);
            s.fpsLabel = c.fps;
        });

        auto& editor = (main.get()->*c.editor)();
        typeAndReturn (editor, c.typed);
        // A null entry skips the check right after the commit. For the 400-digit tempo, only the
        // outcome is fixed: the stored tempo stays 120 and the refresh writes "120.000" back.
        if (c.shown != nullptr)
            EXPECT_EQ (editor.getText(), c.shown) << c.typed.substring (0, 20);
        EXPECT_TRUE (c.stored (selected())) << c.typed.substring (0, 20);

        // The refresh rewrites the field from the stored value. This is where the meter numerator
        // case differs: "0" stays shown after the commit until the stored 1 replaces it.
        settle();
        EXPECT_EQ (editor.getText(), c.refreshed) << c.typed.substring (0, 20);
    }
}

// At the default 24 fps, a start at 4 s and an end at 16 s 12 frames give 12 s plus 0.5 s, so
// 12.500 s.
TEST_F (CalculatorPanelTest, InputModeButtonsSwitchTheFieldsAndKeepTheTimeline)
{
    typeAndReturn (main->getStartTimecodeEditor(), "00:00:04:00");
    typeAndReturn (main->getEndTimecodeEditor(), "00:00:16:12");
    settle();
    ASSERT_EQ (main->getTargetDurationLabel().getText(), "12.500 s");

    // Switching to duration input carries the 12.500 s into the duration field and disables both
    // timecode fields.
    main->getDurationModeButton().triggerClick();
    settle();
    EXPECT_TRUE (selected().isDurationMode);
    EXPECT_EQ (main->getDurationEditor().getText(), "12.500");
    EXPECT_TRUE (main->getDurationEditor().isEnabled());
    EXPECT_FALSE (main->getStartTimecodeEditor().isEnabled());
    EXPECT_FALSE (main->getEndTimecodeEditor().isEnabled());
    EXPECT_EQ (main->getDurationModeButton().findColour (juce::TextButton::buttonColourId), theme::accentMid);
    EXPECT_EQ (main->getTimecodeModeButton().findColour (juce::TextButton::textColourOffId), theme::textMuted);
    EXPECT_EQ (main->getTargetDurationLabel().getText(), "12.500 s");

    // Tap Tempo: an empty segment at the same start, waiting for taps, with
    // the MIDI row in the header.
    main->getTapTempoModeButton().triggerClick();
    settle();
    // The Tap Tempo segment starts and ends at the old start, 00:00:04:00, so its duration reads
    // 0.
    EXPECT_TRUE (selected().isTapTempoMode);
    EXPECT_EQ (main->getTargetDurationLabel().getText(), "0.000 s");
    EXPECT_EQ (main->getEndTimecodeEditor().getText(), "00:00:04:00");
    EXPECT_FALSE (main->getDurationEditor().isEnabled());
    EXPECT_TRUE (shows (main->getMidiInCaption()));
    EXPECT_EQ (main->getTapTempoModeButton().findColour (juce::TextButton::buttonColourId), theme::accentMid);

    // Returning to timecode input clears both mode flags and hides the MIDI row again.
    main->getTimecodeModeButton().triggerClick();
    settle();
    EXPECT_FALSE (selected().isDurationMode);
    EXPECT_FALSE (selected().isTapTempoMode);
    EXPECT_TRUE (main->getStartTimecodeEditor().isEnabled());
    EXPECT_FALSE (main->getDurationEditor().isEnabled());
    EXPECT_FALSE (shows (main->getMidiInCaption()));
}

// With the start at 8 s and the end at 5 s the duration is -3 s, and the label leaves textPrimary
// for the warning colour.
TEST_F (CalculatorPanelTest, TargetDurationTurnsAmberWhileTheEndPrecedesTheStart)
{
    typeAndReturn (main->getStartTimecodeEditor(), "00:00:08:00");
    typeAndReturn (main->getEndTimecodeEditor(), "00:00:05:00");
    settle();
    EXPECT_EQ (main->getTargetDurationLabel().getText(), "-3.000 s");
    EXPECT_EQ (main->getTargetDurationLabel().findColour (juce::Label::textColourId), juce::Colour (0xffd2962f));

    // Duration input has no end to run backwards.
    main->getDurationModeButton().triggerClick();
    settle();
    EXPECT_EQ (main->getTargetDurationLabel().findColour (juce::Label::textColourId), theme::textPrimary);
}

TEST_F (CalculatorPanelTest, BoxesArrowsAndTheMusicalModeButtonEditTheSegment)
{
    // sendNotificationSync runs each combo's handler at once. Id 3 stores fps "25" and id 4 stores
    // denominator 8.
    main->getFpsCombo().setSelectedId (3, juce::sendNotificationSync);
    main->getMeterDenominatorCombo().setSelectedId (4, juce::sendNotificationSync);
    settle();
    EXPECT_EQ (selected().fpsLabel, "25");
    EXPECT_EQ (selected().meterDenominator, 8);

    // A frame rate that no item has is shown, with no item selected.
    edit ([] (SegmentData& s) { s.fpsLabel = "26"; });
    // A rate that no item has is shown as plain combo text, with selected id 0 meaning no item.
    EXPECT_EQ (main->getFpsCombo().getText(), "26");
    EXPECT_EQ (main->getFpsCombo().getSelectedId(), 0);

    // The arrows step from the field's text, typed or not.
    main->getTempoEditor().setText ("130", false);
    // The arrow steps from the uncommitted "130" in the field, not the stored 120, so it stores
    // 131 and the refresh writes "131.000".
    main->getTempoUpButton().triggerClick();
    settle();
    EXPECT_EQ (selected().tempo, 131.0);
    EXPECT_EQ (main->getTempoEditor().getText(), "131.000");

    edit ([] (SegmentData& s) { s.bars = 0; });
    main->getBarsDownButton().triggerClick();
    settle();
    // Stepping down from 0 bars stays at 0.
    EXPECT_EQ (selected().bars, 0);

    main->getMusicalModeButton().triggerClick();
    settle();
    // Turning the mode off drops ": ON" from the button text and switches its colour to
    // surfaceRaised.
    EXPECT_FALSE (selected().isMusicalMode);
    EXPECT_EQ (main->getMusicalModeButton().getButtonText(), "Musical Mode");
    EXPECT_EQ (main->getMusicalModeButton().findColour (juce::TextButton::buttonColourId), theme::surfaceRaised);
}

TEST_F (CalculatorPanelTest, TheToleranceSliderMovesTheTransitionPointIntoItsRange)
{
    // A 16-bar Cue Optimiser cue whose engineered tempo stays within 15 BPM up
    // to bar 11.
    edit ([] (SegmentData& s) {
        s.mode = CalcMode::cueOptimiser;
        s.endTimecode = "00:00:31:00";
        s.cueOptimiserTransitionOriginalBars = 14;
    });
    // Unlike the default Bars / Beats segment, a Cue Optimiser segment enables the tolerance
    // slider. In these cases the label's two figures add up to the cue's bars, here 14 + 2 = 16.
    EXPECT_TRUE (main->getToleranceSlider().isEnabled());
    EXPECT_EQ (main->getTransitionValueLabel().getText(), "14 / 2");

    // A 15 BPM tolerance pulls the transition from bar 14 to bar 11, the last bar within range.
    // The slider's maximum becomes 11 and the label reads 11 + 5 = 16.
    main->getToleranceSlider().setValue (15.0, juce::sendNotificationSync);
    settle();
    EXPECT_EQ (selected().cueOptimiserToleranceBpm, 15.0);
    EXPECT_EQ (selected().cueOptimiserTransitionOriginalBars, 11);
    EXPECT_EQ (main->getTransitionSlider().getMaximum(), 11.0);
    EXPECT_EQ (main->getTransitionValueLabel().getText(), "11 / 5");
}

TEST_F (CalculatorPanelTest, APickSurvivesTheRefreshAndTheNextEditClearsIt)
{
    edit ([] (SegmentData& s) { s.mode = CalcMode::perfectFit; });
    // Index 1 is used below, so at least two options are required.
    ASSERT_GE (main->getAppState().calculateSelected().perfectFitOptions.size(), 2u);

    main->selectPerfectFitOption (1);
    settle();
    ASSERT_TRUE (selected().selectedPerfectFitOption.has_value());
    EXPECT_EQ (selected().selectedPerfectFitOption->optionName,
               main->getAppState().calculateSelected().perfectFitOptions[1].optionName);

    // An index outside the result changes nothing.
    main->selectPerfectFitOption (99);
    // In Perfect Fit mode, picking strategy 0 stores nothing, and the earlier pick survives both
    // this call and the out-of-range index.
    main->selectCueOptimiserStrategy (0);
    settle();
    EXPECT_TRUE (selected().selectedPerfectFitOption.has_value());
    EXPECT_FALSE (selected().selectedCueOptimiserStrategy.has_value());

    // Any committed field edit clears the pick.
    typeAndReturn (main->getBarsEditor(), "8");
    settle();
    EXPECT_FALSE (selected().selectedPerfectFitOption.has_value());
}

TEST_F (CalculatorPanelTest, ClearAllLeavesOneEmptySegmentThatTheScreenCanShow)
{
    typeAndReturn (main->getTempoEditor(), "97");
    // Two segments exist before the clear. The one left is named "Segment 3", so segment numbering
    // continues rather than restarting.
    main->getAppState().addSegment();
    settle();

    main->getClearAllButton().triggerClick();
    settle();

    ASSERT_EQ (main->getAppState().getSegments().size(), 1u);
    EXPECT_EQ (selected().name, "Segment 3");
    // The remaining segment is zero-length at 120 BPM with 4 bars, so the duration field and the
    // read-out both show 0.
    EXPECT_EQ (main->getEndTimecodeEditor().getText(), "00:00:00:00");
    EXPECT_EQ (main->getTempoEditor().getText(), "120.000");
    EXPECT_EQ (main->getBarsEditor().getText(), "4");
    EXPECT_EQ (main->getDurationEditor().getText(), "0.000");
    EXPECT_EQ (main->getTargetDurationLabel().getText(), "0.000 s");

    // A zero-length cue has two bars and one possible split: the hidden slider
    // still gets a range it accepts.
    auto& slider = main->getTransitionSlider();
    // The slider's range has to be non-empty even with only one split. It runs from 1, sits at 1,
    // and the label reads 1 + 1 = 2 bars.
    EXPECT_EQ (slider.getMinimum(), 1.0);
    EXPECT_GT (slider.getMaximum(), slider.getMinimum());
    EXPECT_EQ (slider.getValue(), 1.0);
    EXPECT_EQ (main->getTransitionValueLabel().getText(), "1 / 1");
}

TEST_F (CalculatorPanelTest, TheProjectScreenHidesThePanelAndTheCalculatorBringsItBack)
{
    main->getProjectModeButton().triggerClick();
    settle();
    // Each component's name goes into the failure message, so a hidden-check failure names the
    // control.
    for (const auto* c : std::initializer_list<const juce::Component*> { &main->getTempoEditor(), &main->getFpsCombo(),
                                                                         &main->getTimecodeModeButton(), &main->getClearAllButton(),
                                                                         &main->getStepLabel (0), &main->getToleranceSlider() })
        EXPECT_FALSE (shows (*c)) << c->getName();
    EXPECT_TRUE (shows (main->getProjectScreen()));
    EXPECT_TRUE (shows (main->getTargetDurationLabel())) << "the read-out belongs to the header";

    // A change of the session while away keeps the panel hidden.
    edit ([] (SegmentData& s) { s.isDurationMode = s.isTapTempoMode = true; });
    // The edit turns on Tap Tempo, which would show the MIDI row, yet while the Project screen is
    // up both the panel and the row stay hidden.
    EXPECT_FALSE (shows (main->getTempoEditor()));
    EXPECT_FALSE (shows (main->getMidiInCaption()));

    // Returning to the Calculator applies the edit made while away, so the MIDI row now shows.
    main->getCalculatorModeButton().triggerClick();
    settle();
    EXPECT_TRUE (shows (main->getTempoEditor()));
    EXPECT_TRUE (shows (main->getMidiInCaption()));
    EXPECT_FALSE (shows (main->getProjectScreen()));
}

TEST_F (CalculatorPanelTest, TheSegmentListFollowsTheSessionInItsColumn)
{
    auto& list = main->getSegmentList();
    // The list's bounds come from computeMainLayout for this window size; the literal rectangle
    // pins that layout too.
    EXPECT_EQ (list.getBounds(), computeMainLayout (1400, 900).segmentList);
    EXPECT_EQ (list.getBounds(), R (14, 120, 250, 759));
    EXPECT_TRUE (shows (list));

    // An edit in the panel reaches the cards and the total through the refresh.
    typeAndReturn (main->getEndTimecodeEditor(), "00:00:12:12");
    // The cue now runs from 0 to 12 s and 12 frames at 24 fps, so the list total reads 12.500 s.
    settle();
    EXPECT_EQ (list.getTotalTimecodeLabel().getText(), "00:00:12:12");
    EXPECT_EQ (list.getTotalSecondsLabel().getText(), "12.500 s");

    // Adding a segment selects it as row 1, and it starts where the first one ended.
    list.getAddSegmentButton().triggerClick();
    settle();
    EXPECT_EQ (main->getAppState().getSegments().size(), 2u);
    EXPECT_EQ (list.getListBox().getSelectedRow(), 1);
    EXPECT_EQ (main->getEndTimecodeEditor().getText(), "00:00:12:12") << "the new segment starts where the last ended";

    // A pick lights DRAG TO DAW; the next edit puts it out again.
    edit ([] (SegmentData& s) {
        s.mode = CalcMode::perfectFit;
        s.isDurationMode = true;
        s.durationSeconds = 11.0;
    });
    // DRAG TO DAW stays disabled until an option is picked, and re-committing bars clears the pick
    // again.
    EXPECT_FALSE (list.getDragToDawButton().isEnabled());
    main->selectPerfectFitOption (1);
    settle();
    EXPECT_TRUE (list.getDragToDawButton().isEnabled());
    typeAndReturn (main->getBarsEditor(), "9");
    settle();
    EXPECT_FALSE (list.getDragToDawButton().isEnabled());

    // Send To Project reaches the main component, which wants a cue number first.
    list.getSendToProjectButton().triggerClick();
    // FakeUiServices records each message it is asked to show. Without cue and reel numbers, Send
    // To Project produces exactly one message and sends nothing.
    settle();
    ASSERT_EQ (services.calls.size(), 1u);
    EXPECT_EQ (services.calls[0].title, "Send To Project");
    EXPECT_EQ (services.calls[0].text, "Cue Number and Reel Number are required before sending a cue to Project.");

    // The list belongs to the Calculator screen: hidden on Project, shown again on return.
    main->getProjectModeButton().triggerClick();
    settle();
    EXPECT_FALSE (shows (list));
    main->getCalculatorModeButton().triggerClick();
    settle();
    EXPECT_TRUE (shows (list));
}

// At 999999999999 BPM over 10 s in 4/4 there are about 1.67e11 beats, or 4.2e10 bars. The
// transition label must start with a saturated figure rather than a walked count.
TEST_F (CalculatorPanelTest, HugeTempoTypedAndCommittedShowsSaturatedFigures)
{
    // Twelve nines at 10 s: 4.2e10 bars, saturated; the refresh must not walk
    // them (how long it takes is measured in CalculatorKeystrokeBenchmark).
    typeAndReturn (main->getTempoEditor(), "999999999999");
    settle();
    EXPECT_EQ (selected().tempo, 999999999999.0);
    EXPECT_EQ (main->getTempoEditor().getText(), "999999999999.000");
    EXPECT_TRUE (main->getTransitionValueLabel().getText().startsWith ("1073741824 / "));
}
} // namespace
} // namespace vellumar
