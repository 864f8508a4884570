/*
 * Draws the info badge as a mark in a brightened theme blue whose alpha follows hover and press,
 * while makeDragToDawInfoBadge configures the button itself.
 */
#include "ui/project/ProjectInfoBadgeButton.h"

#include "theme/InfoMark.h"
#include "theme/Palette.h"
#include "ui/DragToDawButton.h"

namespace vellumar
{
ProjectInfoBadgeButton::ProjectInfoBadgeButton() : juce::TextButton ("i")
{
    makeDragToDawInfoBadge (*this);
}

ProjectInfoBadgeButton::~ProjectInfoBadgeButton() = default;

namespace
{
juce::Colour markBaseColour()
{
    return theme::blue.brighter (0.18f);
}
} // namespace

juce::Colour ProjectInfoBadgeButton::markColour (bool isHighlighted, bool isDown)
{
    // Uses the same base colour and alpha as paintButton, so the reported colour matches the
    // painted mark.
    return markBaseColour().withAlpha (theme::infoMarkAlpha (isHighlighted, isDown));
}

void ProjectInfoBadgeButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    theme::drawInfoMark (g, getLocalBounds(), markBaseColour(), theme::infoMarkAlpha (isHighlighted, isDown));
}
} // namespace vellumar
