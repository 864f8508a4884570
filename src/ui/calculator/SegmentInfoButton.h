#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The small "i" over the segment list's DRAG TO DAW button: the mark alone,
// in the Calculator's light accent green, with the help in its tooltip (set by
// the list). It never takes the keyboard focus and a click does nothing.
class SegmentInfoButton : public juce::TextButton
{
public:
    SegmentInfoButton();
    ~SegmentInfoButton() override;

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SegmentInfoButton)
};
} // namespace vellumar
