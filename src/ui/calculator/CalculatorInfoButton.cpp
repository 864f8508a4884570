#include "ui/calculator/CalculatorInfoButton.h"

#include "theme/InfoMark.h"
#include "theme/Palette.h"

namespace vellumar
{
namespace
{
juce::Colour markBaseColour()
{
    return theme::accent.brighter (0.55f);
}
} // namespace

CalculatorInfoButton::CalculatorInfoButton() : juce::TextButton ("i")
{
}

CalculatorInfoButton::~CalculatorInfoButton() = default;

juce::Colour CalculatorInfoButton::markColour (bool isHighlighted, bool isDown)
{
    return markBaseColour().withAlpha (theme::infoMarkAlpha (isHighlighted, isDown));
}

void CalculatorInfoButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    // The information sign has no glyph in the embedded faces: the shared mark
    // stands in for the button's text.
    theme::drawInfoMark (g, getLocalBounds(), markBaseColour(), theme::infoMarkAlpha (isHighlighted, isDown));
}
} // namespace vellumar
