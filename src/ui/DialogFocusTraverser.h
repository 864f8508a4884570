#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// Tab and Shift+Tab inside a dialog: its controls in reading order (top to
// bottom, then left to right), wrapping round at either end, with each control
// it moves to noted as reached by the keyboard so that the looks ring it as the
// screens do. The dialog opens on the first of them, its first field, where
// the framework's own order would start at the buttons below the fields.
class DialogFocusTraverser : public juce::ComponentTraverser
{
public:
    explicit DialogFocusTraverser (juce::Component& dialogToWalk);

    juce::Component* getDefaultComponent (juce::Component* parent) override;
    juce::Component* getNextComponent (juce::Component* current) override;
    juce::Component* getPreviousComponent (juce::Component* current) override;
    std::vector<juce::Component*> getAllComponents (juce::Component* parent) override;

private:
    juce::Component* step (juce::Component* current, int direction);

    juce::Component& dialog;
};
} // namespace vellumar
