// The Calculator's controls as they are built: captions, fields, boxes,
// sliders and arrows, the input-mode and tap rows and the bottom buttons; and
// the buttons whose look follows the selected segment.
#include "ui/calculator/MainComponent.h"

#include "calculator/FrameRate.h"
#include "calculator/NumberText.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/calculator/CalculatorStyle.h"
#include "ui/calculator/InputModeConversion.h"

namespace vellumar
{
namespace
{
// Sets only the fill and outline, leaving text colours to each caller. It is used both at build
// time and whenever the selected segment changes.
void styleButtonColours (juce::Button& button, juce::Colour fill, juce::Colour border)
{
    button.setColour (juce::TextButton::buttonColourId, fill);
    button.setColour (juce::ComboBox::outlineColourId, border);
}

// Built at call time because productTitle returns a new string, unlike the constant tolerance text
// below.
juce::String tempoHelpText()
{
    return "Quarter-note BPM\n\n" + productTitle() + " uses quarter-note BPM regardless of the selected meter.";
}

const char* const toleranceHelpText =
    "Tempo Tolerance\n\n"
    "Tempo Tolerance defines the acceptable tempo range used by Perfect Fit and Cue Optimiser when generating "
    "musical recommendations.\n\n"
    "Smaller values preserve the original tempo more closely.\n\n"
    "Larger values allow more musical alternatives.";
} // namespace

// Step labels are numbered from 1: index 0 shows "1". Captions are added first and styled
// afterwards, because adding and styling do not depend on each other.
void MainComponent::buildInputPanel()
{
    for (auto* caption : { &inputModeCaption, &startTimecodeCaption, &endTimecodeCaption, &durationCaption, &fpsCaption,
                           &timeSignatureCaption, &tempoCaption, &barsCaption, &toleranceCaption, &toleranceHintLabel,
                           &transitionCaption, &transitionValueLabel })
        addAndMakeVisible (*caption);

    for (size_t i = 0; i < stepLabels.size(); ++i)
    {
        styleStepLabel (stepLabels[i], juce::String ((int) i + 1));
        addAndMakeVisible (stepLabels[i]);
    }

    sectionCaptionStyle (inputModeCaption, "INPUT MODE");
    sectionCaptionStyle (startTimecodeCaption, "START TIMECODE");
    sectionCaptionStyle (endTimecodeCaption, "END TIMECODE");
    sectionCaptionStyle (durationCaption, "DURATION (SECONDS)");
    sectionCaptionStyle (fpsCaption, "FPS");
    sectionCaptionStyle (timeSignatureCaption, "TIME SIGNATURE");
    sectionCaptionStyle (tempoCaption, "TEMPO (BPM)");
    sectionCaptionStyle (barsCaption, "BARS");
    sectionCaptionStyle (toleranceCaption, "TEMPO TOLERANCE");
    sectionCaptionStyle (transitionCaption, "TRANSITION POINT");

    transitionValueLabel.setColour (juce::Label::textColourId, theme::textPrimary);
    transitionValueLabel.setFont (theme::monospaceFont (13.0f, juce::Font::bold));
    transitionValueLabel.setJustificationType (juce::Justification::centredLeft);
    toleranceHintLabel.setText ("Strict <-> Flexible", juce::dontSendNotification);
    toleranceHintLabel.setColour (juce::Label::textColourId, theme::textMuted);
    toleranceHintLabel.setFont (juce::Font (10.5f, juce::Font::bold));
    toleranceHintLabel.setJustificationType (juce::Justification::centred);

    // Holds each editor by reference. The table lives only for the duration of this call.
    struct EditorSetup
    {
        CalculatorEditor& editor;
        const char* allowed;
        const char* emptyText;
        float fontHeight;
        int rightBorder;
    };

    // The timecode fields accept ':' and ';' besides digits; the duration and tempo fields accept
    // '.'. The placeholder is shown only while a field is empty. The tempo and bars fields have a
    // 32 px right border, compared with 10 px elsewhere.
    const EditorSetup editors[] = {
        { startTimecodeEditor, "0123456789:;", "00:00:00:00", 22.0f, 10 },
        { endTimecodeEditor, "0123456789:;", "00:00:10:00", 22.0f, 10 },
        { durationEditor, "0123456789.", "0.000", 21.0f, 10 },
        { meterNumeratorEditor, "0123456789", "4", 19.0f, 10 },
        { tempoEditor, "0123456789.", "120.000", 21.0f, 32 },
        { barsEditor, "0123456789", "8", 19.0f, 32 },
    };

    for (const auto& e : editors)
    {
        styleCalculatorEditor (e.editor, e.allowed);
        e.editor.setTextToShowWhenEmpty (e.emptyText, theme::textMuted);
        const auto font = theme::monospaceFont (e.fontHeight);
        e.editor.setFont (font);
        // setFont affects only text typed afterwards; applyFontToAllText restyles any text already
        // in the field.
        e.editor.applyFontToAllText (font);
        // The tempo and bars fields keep their right end free for the arrows.
        e.editor.setBorder (juce::BorderSize<int> (1, 10, 1, e.rightBorder));
        addAndMakeVisible (e.editor);
    }

    toleranceSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    toleranceSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 58, 22);
    // Whole steps from 0 to 15, starting at 3, with each value shown through formatRoundedBpm.
    toleranceSlider.setRange (0.0, 15.0, 1.0);
    toleranceSlider.setValue (3.0, juce::dontSendNotification);
    toleranceSlider.textFromValueFunction = [] (double value) { return formatRoundedBpm (value); };
    toleranceSlider.setColour (juce::Slider::trackColourId, theme::accentMid.withAlpha ((juce::uint8) 0xd1));
    toleranceSlider.setColour (juce::Slider::thumbColourId, theme::accent);
    toleranceSlider.setColour (juce::Slider::backgroundColourId, theme::fieldBackground);
    toleranceSlider.setColour (juce::Slider::textBoxTextColourId, theme::textPrimary);
    toleranceSlider.setColour (juce::Slider::textBoxBackgroundColourId, theme::fieldBackground);
    toleranceSlider.setColour (juce::Slider::textBoxOutlineColourId, theme::outline);
    // The text box was made before the value-to-text rule: write it anew.
    toleranceSlider.updateText();
    // A Tab stop: the arrow keys then step it.
    toleranceSlider.setWantsKeyboardFocus (true);
    addAndMakeVisible (toleranceSlider);

    transitionSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    transitionSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // A range of 1 to 2 in steps of 1 gives the slider exactly two positions, and it has no text
    // box.
    transitionSlider.setRange (1.0, 2.0, 1.0);
    transitionSlider.setValue (1.0, juce::dontSendNotification);
    transitionSlider.setColour (juce::Slider::trackColourId, theme::accentMid.withAlpha ((juce::uint8) 0xd1));
    transitionSlider.setColour (juce::Slider::thumbColourId, theme::accent);
    transitionSlider.setColour (juce::Slider::backgroundColourId, theme::fieldBackground);
    addAndMakeVisible (transitionSlider);

    for (auto* arrow : { &tempoUpButton, &tempoDownButton, &barsUpButton, &barsDownButton })
    {
        styleArrowButton (*arrow);
        addAndMakeVisible (*arrow);
    }

    styleInfoButton (tempoInfoButton, tempoHelpText());
    styleInfoButton (toleranceInfoButton, toleranceHelpText);
    addAndMakeVisible (tempoInfoButton);
    addAndMakeVisible (toleranceInfoButton);

    fpsCombo.setJustificationType (juce::Justification::centred);
    meterDenominatorCombo.setJustificationType (juce::Justification::centred);

    // Item IDs start at 1 because a ComboBox treats ID 0 as "nothing selected". Rows with an empty
    // label are skipped without using up an ID. For example, if rows 0 and 1 are labelled and row
    // 2 is empty, row 3 gets ID 3, so an ID does not equal row index + 1 after a skip.
    int id = 1;
    for (const auto& row : frameRateTable())
        if (row.label.isNotEmpty())
            fpsCombo.addItem (row.label, id++);

    // The six denominators get IDs 1 to 6, so "4" is ID 3.
    id = 1;
    for (const auto* denominator : { "1", "2", "4", "8", "16", "32" })
        meterDenominatorCombo.addItem (denominator, id++);

    addAndMakeVisible (fpsCombo);
    addAndMakeVisible (meterDenominatorCombo);
}

