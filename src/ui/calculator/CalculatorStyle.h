#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The Calculator screen's control styles, applied by the main component when
// it builds its controls and, for the enabled looks, on every refresh.

// A section or field caption ("TEMPO (BPM)"): bold 12.5 in the primary text colour.
void sectionCaptionStyle (juce::Label& label, const juce::String& text);

// An information button: the information sign, its help as the tooltip, a
// pointing hand and no keyboard focus, so that a click leaves the keys with
// the window.
void styleInfoButton (juce::TextButton& button, const juce::String& tooltip);

// A tempo or bars arrow: fires on mouse-down, pointing hand, no keyboard focus.
void styleArrowButton (juce::Button& button);

// A number field: dark, centred, accent outline while focused, only the
// allowed characters (any number of them), and no select-all on focus.
void styleCalculatorEditor (juce::TextEditor& editor, const juce::String& allowedCharacters);

// A section number ("1" to "5"): bold monospace 12 in the accent.
void styleStepLabel (juce::Label& label, const juce::String& text);

// A caption or status line of an enabled control, or the dim look of a disabled one.
void setCaptionActive (juce::Label& label, bool active);

// Enables a button and sets its alpha: 0.95, or 0.35 when disabled.
void setButtonEnabledStyle (juce::Component& component, bool enabled);

// Enables a field or box and sets its alpha: 1.0, or 0.45 when disabled.
void setControlEnabledStyle (juce::Component& component, bool enabled);
} // namespace vellumar
