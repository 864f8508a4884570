#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The Project screen's "DRAG TO DAW" button, from which the selected cue's
// tempo map is dragged to another program.
class ProjectDragToDawButton : public juce::TextButton
{
public:
    ProjectDragToDawButton() : juce::TextButton ("DRAG TO DAW") {}
    ~ProjectDragToDawButton() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProjectDragToDawButton)
};
} // namespace vellumar
