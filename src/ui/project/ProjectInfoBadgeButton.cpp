#include "ui/project/ProjectInfoBadgeButton.h"

#include "theme/InfoMark.h"
#include "theme/Palette.h"

namespace vellumar
{
ProjectInfoBadgeButton::ProjectInfoBadgeButton() : juce::TextButton ("i")
{
    // The information sign (U+2139); the mark is drawn, not set in a font.
    setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2139));
    setClickingTogglesState (false);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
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
    return markBaseColour().withAlpha (theme::infoMarkAlpha (isHighlighted, isDown));
}

void ProjectInfoBadgeButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    theme::drawInfoMark (g, getLocalBounds(), markBaseColour(), theme::infoMarkAlpha (isHighlighted, isDown));
}
} // namespace vellumar
