#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// Tab and Shift+Tab inside a dialog: the framework's order of the dialog's
// controls, wrapping round at either end, with each control it moves to noted
// as reached by the keyboard so that the looks ring it as the screens do.
class DialogFocusTraverser : public juce::ComponentTraverser
{
public:
    explicit DialogFocusTraverser (juce::Component& dialogToWalk);

    juce::Component* getDefaultComponent (juce::Component* parent) override;
    juce::Component* getNextComponent (juce::Component* current) override;
    juce::Component* getPreviousComponent (juce::Component* current) override;
    std::vector<juce::Component*> getAllComponents (juce::Component* parent) override;

private:
    juce::Component* noted (juce::Component* control);

    juce::Component& dialog;
    juce::KeyboardFocusTraverser framework;
};
} // namespace vellumar
