#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vellumar
{
// A calculator field. The framework reports a lost focus through a posted
// message (onFocusLost), which arrives only after the click that took the
// focus has been handled; this field calls onFocusLostNow at once instead, so
// that its value is committed before anything the click does.
class CalculatorEditor : public juce::TextEditor
{
public:
    CalculatorEditor();
    ~CalculatorEditor() override;

    // Runs inside focusLost, while the focus is already moving elsewhere.
    std::function<void()> onFocusLostNow;

    void focusLost (FocusChangeType cause) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CalculatorEditor)
};
} // namespace vellumar
