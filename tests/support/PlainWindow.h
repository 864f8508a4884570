#pragma once

#include "support/MessageLoop.h"
#include "support/PeerInput.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar::test
{
// Puts a screen on the desktop inside a plain window component, as it sits
// inside the main window (a key that finds no focused component goes to that
// window, not to the screen), and gives the screen the keyboard focus. False
// when the focus never arrived.
[[nodiscard]] inline bool showInPlainWindow (juce::Component& window, juce::Component& content)
{
    window.setSize (content.getWidth(), content.getHeight());
    window.addAndMakeVisible (content);
    window.addToDesktop (0);
    window.setVisible (true);

    return dispatchUntil ([&content] {
        content.grabKeyboardFocus();
        return content.hasKeyboardFocus (false);
    });
}

// One character typed through the window's peer, as the window system delivers it.
inline bool typeThroughPeer (juce::Component& window, juce::juce_wchar character)
{
    return pressKeyThroughPeer (window, juce::KeyPress ((int) character, juce::ModifierKeys(), character));
}
} // namespace vellumar::test
