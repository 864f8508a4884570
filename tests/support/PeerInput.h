#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar::test
{
// A left click at a point of a component that shows on the desktop, delivered
// through its window's peer as the window system delivers it: the framework
// finds the component under the point, gives it the press and then tells its
// mouse listeners.
inline void clickThroughPeer (juce::Component& component, juce::Point<int> point)
{
    auto* peer = component.getPeer();
    jassert (peer != nullptr);

    const auto position = peer->getComponent().getLocalPoint (&component, point).toFloat();
    const auto time = juce::Time::currentTimeMillis();
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, juce::ModifierKeys::leftButtonModifier,
                            juce::MouseInputSource::defaultPressure, 0.0f, time);
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, juce::ModifierKeys(),
                            juce::MouseInputSource::defaultPressure, 0.0f, time + 1);
}

// A key press delivered through a window's peer: it goes to the component
// that has the keyboard focus, or to the window itself when none has.
inline bool pressKeyThroughPeer (juce::Component& window, const juce::KeyPress& key)
{
    auto* peer = window.getPeer();
    jassert (peer != nullptr);
    return peer->handleKeyPress (key);
}
} // namespace vellumar::test
