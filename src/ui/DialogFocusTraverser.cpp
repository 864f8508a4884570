/*
 * Orders a dialog's focusable controls by where they sit and steps Tab through them.
 * getAllComponents takes the framework traverser's list and re-sorts it by position in the
 * dialog's coordinates. getDefaultComponent and step both work from that sorted list; step always
 * walks the whole dialog, whatever component it is called with.
 */
#include "ui/DialogFocusTraverser.h"

#include "theme/KeyboardFocus.h"

#include <algorithm>

namespace vellumar
{
DialogFocusTraverser::DialogFocusTraverser (juce::Component& dialogToWalk) : dialog (dialogToWalk)
{
}

std::vector<juce::Component*> DialogFocusTraverser::getAllComponents (juce::Component* parent)
{
    auto all = juce::KeyboardFocusTraverser().getAllComponents (parent);

    // Each control's bounds are mapped from its parent into the dialog's coordinates, so controls
    // nested at different depths compare on one grid: a control at (10, 40) inside a panel at (0,
    // 100) sorts at y 140.
    auto place = [this] (const juce::Component* c) { return dialog.getLocalArea (c->getParentComponent(), c->getBounds()); };
    // The stable sort keeps the framework's order for controls whose top-left corners coincide.
    std::stable_sort (all.begin(), all.end(), [&place] (const juce::Component* a, const juce::Component* b) {
        const auto pa = place (a), pb = place (b);
        return pa.getY() != pb.getY() ? pa.getY() < pb.getY() : pa.getX() < pb.getX();
    });
    return all;
}

juce::Component* DialogFocusTraverser::getDefaultComponent (juce::Component* parent)
{
    const auto all = getAllComponents (parent);
    return all.empty() ? nullptr : all.front();
}

juce::Component* DialogFocusTraverser::getNextComponent (juce::Component* current)
{
    return step (current, 1);
}

juce::Component* DialogFocusTraverser::getPreviousComponent (juce::Component* current)
{
    return step (current, -1);
}

juce::Component* DialogFocusTraverser::step (juce::Component* current, int direction)
{
    const auto all = getAllComponents (&dialog);
    if (all.empty())
        return nullptr;

    const auto count = (int) all.size();
    // std::find yields the end, so `at` equals count, when current is null or not in the list.
    const auto at = (int) (std::find (all.begin(), all.end(), current) - all.begin());
    // With 3 controls, forward from index 2 gives (2 + 1 + 3) % 3 = 0 and backward from 0 gives (0
    // - 1 + 3) % 3 = 2; a focus outside the list goes to the first on Tab and the last on
    // Shift+Tab.
    const auto index = at >= count ? (direction > 0 ? 0 : count - 1) : (at + direction + count) % count;

    auto* next = all[(size_t) index];
    theme::noteKeyboardFocusMove (*next);
    return next;
}
} // namespace vellumar
