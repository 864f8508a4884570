#include "platform/DisplayEventDrain.h"

// The framework's X11 layer: its display connection, its Xlib bindings and
// the call that runs its handler of the display's socket.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include <juce_events/native/juce_linux_EventLoopInternal.h>

namespace vellumar
{
namespace
{
class DisplayEventDrain final : public juce::DeletedAtShutdown, private juce::Timer
{
public:
    DisplayEventDrain() { startTimer (frameMs); }

    ~DisplayEventDrain() override
    {
        stopTimer();
        instance = nullptr;
    }

    static void start()
    {
        if (instance == nullptr)
            instance = new DisplayEventDrain();
    }

private:
    // About one display frame: an uncovered area is painted at the frame
    // after the one that finds its events.
    static constexpr int frameMs = 16;

    void timerCallback() override
    {
        auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
        if (windowSystem == nullptr || windowSystem->getDisplay() == nullptr)
            return;

        auto* display = windowSystem->getDisplay();
        auto* xlib = juce::X11Symbols::getInstance();
        int queued = 0;
        int socket = -1;
        {
            // Counts what Xlib holds already, without reading the socket.
            juce::XWindowSystemUtilities::ScopedXLock lock;
            queued = xlib->xEventsQueued (display, QueuedAlready);
            socket = xlib->xConnectionNumber (display);
        }

        // The framework's handler takes every queued event, then returns.
        if (queued > 0)
            juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (socket);
    }

    static inline DisplayEventDrain* instance = nullptr;
};
} // namespace

void startDisplayEventDrain()
{
    DisplayEventDrain::start();
}
} // namespace vellumar
