#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace vellumar
{
// A control that holds several Tab stops of its own (the result box's select
// buttons): Tab goes from one part to the next before it leaves the control.
class TabStopGroup
{
public:
    virtual ~TabStopGroup() = default;

    // The part that has the focus inside the control; -1 for none.
    virtual int getFocusedTabPart() const = 0;
    virtual void focusTabPart (int part) = 0;
};

// One stop of a screen's Tab order: a control, and for a TabStopGroup the
// part of it.
struct TabStop
{
    juce::Component* control = nullptr;
    int part = -1;
};

// Moves the keyboard focus along a screen's Tab order. A stop whose control
// is not on screen, is disabled or takes no keyboard focus is passed over.
// After the last stop Tab starts again at the first, and Shift+Tab from the
// first goes to the last; from a control outside the order Tab goes to the
// first stop and Shift+Tab to the last. Each stop it moves to is noted as
// reached by the keyboard, so that the control shows the focus.
//
// Only the Tab keys walk the order: the framework's choice of a default
// control (when a click lands on something that takes no focus) is left as
// it was.
class TabOrderTraverser : public juce::ComponentTraverser
{
public:
    explicit TabOrderTraverser (std::vector<TabStop> order);

    juce::Component* getDefaultComponent (juce::Component* parent) override;
    juce::Component* getNextComponent (juce::Component* current) override;
    juce::Component* getPreviousComponent (juce::Component* current) override;
    std::vector<juce::Component*> getAllComponents (juce::Component* parent) override;

    // The stop the focus is at: the one whose control is, or holds, the
    // focused component (and, in a group, whose part has the focus); -1 when
    // the focus is outside the order.
    int findStop (const juce::Component* focused) const;

    // The stops that can take the focus now, in order.
    const std::vector<TabStop>& getStops() const noexcept { return stops; }

private:
    juce::Component* moveTo (int index);
    juce::Component* step (juce::Component* current, int direction);

    std::vector<TabStop> stops;
    juce::KeyboardFocusTraverser framework;
};

// Whether the control can be moved to now.
bool canTakeTabFocus (const juce::Component& control);
} // namespace vellumar
