#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// Takes the keyboard focus for a component whenever the focus is left with
// nobody (a field left with Return gives it away) while the component's
// window has the system's focus. The window's keys then keep reaching the
// component, and a dialog opened from there gives the focus back to it when
// it closes: with nobody focused the window itself would lose the system's
// focus to the dialog for good, and the first key after the dialog would be
// spent bringing it back.
class KeyboardFocusHolder : private juce::FocusChangeListener
{
public:
    explicit KeyboardFocusHolder (juce::Component& holderToUse);
    ~KeyboardFocusHolder() override;

private:
    void globalFocusChanged (juce::Component* focused) override;

    juce::Component& holder;

    JUCE_DECLARE_NON_COPYABLE (KeyboardFocusHolder)
};
} // namespace vellumar
