#include "ui/calculator/SegmentInfoButton.h"

namespace vellumar
{
SegmentInfoButton::SegmentInfoButton()
{
    // The information sign (U+2139); the mark is drawn, not set in a font.
    setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2139));
    setClickingTogglesState (false);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

SegmentInfoButton::~SegmentInfoButton() = default;
} // namespace vellumar
