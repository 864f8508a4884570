// The screens written from their state: the switch between them, the
// Calculator's controls from the selected segment, and which of them show
// and take input.
#include "ui/calculator/MainComponent.h"

#include "calculator/CalculatorFormulas.h"
#include "ui/calculator/CalculatorEnablement.h"
#include "ui/calculator/CalculatorStyle.h"
#include "ui/calculator/CalculatorVisibility.h"
#include "ui/calculator/TargetDuration.h"
#include "ui/calculator/TransitionBars.h"

#include <algorithm>

namespace vellumar
{
void MainComponent::setAppMode (AppMode mode)
{
    // Setting the mode that is already active does nothing, so no layout or repaint runs.
    if (mode == appMode)
        return;

    appMode = mode;

    // On entering the Project screen it is refreshed from the model, so it shows any cues sent
    // from the Calculator.
    if (mode == AppMode::project)
        projectScreen.refreshFromModel();

    // The guide overlay follows the mode only while it is shown or opening.
    if (guideOverlay.isVisible() || guideOpening)
        guideOverlay.setAppMode (mode);

    // Visibility is set before resized(), so the layout runs with the new screen's controls
    // already shown or hidden.
    updateControlVisibility();
    updateHeader();
    resized();
    repaint();
}

void MainComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only broadcasts from appState cause a refresh; any other broadcaster is ignored.
    if (source == &appState)
        refreshFromState();
}

void MainComponent::refreshFromState()
{
    {
        // isUpdatingControls stays true for the whole inner block and is restored when the block
        // ends, before the repaint.
        const juce::ScopedValueSetter<bool> updating (isUpdatingControls, true);
        // Assumes appState always has a selected segment. The same holds in the visibility,
        // enablement and tab-order code.
        const auto& s = *appState.getSelectedSegment();

        // A field being typed in keeps the user's text until it commits.
        const auto show = [] (juce::TextEditor& editor, const juce::String& text) {
            // Also skips setText when the text is already the same.
            if (! editor.hasKeyboardFocus (true) && editor.getText() != text)
                editor.setText (text, juce::dontSendNotification);
        };

        show (startTimecodeEditor, s.effectiveStartTimecode);
        show (endTimecodeEditor, s.effectiveEndTimecode);
        show (durationEditor, fixedText (s.durationSeconds, 3));
        show (meterNumeratorEditor, juce::String (s.meterNumerator));
        show (tempoEditor, fixedText (s.tempo, 3));
        show (barsEditor, juce::String (s.bars));

        toleranceSlider.setValue (toleranceSteps (s.cueOptimiserToleranceBpm), juce::dontSendNotification);

        const auto total = transitionTotalBars (s);
        const auto range = transitionBarRange (s);
        // The shown transition point is derived from the segment's original bars and fitted to the
        // current range.
        const auto point = transitionPointWithin (s.cueOptimiserTransitionOriginalBars, total, range);

        // A slider refuses an empty range, which every two-bar cue would give
        // (a cleared segment among them): one more bar, never reachable.
        transitionSlider.setRange (range.first, std::max ((double) range.last, range.first + 1.0), 1.0);
        transitionSlider.setValue (point, juce::dontSendNotification);
        // The label shows bars before and after the point, and the second number is never below 1.
        // For example, a total of 8 with the point at 3 reads "3 / 5", and with the point at 8 it
        // reads "8 / 1".
        transitionValueLabel.setText (juce::String (point) + " / " + juce::String (std::max<std::int64_t> ((std::int64_t) total - point, 1)),
                                      juce::dontSendNotification);
        transitionReverseButton.setButtonText (s.cueOptimiserTransitionReversed ? "Eng -> Orig" : "Orig -> Eng");

        // A text that no item has is shown with no item selected.
        fpsCombo.setText (s.fpsLabel, juce::dontSendNotification);
        meterDenominatorCombo.setText (juce::String (s.meterDenominator), juce::dontSendNotification);

        updateInputModeButtons (s);
        updateTapStatus();
        updateMusicalModeButton (s);

        targetDurationLabel.setText (targetDurationText (s), juce::dontSendNotification);
        targetDurationLabel.setColour (juce::Label::textColourId, targetDurationColour (s));

        // In duration input mode the time-length mode is turned off in the selector before the
        // mode is set.
        modeSelector.setTimeLengthEnabled (! s.isDurationMode);
        modeSelector.setMode (s.mode);

        // The result box gets the real range, not the widened one, since the transition point is
        // moved there.
        resultBox.setTransitionPointRange (range.first, range.last, point);
        resultBox.setResult (appState.calculateSelected());

        updateControlVisibility();

        // Layout runs only once the component has a size. Before that, a zero width or height
        // skips it.
        if (getWidth() > 0 && getHeight() > 0)
            resized();

        layoutResultBox();
        segmentList.refreshSegmentListState();
        updateControlEnablement();
        updateHeader();
    }

    // The repaint comes after isUpdatingControls has been restored.
    repaint();
}

