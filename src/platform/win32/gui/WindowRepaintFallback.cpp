#include "platform/WindowRepaintFallback.h"

#include "platform/RepaintFallback.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <vector>

namespace vellumar
{
namespace
{
double nowMs()
{
    return juce::Time::getMillisecondCounterHiRes();
}

double msSince (double thenMs, double now)
{
    return thenMs < 0.0 ? repaintFallback::never : now - thenMs;
}

class Fallback;

// Sits on a window's top-level component as its cached image. The framework
// hands a cached image every repaint request of its component, and of
// everything inside it, on the way to the window; for a top-level component
// it never asks it to paint, so the window paints as before. It also hears
// the window's vertical blanks, after which the framework hands the requests
// on itself.
class WindowWatch final : public juce::CachedComponentImage,
                          private juce::ComponentPeer::VBlankListener
{
public:
    // A window is given the grace period from the moment it is watched, so
    // that where vertical blanks arrive the first one comes before any pass.
    WindowWatch (juce::Component& windowToWatch, Fallback& owner);

    ~WindowWatch() override { listenTo (nullptr); }

    // A top-level component is deleted after its window: only a watch taken
    // off a live window still has a peer to leave. The listener is added on
    // every look, as a component's new window may have its old one's address;
    // the framework adds a listener only once.
    void listenTo (juce::ComponentPeer* newPeer)
    {
        if (newPeer != peer && peer != nullptr && juce::ComponentPeer::isValidPeer (peer))
            peer->removeVBlankListener (this);

        peer = newPeer;

        if (peer != nullptr)
            peer->addVBlankListener (this);
    }

    RepaintFallbackState stateAt (double now) const
    {
        return { pending, msSince (lastVBlankMs, now), msSince (lastPassMs, now) };
    }

    // Marks the window as painted up to now, just before its repaints are
    // handed on: a repaint asked for while it paints stays pending.
    void markPassed (double now)
    {
        pending = false;
        lastPassMs = now;
    }

    // Painted as without a cached image, should the component ever be put
    // inside another one.
    void paint (juce::Graphics& g) override { window.paintEntireComponent (g, false); }
    bool invalidateAll() override { return noteRepaint(); }
    bool invalidate (const juce::Rectangle<int>&) override { return noteRepaint(); }
    void releaseResources() override {}

private:
    bool noteRepaint();

    void onVBlank() override
    {
        // The framework hands the window's pending repaints on right after this.
        lastVBlankMs = nowMs();
        pending = false;
    }

    juce::Component& window;
    juce::WeakReference<Fallback> fallback;
    juce::ComponentPeer* peer = nullptr;
    double lastVBlankMs;
    double lastPassMs = -1.0;
    bool pending = false;
};

class Fallback final : public juce::DeletedAtShutdown, private juce::Timer
{
public:
    Fallback() { lookWithin (repaintFallback::restCheckMs); }

    ~Fallback() override
    {
        stopTimer();
        instance = nullptr;
    }

    static void start()
    {
        if (instance == nullptr)
            instance = new Fallback();
    }

    // Makes the next look come no later than the given time.
    void lookWithin (int ms)
    {
        const auto at = nowMs() + ms;
        if (at < nextLookAtMs)
        {
            nextLookAtMs = at;
            startTimer (std::max (1, ms));
        }
    }

private:
    void timerCallback() override
    {
        nextLookAtMs = repaintFallback::never;
        watchNewWindows();

        // First the decisions, then the painting: handing repaints on can
        // run other messages, which may close windows.
        const auto now = nowMs();
        auto next = repaintFallback::restCheckMs;
        std::vector<std::pair<juce::Component::SafePointer<juce::Component>, juce::ComponentPeer*>> toPass;

        for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        {
            auto* peer = juce::ComponentPeer::getPeer (i);
            auto* watch = dynamic_cast<WindowWatch*> (peer->getComponent().getCachedComponentImage());
            if (watch == nullptr)
                continue;

            const auto step = decideRepaintFallback (watch->stateAt (now));
            next = std::min (next, step.checkAgainInMs);
            if (step.passOnNow)
            {
                watch->markPassed (now);
                toPass.emplace_back (&peer->getComponent(), peer);
            }
        }

        for (auto& [window, peer] : toPass)
            if (window != nullptr && juce::ComponentPeer::isValidPeer (peer) && window->getPeer() == peer)
                peer->performAnyPendingRepaintsNow();

        lookWithin (next);
    }

    // Puts a watch on every window that has none yet, and keeps each watch
    // listening to its window's current peer.
    void watchNewWindows()
    {
        for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        {
            auto* peer = juce::ComponentPeer::getPeer (i);
            auto& window = peer->getComponent();

            if (auto* watch = dynamic_cast<WindowWatch*> (window.getCachedComponentImage()))
            {
                watch->listenTo (peer);
            }
            else if (window.getCachedComponentImage() == nullptr)
            {
                // The framework repaints the whole window as a cached image
                // is set, so a window is painted afresh once it is watched.
                auto* newWatch = new WindowWatch (window, *this);
                newWatch->listenTo (peer);
                window.setCachedComponentImage (newWatch);
            }
        }
    }

    double nextLookAtMs = repaintFallback::never;

    static inline Fallback* instance = nullptr;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Fallback)
};

WindowWatch::WindowWatch (juce::Component& windowToWatch, Fallback& owner)
    : window (windowToWatch), fallback (&owner), lastVBlankMs (nowMs())
{
}

bool WindowWatch::noteRepaint()
{
    if (! pending)
    {
        pending = true;

        // Never handed on from inside a repaint request: at the earliest on
        // the next turn of the message loop.
        if (fallback != nullptr)
        {
            const auto step = decideRepaintFallback (stateAt (nowMs()));
            fallback->lookWithin (step.passOnNow ? 0 : step.checkAgainInMs);
        }
    }

    return true; // the request goes on to the window as usual
}
} // namespace

void startWindowRepaintFallback()
{
    Fallback::start();
}
} // namespace vellumar
