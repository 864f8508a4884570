/*
 * Walks a fixed list of Tab stops, some of which are parts inside one control. The framework's own
 * traverser supplies the default choice and the full component list. The constructor filters the
 * stops once; findStop then locates the focus, step computes the next index with wrap-around, and
 * moveTo focuses a group's part before returning its control.
 */
#include "ui/TabOrderTraverser.h"

#include "theme/KeyboardFocus.h"

#include <algorithm>

namespace vellumar
{
bool canTakeTabFocus (const juce::Component& control)
{
    return control.isShowing() && control.isEnabled() && control.getWantsKeyboardFocus();
}

TabOrderTraverser::TabOrderTraverser (std::vector<TabStop> order)
{
    // Filtered here only: a control that is hidden or disabled later stays in the list until a new
    // traverser is built.
    for (const auto& stop : order)
        if (stop.control != nullptr && canTakeTabFocus (*stop.control))
            stops.push_back (stop);
}

juce::Component* TabOrderTraverser::getDefaultComponent (juce::Component* parent)
{
    return framework.getDefaultComponent (parent);
}

std::vector<juce::Component*> TabOrderTraverser::getAllComponents (juce::Component* parent)
{
    return framework.getAllComponents (parent);
}

juce::Component* TabOrderTraverser::getNextComponent (juce::Component* current)
{
    return step (current, 1);
}

juce::Component* TabOrderTraverser::getPreviousComponent (juce::Component* current)
{
    return step (current, -1);
}

int TabOrderTraverser::findStop (const juce::Component* focused) const
{
    if (focused == nullptr)
        return -1;

    // First pass: the first stop whose control is or holds the focus and, for a part stop, whose
    // part is the focused one.
    for (size_t i = 0; i < stops.size(); ++i)
    {
        auto* control = stops[i].control;

        if (control != focused && ! control->isParentOf (focused))
            continue;

        if (stops[i].part < 0)
            return (int) i;

        // A part stop on a control that is not a TabStopGroup never matches in this pass.
        if (const auto* group = dynamic_cast<const TabStopGroup*> (control); group != nullptr
            && group->getFocusedTabPart() == stops[i].part)
            return (int) i;
    }

    // A group whose focused part is not among its stops counts as its first stop.
    for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i].control == focused || stops[i].control->isParentOf (focused))
            return (int) i;

    return -1;
}

juce::Component* TabOrderTraverser::step (juce::Component* current, int direction)
{
    if (stops.empty())
        return nullptr;

    const auto count = (int) stops.size();
    const auto at = findStop (current);

    // From outside the order, Tab goes to index 0 and Shift+Tab to count - 1.
    if (at < 0)
        return moveTo (direction > 0 ? 0 : count - 1);

    // With 4 stops, Shift+Tab from index 0 gives (0 - 1 + 4) % 4 = 3.
    return moveTo ((at + direction + count) % count);
}

juce::Component* TabOrderTraverser::moveTo (int index)
{
    const auto& stop = stops[(size_t) index];

    // Only a part stop on a TabStopGroup moves the focus inside the group; the control itself is
    // returned either way.
    if (stop.part >= 0)
        if (auto* group = dynamic_cast<TabStopGroup*> (stop.control))
            group->focusTabPart (stop.part);

    theme::noteKeyboardFocusMove (*stop.control);
    return stop.control;
}
} // namespace vellumar
