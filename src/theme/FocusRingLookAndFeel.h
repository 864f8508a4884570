#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar::theme
{
// The framework's own look (the default for dialogs, menus and boxes) with
// the program's focus ring on a button, a list or a field reached with Tab,
// as the screens draw it. Without it a dialog's focused list shows nothing,
// and a focused button only a slightly darker fill.
class FocusRingLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool isMouseOverButton,
                               bool isButtonDown) override;
    void drawComboBox (juce::Graphics& g,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonW,
                       int buttonH,
                       juce::ComboBox& box) override;
    void drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;
};
} // namespace vellumar::theme
