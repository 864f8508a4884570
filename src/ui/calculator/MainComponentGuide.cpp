// The guide overlay, opened and closed with a slide, and its User Manual tab;
// and the window's timer, which moves the slide and the selection frame and
// lets tap state end on its time.
#include "ui/calculator/MainComponent.h"

#include "app/GuideBackdrop.h"
#include "app/GuideSlide.h"

namespace vellumar
{
namespace
{
const char* const userManualAddress = "https://www.orsolin.com/vellumar/manual";
} // namespace

void MainComponent::toggleGuide()
{
    const auto t = now();

    // A click while the overlay opens (or stands open) closes it; otherwise it
    // opens, which also turns a closing slide around.
    if (guideOpening)
    {
        guideOpening = false;
        guideSlideStartMs = guideSlideStartForToggle (t, guideSlideFraction, false);
    }
    else
    {
        guideOpening = true;
        guideSlideStartMs = guideSlideStartForToggle (t, guideSlideFraction, true);
        guideOverlay.setAppMode (appMode);
        guideOverlay.setVisible (true);
        guideOverlay.toFront (false);
        updateGuideOverlayBounds();
    }

    // Nothing beneath moves during the slide: it is painted once, here.
    if (! guideOverlay.hasBackdrop())
        guideOverlay.setBackdrop (paintBeneathLayer (*this, guideOverlay, guideOverlayBounds (getWidth(), getHeight(), 1.0f),
                                                     backgroundCache.getScale()),
                                  backgroundCache.getScale());

    guideSliding = true;
    updateHeader();
    startTimer (guideAnimationIntervalMs);
}

void MainComponent::updateGuideOverlayBounds()
{
    guideOverlay.setBounds (guideOverlayBounds (getWidth(), getHeight(), guideSlideFraction));
}

void MainComponent::timerCallback()
{
    const auto t = now();

    // Each tick repaints only what moves: the sliding overlay (its bounds
    // and opacity repaint it and what it uncovers), or else the selection
    // frame's strips. Nothing behind the overlay is repainted for either.
    if (guideSliding)
        advanceGuideSlide (t);
    else if (guideOverlay.isVisible() && guideOverlay.hasSelectionFrame())
        guideOverlay.repaintSelectionFrame();

    // Tap state ends on the clock: a pulse, a status text, an armed marker
    // left waiting, a run gone quiet ("Tap recording ended").
    const auto ended = tapRecorder.expire (t);

    if (ended.statusEnded || ended.runFinished)
        updateTapStatus();

    if (ended.pulseEnded)
        repaint (tapIndicatorArea());

    if (! needsAnimationTick())
        stopTimer();
}

bool MainComponent::needsAnimationTick() const
{
    // Everything that animates or waits for its time is listed here; the
    // timer runs while any of it does and stops once it all stands still.
    return guideSliding || (guideOverlay.isVisible() && guideOverlay.hasSelectionFrame()) || tapRecorder.isPending();
}

void MainComponent::startAnimationIfNeeded()
{
    if (needsAnimationTick() && ! isTimerRunning())
        startTimer (guideAnimationIntervalMs);
}

void MainComponent::advanceGuideSlide (double t)
{
    guideSlideFraction = vellumar::guideSlideFraction (t, guideSlideStartMs, guideOpening);

    if (isGuideSlideFinished (t, guideSlideStartMs))
    {
        guideSliding = false;
        guideOverlay.clearBackdrop();

        if (! guideOpening)
        {
            guideSlideFraction = 0.0f;
            guideOverlay.setVisible (false);
            updateHeader();
        }
    }

    guideOverlay.setOpacity (guideSlideFraction);
    updateGuideOverlayBounds();
}

void MainComponent::mouseDown (const juce::MouseEvent& e)
{
    if (e.eventComponent == &guideOverlay)
        startAnimationIfNeeded();
}

juce::URL MainComponent::getUserManualUrl()
{
    return juce::URL (userManualAddress);
}

void MainComponent::openUserManual()
{
    if (services.openInBrowser (getUserManualUrl()))
        return;

    services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon,
                               "Help",
                               "The online user manual could not be opened in the default browser.",
                               this });
}
} // namespace vellumar
