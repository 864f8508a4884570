#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar::theme
{
// The look of both screens: the main component sets it on itself (never as the
// framework's default), so every control inside inherits it while top-level
// dialogs keep the framework's own look. Controls reached with Tab wear the
// accent focus ring (theme/KeyboardFocus.h); a text field focused otherwise
// shows its focused outline, as it always has.
class AppLookAndFeel : public juce::LookAndFeel_V4
{
public:
    AppLookAndFeel();
    ~AppLookAndFeel() override;

    void setMonospaceTypeface (juce::Typeface::Ptr typeface);
    juce::Font getMonospaceFont (float height) const;

    // Button methods
    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool isMouseOverButton,
                               bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;

    // TextEditor methods
    void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;
    void drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;

    // PopupMenu methods
    juce::Font getPopupMenuFont() override;

    // ComboBox methods
    void drawComboBox (juce::Graphics& g,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonW,
                       int buttonH,
                       juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

    // Label methods
    juce::Font getLabelFont (juce::Label& label) override;

    // Slider methods: the framework's slider, ringed while Tab has put the
    // keyboard focus on it.
    void drawLinearSlider (juce::Graphics& g,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPos,
                           float minSliderPos,
                           float maxSliderPos,
                           juce::Slider::SliderStyle style,
                           juce::Slider& slider) override;

private:
    juce::Typeface::Ptr monospaceTypeface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppLookAndFeel)
};
} // namespace vellumar::theme
