#pragma once

#include "ui/calculator/CalculatorInfoButton.h"

namespace vellumar
{
// The small "i" over the segment list's DRAG TO DAW button, drawn as the
// Calculator's other help buttons are, with the help in its tooltip (set by
// the list). It never takes the keyboard focus and a click does nothing.
class SegmentInfoButton : public CalculatorInfoButton
{
public:
    SegmentInfoButton();
    ~SegmentInfoButton() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SegmentInfoButton)
};
} // namespace vellumar
