/*
 * Passes focusLost to the base editor first, then runs the immediate callback when one is set.
 */
#include "ui/calculator/CalculatorEditor.h"

namespace vellumar
{
CalculatorEditor::CalculatorEditor() = default;
CalculatorEditor::~CalculatorEditor() = default;

void CalculatorEditor::focusLost (FocusChangeType cause)
{
    juce::TextEditor::focusLost (cause);

    if (onFocusLostNow != nullptr)
        onFocusLostNow();
}
} // namespace vellumar
