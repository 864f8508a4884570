#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
#if JUCE_LINUX
// On X11 the framework (JUCE 7.0.5) reads the display's events only when
// the display's socket has new data. Any other Xlib call that waits for the
// server's answer also reads the events that came before it into Xlib's own
// queue, where that wake-up no longer comes. The framework makes such a call
// each time it destroys a window: closing a dialog, an alert, a menu, a list
// or a file browser from a message rather than from a key or click of the
// window itself (a modal callback, a deferred deletion) leaves the Expose
// events of the area it uncovered in that queue, and without a compositor
// the area keeps the closed window's picture until the mouse passes over it
// and the socket wakes up. Stranded keys and clicks wait the same way.
//
// This looks at Xlib's queue about once a display frame and, when it holds
// events, hands them to the framework's own event handling, as new data on
// the socket would. While nothing is stranded it does nothing more; under a
// compositor, which keeps every window's picture itself, it only ever
// passes on a stranded key or click.
//
// It can go once the framework dispatches events that Xlib has queued
// (try a newer version under Xvfb without a window manager: + New Shell Cue,
// then Escape, must leave no picture of the dialog behind).
//
// Called once, before the first window; the framework ends it at shutdown.
void startDisplayEventDrain();
#endif
} // namespace vellumar
