#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar::theme
{
// The flatter look of the main window's header buttons: a plain rounded fill,
// a faint inner highlight, a thin border in the button's
// juce::ComboBox::outlineColourId colour and a small bold caption.
class HeaderModeButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    HeaderModeButtonLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool isMouseOverButton,
                               bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderModeButtonLookAndFeel)
};

// The one instance shared by every header button; it outlives all windows.
HeaderModeButtonLookAndFeel& getHeaderModeButtonLookAndFeel();
} // namespace vellumar::theme
