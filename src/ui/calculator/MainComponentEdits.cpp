// Edits on the Calculator: each control wired to the selected segment, the
// fields' typing read and committed, the input mode, the arrows and the
// result picks.
#include "ui/calculator/MainComponent.h"

#include "calculator/CalculatorFormulas.h"
#include "calculator/FrameRate.h"
#include "calculator/Timecode.h"
#include "common/Rounding.h"
#include "ui/calculator/CalculatorFieldText.h"
#include "ui/calculator/CalculatorSteppers.h"
#include "ui/calculator/InputModeConversion.h"
#include "ui/calculator/TransitionBars.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
void MainComponent::wireInputPanel()
{
    // Clicks arrive only from the user, so the mode buttons, arrows and toggles need no
    // isUpdatingControls guard. The sliders and combos below do need it, because refreshFromState
    // writes their values and would otherwise echo them back as edits.
    timecodeModeButton.onClick = [this] { setInputMode (false); };
    durationModeButton.onClick = [this] { setInputMode (true); };
    tapTempoModeButton.onClick = [this] { enterTapTempoMode(); };

    // The setters are the only place a field's value meets the segment. Each bind call copies its
    // setter into three callbacks: typing, Return and focus loss.
    bindTimecodeEditor (startTimecodeEditor, [] (SegmentData& s, const juce::String& text) { s.startTimecode = text; });
    bindTimecodeEditor (endTimecodeEditor, [] (SegmentData& s, const juce::String& text) { s.endTimecode = text; });
    bindDecimalEditor (durationEditor, [] (SegmentData& s, double value) { s.durationSeconds = value; });
    bindDecimalEditor (tempoEditor, [] (SegmentData& s, double value) { s.tempo = value; });
    // Here the setter is the lower limit: a numerator typed as 0 is stored as 1. Bars may be 0 but
    // never negative.
    bindIntegerEditor (meterNumeratorEditor, [] (SegmentData& s, std::int32_t value) { s.meterNumerator = std::max (value, std::int32_t { 1 }); });
    bindIntegerEditor (barsEditor, [] (SegmentData& s, std::int32_t value) { s.bars = std::max (value, std::int32_t { 0 }); });

    tempoUpButton.onClick = [this] { stepTempo (1.0); };
    tempoDownButton.onClick = [this] { stepTempo (-1.0); };
    barsUpButton.onClick = [this] { stepBars (1); };
    barsDownButton.onClick = [this] { stepBars (-1); };

    musicalModeButton.onClick = [this] {
        appState.updateSelectedSegment ([] (SegmentData& s) { s.isMusicalMode = ! s.isMusicalMode; });
    };

    toleranceSlider.onValueChange = [this] {
        if (isUpdatingControls)
            return;

        const auto value = toleranceSlider.getValue();
        // The new tolerance goes through applyToleranceChange rather than a plain field write, so
        // whatever that helper adjusts alongside it changes in the same update.
        appState.updateSelectedSegment ([value] (SegmentData& s) { applyToleranceChange (s, value); });
    };

    transitionSlider.onValueChange = [this] {
        if (isUpdatingControls)
            return;

        // The slider's double is rounded to the nearest whole bar and clamped into the int32
        // range, so 3.6 is stored as 4.
        const auto bars = saturateToInt32 (std::round (transitionSlider.getValue()));
        appState.updateSelectedSegment ([bars] (SegmentData& s) { s.cueOptimiserTransitionOriginalBars = bars; });
    };

    transitionReverseButton.onClick = [this] {
        appState.updateSelectedSegment ([] (SegmentData& s) { s.cueOptimiserTransitionReversed = ! s.cueOptimiserTransitionReversed; });
    };

    fpsCombo.onChange = [this] {
        if (isUpdatingControls)
            return;

        const auto label = fpsCombo.getText();
        appState.updateSelectedSegment ([label] (SegmentData& s) { s.fpsLabel = label; });
    };

    meterDenominatorCombo.onChange = [this] {
        if (isUpdatingControls)
            return;

        // The denominator is parsed from the combo's text rather than its item id, and held at 1
        // or more.
        const auto denominator = std::max (readWholeNumberField (meterDenominatorCombo.getText()), std::int32_t { 1 });
        appState.updateSelectedSegment ([denominator] (SegmentData& s) { s.meterDenominator = denominator; });
    };

    // The tap run is forgotten first, so no pulse, split or armed marker outlives the segments it
    // was recording into.
    clearAllButton.onClick = [this] {
        resetTapState();
        appState.resetSegments();
    };

    copyResultButton.onClick = [this] { copyResultToClipboard(); };
    exportCsvButton.onClick = [this] { chooseCsvExportFile(); };
}

