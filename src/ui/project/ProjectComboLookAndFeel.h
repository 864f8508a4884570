#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The combo boxes of the Project screen: a flat card with a thin chevron, the
// text set small at the left. Everything else (the popup menu's colours,
// scroll bars) is the framework's default dark look, not the application's.
class ProjectComboLookAndFeel : public juce::LookAndFeel_V4
{
public:
    explicit ProjectComboLookAndFeel (bool useMonospaceFontToUse);
    ~ProjectComboLookAndFeel() override;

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

    // PopupMenu methods
    juce::Font getPopupMenuFont() override;

    bool usesMonospaceFont() const noexcept { return useMonospaceFont; }

private:
    bool useMonospaceFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProjectComboLookAndFeel)
};

// The two shared instances, one per kind of text; made on first use, they
// outlive every screen.
ProjectComboLookAndFeel& getProjectComboLookAndFeel (bool monospace);
} // namespace vellumar