void MainComponent::updateControlVisibility()
{
    // One flag drives the whole Calculator panel, one drives the MIDI tap row, and one drives the
    // Project screen.
    const auto shown = calculatorVisibility (appMode, *appState.getSelectedSegment());

    for (auto* c : std::initializer_list<juce::Component*> {
             &inputModeCaption, &timecodeModeButton, &durationModeButton, &tapTempoModeButton, &inputModeInfoButton,
             &tapStatusLabel, &tapSourcesLabel, &startTimecodeCaption, &endTimecodeCaption, &durationCaption, &fpsCaption,
             &startTimecodeEditor, &endTimecodeEditor, &durationEditor, &fpsCombo, &timeSignatureCaption, &tempoCaption,
             &tempoInfoButton, &barsCaption, &meterNumeratorEditor, &meterDenominatorCombo, &tempoEditor, &barsEditor,
             &tempoUpButton, &tempoDownButton, &barsUpButton, &barsDownButton, &toleranceCaption, &toleranceInfoButton,
             &toleranceHintLabel, &toleranceSlider, &clearAllButton, &copyResultButton, &exportCsvButton, &musicalModeButton })
        c->setVisible (shown.calculatorPanel);

    for (auto& label : stepLabels)
        label.setVisible (shown.calculatorPanel);

    for (auto* c : std::initializer_list<juce::Component*> { &midiInCaption, &midiInputCombo, &midiLearnButton, &midiTapStatusLabel })
        c->setVisible (shown.midiTapRow);

    modeSelector.setVisible (shown.calculatorPanel);
    resultViewport.setVisible (shown.calculatorPanel);

    // The transition point is moved in the result box; these stay hidden.
    for (auto* c : std::initializer_list<juce::Component*> { &transitionCaption, &transitionValueLabel, &transitionSlider, &transitionReverseButton })
        c->setVisible (false);

    segmentList.setVisible (shown.calculatorPanel);
    projectScreen.setVisible (shown.projectScreen);
}

void MainComponent::updateControlEnablement()
{
    // Enablement depends on the selected segment and on whether a MIDI input is open.
    const auto e = calculatorEnablement (*appState.getSelectedSegment(), midiTapInput != nullptr);

    for (auto* editor : { &startTimecodeEditor, &endTimecodeEditor })
        setControlEnabledStyle (*editor, e.timecodes);
    setCaptionActive (startTimecodeCaption, e.timecodes);
    setCaptionActive (endTimecodeCaption, e.timecodes);

    setControlEnabledStyle (durationEditor, e.duration);
    setCaptionActive (durationCaption, e.duration);

    // The frame rate and time signature stay active in every input mode.
    setControlEnabledStyle (fpsCombo, true);
    setCaptionActive (fpsCaption, true);
    setCaptionActive (timeSignatureCaption, true);

    setControlEnabledStyle (tempoEditor, e.tempo);
    setButtonEnabledStyle (tempoUpButton, e.tempo);
    setButtonEnabledStyle (tempoDownButton, e.tempo);
    setCaptionActive (tempoCaption, e.tempo);

    setControlEnabledStyle (barsEditor, e.bars);
    setButtonEnabledStyle (barsUpButton, e.bars);
    setButtonEnabledStyle (barsDownButton, e.bars);
    setCaptionActive (barsCaption, e.bars);

    toleranceSlider.setEnabled (e.tolerance);
    // The slider is styled by hand rather than through a style helper. 0.42 is the same dimmed
    // alpha used for the transition slider below.
    toleranceSlider.setAlpha (e.tolerance ? 1.0f : 0.42f);
    setCaptionActive (toleranceCaption, e.tolerance);
    setCaptionActive (toleranceHintLabel, e.tolerance);

    // The transition slider is disabled because its point is moved in the result box.
    transitionSlider.setEnabled (false);
    transitionSlider.setAlpha (0.42f);
    setButtonEnabledStyle (transitionReverseButton, false);
    setCaptionActive (transitionCaption, false);
    setCaptionActive (transitionValueLabel, false);

    for (auto* label : { &tapStatusLabel, &tapSourcesLabel, &midiTapStatusLabel })
        setCaptionActive (*label, e.tapLabels);

    setControlEnabledStyle (midiInputCombo, e.midiInput);
    setButtonEnabledStyle (midiLearnButton, e.midiLearn);
}
} // namespace vellumar