void MainComponent::buildBottomRowAndTapRow()
{
    for (auto* button : { &clearAllButton, &copyResultButton, &exportCsvButton })
        styleButtonColours (*button, theme::panelBackground, theme::outline);

    styleButtonColours (musicalModeButton, theme::surfaceRaised, theme::outline);
    styleButtonColours (transitionReverseButton, theme::surfaceRaised, theme::outline);
    transitionReverseButton.setColour (juce::TextButton::textColourOffId, theme::textPrimary);

    // At build time the timecode button is styled as the active input mode. updateInputModeButtons
    // restyles all three buttons once a segment is shown.
    styleButtonColours (timecodeModeButton, theme::accentMid, theme::accent);
    styleButtonColours (durationModeButton, theme::panelBackground, theme::outline);
    styleButtonColours (tapTempoModeButton, theme::panelBackground, theme::outline);

    // Tab stops; a focused button takes only Return, so Space still taps.
    for (auto* button : { &timecodeModeButton, &durationModeButton, &tapTempoModeButton })
        addAndMakeVisible (*button);

    updateTapTooltip();
    addAndMakeVisible (inputModeInfoButton);

    tapStatusLabel.setColour (juce::Label::textColourId, theme::textSecondary);
    tapStatusLabel.setFont (theme::monospaceFont (12.0f));
    tapStatusLabel.setJustificationType (juce::Justification::centredLeft);
    tapSourcesLabel.setColour (juce::Label::textColourId, theme::textMuted);
    tapSourcesLabel.setFont (juce::Font (10.5f, juce::Font::bold));
    tapSourcesLabel.setJustificationType (juce::Justification::centredLeft);

    midiInCaption.setText ("MIDI IN", juce::dontSendNotification);
    midiInCaption.setColour (juce::Label::textColourId, theme::textMuted);
    midiInCaption.setFont (juce::Font (9.5f, juce::Font::bold));
    midiInCaption.setJustificationType (juce::Justification::centredLeft);

    midiInputCombo.setColour (juce::ComboBox::backgroundColourId, theme::fieldBackground);
    midiInputCombo.setColour (juce::ComboBox::textColourId, theme::textPrimary);
    midiInputCombo.setColour (juce::ComboBox::outlineColourId, theme::outline);
    midiInputCombo.setColour (juce::ComboBox::arrowColourId, theme::textSecondary);
    midiInputCombo.setTextWhenNothingSelected ("MIDI Input");

    styleButtonColours (midiLearnButton, theme::panelBackground, theme::outline);
    midiLearnButton.setColour (juce::TextButton::textColourOffId, theme::textPrimary);
    // Because it never takes keyboard focus, clicking it leaves focus wherever it was.
    midiLearnButton.setWantsKeyboardFocus (false);

    midiTapStatusLabel.setColour (juce::Label::textColourId, theme::textMuted);
    midiTapStatusLabel.setFont (juce::Font (10.5f, juce::Font::bold));
    midiTapStatusLabel.setJustificationType (juce::Justification::centredLeft);

    // The list names its element type because a braced list of different pointer types cannot be
    // deduced.
    for (auto* c : std::initializer_list<juce::Component*> { &tapStatusLabel, &tapSourcesLabel, &midiInCaption, &midiInputCombo,
                                                             &midiLearnButton, &midiTapStatusLabel })
        addAndMakeVisible (*c);

    for (auto* button : { &clearAllButton, &copyResultButton, &exportCsvButton, &musicalModeButton, &transitionReverseButton })
        addAndMakeVisible (*button);
}

// Each of the three buttons is restyled on every call; the one whose mode matches
// inputModeOf(segment) is lit and the others are muted. Both text colours are set so the look does
// not depend on the toggle state.
void MainComponent::updateInputModeButtons (const SegmentData& segment)
{
    const auto active = inputModeOf (segment);
    const std::pair<juce::TextButton*, InputMode> buttons[] = { { &timecodeModeButton, InputMode::timecode },
                                                                { &durationModeButton, InputMode::duration },
                                                                { &tapTempoModeButton, InputMode::tapTempo } };

    for (const auto& [button, mode] : buttons)
    {
        const bool on = mode == active;
        styleButtonColours (*button, on ? theme::accentMid : theme::panelBackground, on ? theme::accent : theme::outline);
        button->setColour (juce::TextButton::textColourOffId, on ? theme::textPrimary : theme::textMuted);
        button->setColour (juce::TextButton::textColourOnId, theme::textPrimary);
    }
}

// The label changes only when the state changes, which avoids a needless repaint. The colours are
// reapplied on every call because segments may differ in this setting.
void MainComponent::updateMusicalModeButton (const SegmentData& segment)
{
    const bool on = segment.isMusicalMode;
    const juce::String text (on ? "Musical Mode: ON" : "Musical Mode");

    if (musicalModeButton.getButtonText() != text)
    {
        musicalModeButton.setButtonText (text);
        musicalModeButton.repaint();
    }

    styleButtonColours (musicalModeButton, on ? theme::accentMid : theme::surfaceRaised, on ? theme::accent : theme::outline);
    musicalModeButton.setColour (juce::TextButton::textColourOffId, on ? theme::textPrimary : theme::textSecondary);
    musicalModeButton.setColour (juce::TextButton::textColourOnId, theme::textPrimary);
}
} // namespace vellumar
