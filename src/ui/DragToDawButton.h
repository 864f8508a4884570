#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vellumar
{
// A "DRAG TO DAW" button, from which a cue's tempo map is dragged to another
// program. It has no click action: once the pointer has moved 4 px (rounded)
// from the press, it asks onDragStart once per press; a false answer lets a
// later movement of the same press try again. A disabled button (or one in a
// disabled parent) never asks. Both screens' drag buttons are this one.
class DragToDawButton : public juce::TextButton
{
public:
    DragToDawButton();
    ~DragToDawButton() override;

    // Starts the drag; false when nothing was dragged.
    std::function<bool()> onDragStart;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

    bool isDragStarted() const noexcept { return dragStarted; }

private:
    bool dragStarted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragToDawButton)
};

// The tooltip of a button whose cue can be dragged.
juce::String dragToDawReadyTooltip();

// The tooltip after a drag that could not write the cue's tempo map.
juce::String dragToDawFailureTooltip();

// Makes the button the small information badge over a DRAG TO DAW button: the
// information sign (U+2139, drawn by the button, not set in a font) as its
// text, never toggled, never taking the keyboard focus, a pointing hand.
void makeDragToDawInfoBadge (juce::Button& button);
} // namespace vellumar
