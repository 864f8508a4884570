#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The Calculator's small "i" help buttons: the mark alone, in a light accent
// green, with the help in the tooltip (styleInfoButton sets it).
class CalculatorInfoButton : public juce::TextButton
{
public:
    CalculatorInfoButton();
    ~CalculatorInfoButton() override;

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isDown) override;

    // The mark's colour in that state: 0x7fb4a0 at 0.88 pressed, 1.0 under
    // the mouse, else 0.92.
    static juce::Colour markColour (bool isHighlighted, bool isDown);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CalculatorInfoButton)
};
} // namespace vellumar
