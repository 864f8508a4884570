#pragma once

#include "project/Cue.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vellumar
{
// The Project screen's "DRAG TO DAW" button, from which the selected cue's
// tempo map is dragged to another program. It has no click action: once the
// pointer has moved 4 px (rounded) from the press, it asks onDragStart once
// per press; a false answer lets a later movement of the same press try again.
// A disabled button never asks.
class ProjectDragToDawButton : public juce::TextButton
{
public:
    ProjectDragToDawButton() : juce::TextButton ("DRAG TO DAW") {}
    ~ProjectDragToDawButton() override = default;

    // Starts the drag; false when nothing was dragged.
    std::function<bool()> onDragStart;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

    bool isDragStarted() const noexcept { return dragStarted; }

private:
    bool dragStarted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProjectDragToDawButton)
};

// How the button shows for the selected cue (null for none): ready, at full
// opacity and inviting the drag, when the cue has a musical structure with a
// segment (not validated here); otherwise disabled at 0.44 and saying why.
struct DragToDawButtonState
{
    bool enabled = false;
    float alpha = 0.44f;
    juce::String tooltip;
};

DragToDawButtonState dragToDawButtonStateFor (const Cue* selectedCue);

// The tooltip after a drag that could not write the cue's tempo map.
juce::String dragToDawFailureTooltip();

// The help of the button's information badge; it names the eighth-note sign
// that marks cues with a musical structure on the timeline.
juce::String buildDragToDawHelpText();
} // namespace vellumar
