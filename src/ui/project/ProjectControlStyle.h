#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The Project screen's control styles. Every button, editor and combo box of
// the screen gets its colours here and one of the screen's own look-and-feels.

// The accent style (blue face) when the colour is theme::accentMid, the
// normal style (navy face) for any other colour.
void styleButton (juce::Button& button, juce::Colour colour);

// Navy, centred-left text, the monospace or sans-serif combo look-and-feel.
void styleComboBox (juce::ComboBox& box, bool monospace);

// Navy field with a blue focus outline. Read-only editors show figures, so
// they get the monospace font like monospace ones.
void styleTextEditor (juce::TextEditor& editor, bool readOnly, bool monospace);

// A panel's caption ("PROJECT INFO"): small, bold, blue.
void styleSectionCaption (juce::Label& label, const juce::String& text);

// A field's caption ("CUE NAME"): small, plain, grey.
void styleFieldCaption (juce::Label& label, const juce::String& text);

// A summary figure: bold monospace, left.
void styleValueLabel (juce::Label& label);
} // namespace vellumar
