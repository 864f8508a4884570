#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// Where the calendar's children go, in its own coordinates. With the header
// hidden its six children get empty bounds and the viewports start higher.
struct CalendarLayout
{
    juce::Rectangle<int> titleLabel;
    juce::Rectangle<int> rangeLabel;
    juce::Rectangle<int> warningLabel;
    juce::Rectangle<int> dayButton;
    juce::Rectangle<int> weekButton;
    juce::Rectangle<int> monthButton;
    juce::Rectangle<int> labelViewport;
    juce::Rectangle<int> timelineViewport;
};

// Inside a 3 px side and 2 px top and bottom margin: the 24 px header row
// (title 132 px at the left; at the right the zoom buttons 48, 52 and 46 px
// wide with 6 px gaps, then the warning up to 190 px; the range label between)
// and 4 px below it; then the label column, up to 270 px, a 1 px gap and the
// timeline, both of the rest's full height. Each piece takes what is left
// when the calendar is too small for it.
CalendarLayout computeCalendarLayout (int width, int height, bool headerVisible);
} // namespace vellumar
