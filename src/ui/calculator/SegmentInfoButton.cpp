#include "ui/calculator/SegmentInfoButton.h"

#include "theme/InfoMark.h"
#include "theme/Palette.h"

namespace vellumar
{
SegmentInfoButton::SegmentInfoButton() : juce::TextButton ("i")
{
    // The information sign (U+2139); the mark is drawn, not set in a font.
    setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2139));
    setClickingTogglesState (false);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

SegmentInfoButton::~SegmentInfoButton() = default;

void SegmentInfoButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    theme::drawInfoMark (g, getLocalBounds(), theme::accent.brighter (0.55f), theme::infoMarkAlpha (isHighlighted, isDown));
}
} // namespace vellumar
