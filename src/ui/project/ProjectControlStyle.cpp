/*
 * Sets each Project screen control's colour ids and gives it one of the shared look-and-feels,
 * which read those colours back when painting. Editors and combo boxes share fieldBackground and
 * fieldOutline, which drawProjectFieldCard draws. Buttons choose between accent and normal colours
 * by comparing the given colour with theme::accentMid.
 */
#include "ui/project/ProjectControlStyle.h"

#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/project/ProjectComboLookAndFeel.h"
#include "ui/project/ProjectControlLookAndFeel.h"

namespace vellumar
{
namespace
{
// The background and outline given to every editor and combo box of the screen; the outline also
// serves normal buttons.
const juce::Colour fieldBackground { 0xe00d1d2a };
const juce::Colour fieldOutline { 0x9e20313d };
} // namespace

void styleButton (juce::Button& button, juce::Colour colour)
{
    // Only an exact match with theme::accentMid selects the accent style; any other colour, even a
    // close one, gives the normal navy button.
    const bool accent = colour == theme::accentMid;

    button.setColour (juce::TextButton::buttonColourId, accent ? theme::blueDeep : theme::navy);
    // The outline goes under the ComboBox outline id because drawButtonBackground reads it from
    // there.
    button.setColour (juce::ComboBox::outlineColourId, accent ? juce::Colour (0xc768b7f0) : fieldOutline);
    button.setColour (juce::TextButton::textColourOffId, accent ? theme::textPrimary : theme::textSecondary.brighter (0.06f));
    // The pointer is to a function-local static, so it stays valid for as long as the button can
    // use it.
    button.setLookAndFeel (&getProjectControlLookAndFeel());
}

void styleComboBox (juce::ComboBox& box, bool monospace)
{
    box.setColour (juce::ComboBox::backgroundColourId, fieldBackground);
    box.setColour (juce::ComboBox::textColourId, theme::textPrimary);
    box.setColour (juce::ComboBox::outlineColourId, fieldOutline);
    box.setJustificationType (juce::Justification::centredLeft);
    // The combo instance is chosen by the monospace flag, and that instance sets both the box text
    // and popup menu fonts.
    box.setLookAndFeel (&getProjectComboLookAndFeel (monospace));
}

void styleTextEditor (juce::TextEditor& editor, bool readOnly, bool monospace)
{
    editor.setColour (juce::TextEditor::backgroundColourId, fieldBackground);
    editor.setColour (juce::TextEditor::outlineColourId, fieldOutline);
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xe668b7f0));
    editor.setColour (juce::TextEditor::textColourId, theme::textPrimary);
    editor.setColour (juce::TextEditor::highlightColourId, juce::Colour (0x612d8fd3));
    editor.setColour (juce::TextEditor::highlightedTextColourId, theme::textPrimary);

    // A read-only editor gets monospace whatever the flag says; the monospace size is 12.7 and the
    // sans-serif size is 12.8.
    const auto font = readOnly || monospace ? theme::monospaceFont (12.7f) : juce::Font (12.8f, juce::Font::plain);
    editor.setFont (font);
    // setFont applies only to text added afterwards, so applyFontToAllText restyles the text
    // already in the editor.
    editor.applyFontToAllText (font);

    editor.setReadOnly (readOnly);
    // One pixel above and below and six at each side separate the card's edge from the text.
    editor.setBorder (juce::BorderSize<int> (1, 6, 1, 6));
    editor.setLookAndFeel (&getProjectControlLookAndFeel());
}

void styleSectionCaption (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (0xcc68b7f0));
    label.setFont (juce::Font (9.6f, juce::Font::bold));
}

void styleFieldCaption (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (0xdbb3bfb7));
    label.setFont (juce::Font (10.2f, juce::Font::plain));
}

void styleValueLabel (juce::Label& label)
{
    label.setColour (juce::Label::textColourId, theme::textPrimary);
    label.setFont (theme::monospaceFont (12.0f, juce::Font::bold));
    label.setJustificationType (juce::Justification::centredLeft);
}
} // namespace vellumar
