#include "ui/DialogFocusTraverser.h"

#include "theme/KeyboardFocus.h"

namespace vellumar
{
DialogFocusTraverser::DialogFocusTraverser (juce::Component& dialogToWalk) : dialog (dialogToWalk)
{
}

juce::Component* DialogFocusTraverser::getDefaultComponent (juce::Component* parent)
{
    return framework.getDefaultComponent (parent);
}

std::vector<juce::Component*> DialogFocusTraverser::getAllComponents (juce::Component* parent)
{
    return framework.getAllComponents (parent);
}

juce::Component* DialogFocusTraverser::getNextComponent (juce::Component* current)
{
    if (auto* next = framework.getNextComponent (current))
        return noted (next);

    const auto all = framework.getAllComponents (&dialog);
    return noted (all.empty() ? nullptr : all.front());
}

juce::Component* DialogFocusTraverser::getPreviousComponent (juce::Component* current)
{
    if (auto* previous = framework.getPreviousComponent (current))
        return noted (previous);

    const auto all = framework.getAllComponents (&dialog);
    return noted (all.empty() ? nullptr : all.back());
}

juce::Component* DialogFocusTraverser::noted (juce::Component* control)
{
    if (control != nullptr)
        theme::noteKeyboardFocusMove (*control);

    return control;
}
} // namespace vellumar
