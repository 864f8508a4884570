#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// A callback for a modal window that hands the keyboard focus back to the
// given component when the window closes (when the component still exists and
// shows), so that the main window's shortcuts work again without a click: on
// X11 without a window manager nothing else gives the focus back.
juce::ModalComponentManager::Callback* makeFocusReturnCallback (juce::Component* returnFocusTo);

// Launches a dialog window without blocking and returns it. The framework's
// launcher sizes the window for its own title bar and border and only then
// switches to the native title bar, which stretches the content by as much;
// the content gets back the size it had before the launch and the window is
// centred again. When the dialog closes, returnFocusTo (may be null) takes
// the keyboard focus back.
juce::DialogWindow* launchDialogAsync (juce::DialogWindow::LaunchOptions& options, juce::Component* returnFocusTo);
} // namespace vellumar
