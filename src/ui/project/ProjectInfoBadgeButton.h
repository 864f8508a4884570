#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The small information badge on the Project screen's DRAG TO DAW button: a
// light blue "i" without a background, its help in the tooltip. It never takes
// the keyboard focus.
class ProjectInfoBadgeButton : public juce::TextButton
{
public:
    ProjectInfoBadgeButton();
    ~ProjectInfoBadgeButton() override;

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isDown) override;

    // The mark's colour in that state: 0x7fc1f2 at 0.88 pressed, 1.0 under
    // the mouse, else 0.92.
    static juce::Colour markColour (bool isHighlighted, bool isDown);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProjectInfoBadgeButton)
};
} // namespace vellumar
