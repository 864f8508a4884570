#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The buttons and text editors of the Project screen: flat cards with a small
// corner and a fine border, over the framework's default dark look.
class ProjectControlLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ProjectControlLookAndFeel();
    ~ProjectControlLookAndFeel() override;

    // Button methods
    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool isHighlighted,
                               bool isDown) override;
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;

    // TextEditor methods
    void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;
    void drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProjectControlLookAndFeel)
};

// The one shared instance; made on first use, it outlives every screen.
ProjectControlLookAndFeel& getProjectControlLookAndFeel();

// The face of a Project screen editor or combo box: a navy card with a small
// corner and a fine border in the component's outline colour.
void drawProjectFieldCard (juce::Graphics& g, int width, int height, juce::Colour background, juce::Colour outline);
} // namespace vellumar