void MainComponent::bindIntegerEditor (CalculatorEditor& editor, std::function<void (SegmentData&, std::int32_t)> setter)
{
    // The lambdas hold the editor by reference. That is sound only because every bound editor is a
    // member of this component and dies with it.
    editor.onTextChange = [this, &editor, setter] {
        // Typing needs the focus; a change reported after the field lost it
        // was committed when it left, and must not clear a pick made since.
        if (isUpdatingControls || ! editor.hasKeyboardFocus (true))
            return;

        const auto value = readWholeNumberField (editor.getText());
        // Each keystroke is stored at once, so results follow the typing without waiting for
        // Return.
        appState.updateSelectedSegment ([&] (SegmentData& s) { setter (s, value); });
    };
    editor.onReturnKey = [this, &editor, setter] {
        commitIntegerEditor (editor, setter);
        leaveEditor (editor);
    };
    // Focus loss commits as well as Return, so clicking elsewhere keeps what was typed. Return
    // commits once here and once more when leaveEditor takes the focus.
    editor.onFocusLostNow = [this, &editor, setter] { commitIntegerEditor (editor, setter); };
}

void MainComponent::bindDecimalEditor (CalculatorEditor& editor, std::function<void (SegmentData&, double)> setter)
{
    editor.onTextChange = [this, &editor, setter] {
        if (isUpdatingControls || ! editor.hasKeyboardFocus (true))
            return;

        // A partial entry may read as no value while typing. The segment then keeps its last value
        // until the text parses again.
        if (const auto value = readDecimalField (editor.getText(), DecimalFieldRead::whileTyping))
            appState.updateSelectedSegment ([&] (SegmentData& s) { setter (s, *value); });
    };
    editor.onReturnKey = [this, &editor, setter] {
        commitDecimalEditor (editor, setter);
        leaveEditor (editor);
    };
    editor.onFocusLostNow = [this, &editor, setter] { commitDecimalEditor (editor, setter); };
}

void MainComponent::bindTimecodeEditor (CalculatorEditor& editor, std::function<void (SegmentData&, const juce::String&)> setter)
{
    editor.onTextChange = [this, &editor, setter] {
        if (isUpdatingControls || ! editor.hasKeyboardFocus (true))
            return;

        // While typing, the text is only sanitised. Normalising needs the frame rate and waits for
        // the commit.
        const auto text = sanitiseTimecodeText (editor.getText());
        appState.updateSelectedSegment ([&] (SegmentData& s) { setter (s, text); });
    };
    editor.onReturnKey = [this, &editor, setter] {
        commitTimecodeEditor (editor, setter);
        leaveEditor (editor);
    };
    editor.onFocusLostNow = [this, &editor, setter] { commitTimecodeEditor (editor, setter); };
}

void MainComponent::commitIntegerEditor (CalculatorEditor& editor, const std::function<void (SegmentData&, std::int32_t)>& setter)
{
    if (isUpdatingControls)
        return;

    // The field shows what was typed; the setter's lower limit reaches it
    // with the refresh that follows.
    const auto value = readWholeNumberField (editor.getText());
    appState.updateSelectedSegment ([&] (SegmentData& s) { setter (s, value); });
    // The write uses dontSendNotification, so onTextChange does not fire and store the value a
    // second time.
    editor.setText (juce::String (value), juce::dontSendNotification);
}

