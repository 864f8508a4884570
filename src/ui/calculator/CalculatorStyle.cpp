/*
 * Sets the colours, fonts, justification, cursors and focus behaviour of the Calculator's labels,
 * buttons and fields from the theme palette. The style functions set a control's look when it is
 * built, while the last three pair enabling with an alpha so that a disabled control dims. The
 * colour for inactive captions is a constant local to this file.
 */
#include "ui/calculator/CalculatorStyle.h"

#include "theme/MonospaceFont.h"
#include "theme/Palette.h"

namespace vellumar
{
namespace
{
// theme::accentDark darkened: the captions of controls that take no input.
const juce::Colour inactiveCaption { 0xff154634 };
} // namespace

void sectionCaptionStyle (juce::Label& label, const juce::String& text)
{
    // dontSendNotification keeps label listeners from firing while the caption is styled.
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, theme::textPrimary);
    label.setFont (juce::Font (12.5f, juce::Font::bold));
}

void styleInfoButton (juce::TextButton& button, const juce::String& tooltip)
{
    button.setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2139));
    button.setTooltip (tooltip);
    button.setWantsKeyboardFocus (false);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    button.setColour (juce::TextButton::buttonColourId, theme::fieldBackground.withAlpha ((juce::uint8) 0x59));
    button.setColour (juce::ComboBox::outlineColourId, theme::surfaceHover.withAlpha ((juce::uint8) 0x80));
    button.setColour (juce::TextButton::textColourOffId, theme::textSecondary.withAlpha ((juce::uint8) 0xd1));
    button.setColour (juce::TextButton::textColourOnId, theme::textPrimary);
}

void styleArrowButton (juce::Button& button)
{
    button.setTriggeredOnMouseDown (true);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    button.setWantsKeyboardFocus (false);
}

void styleCalculatorEditor (juce::TextEditor& editor, const juce::String& allowedCharacters)
{
    editor.setColour (juce::TextEditor::backgroundColourId, theme::fieldBackground);
    editor.setColour (juce::TextEditor::outlineColourId, theme::outline);
    editor.setColour (juce::TextEditor::focusedOutlineColourId, theme::accent);
    editor.setColour (juce::TextEditor::textColourId, theme::textPrimary);
    // The selection highlight is a translucent accent, and the selected text stays in the primary
    // colour so that it remains readable.
    editor.setColour (juce::TextEditor::highlightColourId, theme::accentDark.withAlpha ((juce::uint8) 0x6b));
    editor.setColour (juce::TextEditor::highlightedTextColourId, theme::textPrimary);
    editor.setJustification (juce::Justification::centred);
    // A maximum length of 0 leaves the length unlimited, and each typed or pasted character
    // outside allowedCharacters is dropped.
    editor.setInputRestrictions (0, allowedCharacters);
    editor.setSelectAllWhenFocused (false);
}

void styleStepLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, theme::accent.withAlpha ((juce::uint8) 0xd1));
    label.setFont (theme::monospaceFont (12.0f, juce::Font::bold));
    label.setJustificationType (juce::Justification::centred);
}

void setCaptionActive (juce::Label& label, bool active)
{
    // Each call sets both the colour and the alpha, so switching from active to inactive and back
    // leaves the label exactly as it started.
    label.setColour (juce::Label::textColourId, active ? theme::textPrimary : inactiveCaption);
    label.setAlpha (active ? 1.0f : 0.92f);
}

void setButtonEnabledStyle (juce::Component& component, bool enabled)
{
    // Disabling also stops the component's mouse and click handling; the alpha only makes that
    // state visible.
    component.setEnabled (enabled);
    component.setAlpha (enabled ? 0.95f : 0.35f);
}

void setControlEnabledStyle (juce::Component& component, bool enabled)
{
    component.setEnabled (enabled);
    component.setAlpha (enabled ? 1.0f : 0.45f);
}
} // namespace vellumar