void MainComponent::commitDecimalEditor (CalculatorEditor& editor, const std::function<void (SegmentData&, double)>& setter)
{
    if (isUpdatingControls)
        return;

    const auto value = readDecimalField (editor.getText(), DecimalFieldRead::onCommit);

    if (! value.has_value())
    {
        // Nothing to store: the refresh writes the stored value back.
        appState.sendChangeMessage();
        return;
    }

    appState.updateSelectedSegment ([&] (SegmentData& s) { setter (s, *value); });
    // The field is rewritten with three decimals, so it matches the value that was stored.
    editor.setText (fixedText (*value, 3), juce::dontSendNotification);
}

void MainComponent::commitTimecodeEditor (CalculatorEditor& editor, const std::function<void (SegmentData&, const juce::String&)>& setter)
{
    if (isUpdatingControls)
        return;

    // The frame rate comes from the selected segment's fps label as it stands before this update.
    // The same typed text can therefore normalise differently at another rate.
    const auto text = normaliseTimecodeText (editor.getText(), findFrameRate (appState.getSelectedSegment()->fpsLabel));
    appState.updateSelectedSegment ([&] (SegmentData& s) { setter (s, text); });
    editor.setText (text, juce::dontSendNotification);
}

void MainComponent::leaveEditor (CalculatorEditor& editor)
{
    // Giving the focus away would leave it with nobody, and the window rather
    // than this component would receive the keys: Space and Ctrl+S would do
    // nothing until the next click. The field loses it all the same, and
    // commits once more.
    grabKeyboardFocus();

    // Guards against the editor keeping the focus after the grab; it then gives the focus up
    // directly.
    if (editor.hasKeyboardFocus (true))
        editor.giveAwayKeyboardFocus();
}

void MainComponent::setInputMode (bool durationInput)
{
    // Switching to Timecode or Duration input ends any tap run first. A run left open would keep
    // tapping into a segment that no longer takes taps.
    resetTapState();
    appState.updateSelectedSegment ([durationInput] (SegmentData& s) { applyInputMode (s, durationInput); });
}

void MainComponent::stepTempo (double delta)
{
    if (isUpdatingControls)
        return;

    // Both the field's current text and the stored tempo go to steppedTempo. An arrow click
    // therefore works from the field as it stands, even mid-edit.
    const auto tempo = steppedTempo (tempoEditor.getText(), appState.getSelectedSegment()->tempo, delta);
    appState.updateSelectedSegment ([tempo] (SegmentData& s) { s.tempo = tempo; });
}

void MainComponent::stepBars (std::int32_t delta)
{
    if (isUpdatingControls)
        return;

    // Bars step the same way as tempo, from the field text and the stored count. The stored count
    // comes from the selected segment.
    const auto bars = steppedBars (barsEditor.getText(), appState.getSelectedSegment()->bars, delta);
    appState.updateSelectedSegment ([bars] (SegmentData& s) { s.bars = bars; });
}

void MainComponent::selectPerfectFitOption (int index)
{
    // The result is recalculated so the index is read against the same list the RESULTS box shows.
    // An index of 3 with three options returns without change.
    const auto result = appState.calculateSelected();

    if (index < 0 || index >= (int) result.perfectFitOptions.size())
        return;

    // The pick is stored through its own AppState call rather than updateSelectedSegment, which is
    // how it stays outside the edits that clear picks.
    appState.setSelectedPerfectFitOption (result.perfectFitOptions[(size_t) index]);
}

void MainComponent::selectCueOptimiserStrategy (int index)
{
    const auto result = appState.calculateSelected();

    if (index < 0 || index >= (int) result.strategies.size())
        return;

    // Strategies follow the same rule: the index is read against a fresh calculation, and one out
    // of range is ignored.
    appState.setSelectedCueOptimiserStrategy (result.strategies[(size_t) index]);
}
} // namespace vellumar
