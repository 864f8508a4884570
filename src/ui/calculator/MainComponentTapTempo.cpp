// Tap tempo on the Calculator: taps from Space, the Tap Tempo button and MIDI,
// the marker key that starts the next segment, the status texts and the
// indicator on the button's corner. TapRecorder keeps the run.
#include "ui/calculator/MainComponent.h"

#include "app/DragToDawPreferencesComponent.h"
#include "theme/Palette.h"
#include "ui/calculator/CalculatorStyle.h"
#include "ui/calculator/InputModeConversion.h"
#include "ui/calculator/MarkerKey.h"

#include <algorithm>

namespace vellumar
{
namespace
{
// Taps, splits and armed markers are timed in steps no finer than this.
constexpr int tapTimerIntervalMs = 33;

// The dot in the Tap Tempo button's top-right corner.
juce::Rectangle<float> tapIndicatorEllipse (juce::Rectangle<int> button)
{
    const auto d = std::min (button.getWidth(), 15);
    return { (float) (button.getRight() - d + 3), (float) (button.getY() + 3), (float) std::max (0, d - 6),
             (float) std::max (0, std::min (button.getHeight(), 15) - 6) };
}
} // namespace

void MainComponent::enterTapTempoMode()
{
    // In tap input a click on the button is a tap.
    if (appState.getSelectedSegment()->isTapTempoMode)
    {
        registerTap (TapSource::mouse, true);
        return;
    }

    resetTapState();
    grabKeyboardFocus();
    appState.updateSelectedSegment ([] (SegmentData& s) { applyTapTempoInput (s); });
}

void MainComponent::resetTapState()
{
    tapRecorder.reset();
    repaint();
}

void MainComponent::registerTap (TapSource source, bool checkMarker)
{
    if (appMode != AppMode::calculator)
        return;

    if (tapRecorder.registerTap (now(), source, checkMarker, checkMarker && isMarkerKeyDown()))
        afterTapChange();
}

bool MainComponent::handleMarkerKey (const juce::KeyPress& key)
{
    if (appMode != AppMode::calculator || ! isMarkerKeyPress (key, markerKey))
        return false;

    if (! tapRecorder.handleMarkerKey (now()))
        return false;

    afterTapChange();
    return true;
}

bool MainComponent::isMarkerKeyDown() const
{
    return isMarkerKeyHeld (markerKey, [this] (int keyCode) { return services.isKeyCurrentlyDown (keyCode); });
}

bool MainComponent::canTapWithSpace() const
{
    if (appMode != AppMode::calculator || ! appState.getSelectedSegment()->isTapTempoMode)
        return false;

    // Space typed into a field is the field's.
    for (auto* c = juce::Component::getCurrentlyFocusedComponent(); c != nullptr; c = c->getParentComponent())
        if (dynamic_cast<juce::TextEditor*> (c) != nullptr)
            return false;

    return true;
}

void MainComponent::afterTapChange()
{
    updateTapStatus();

    if (tapRecorder.isPending())
        startTimer (tapTimerIntervalMs);

    repaint (tapIndicatorArea());
}

void MainComponent::updateTapStatus()
{
    const auto texts = tapRecorder.statusTexts (now());
    tapStatusLabel.setText (texts.status, juce::dontSendNotification);
    tapSourcesLabel.setText (texts.sources, juce::dontSendNotification);
}

void MainComponent::startTapPulse (double durationMs, juce::Colour colour)
{
    tapRecorder.startPulse (now() + durationMs, colour);
    afterTapChange();
}

juce::Rectangle<int> MainComponent::tapIndicatorArea() const
{
    return tapIndicatorEllipse (tapTempoModeButton.getBounds()).getSmallestIntegerContainer().expanded (1);
}

void MainComponent::paintOverChildren (juce::Graphics& g)
{
    // The tap indicator sits on the Tap Tempo button's corner, so it is
    // painted over the button, though never over the guide overlay.
    if (appMode != AppMode::calculator || ! tapTempoModeButton.isVisible())
        return;

    if (guideOverlay.isVisible())
        g.excludeClipRegion (guideOverlay.getBounds());

    const auto dot = tapIndicatorEllipse (tapTempoModeButton.getBounds());
    const bool pulsing = tapRecorder.getPulseUntilMs() > now();

    g.setColour (pulsing ? tapRecorder.getPulseColour().withAlpha (0.95f) : theme::textMuted.withAlpha (0.28f));
    g.fillEllipse (dot);
    g.setColour (theme::surfaceHover.withAlpha (pulsing ? 0.7f : 0.32f));
    g.drawEllipse (dot, 0.8f);
}

juce::String MainComponent::markerKeyName() const
{
    return DragToDawPreferencesComponent::describeMarkerKey (markerKey.getKeyCode());
}

void MainComponent::updateTapTooltip()
{
    const auto keyName = markerKeyName();
    styleInfoButton (inputModeInfoButton,
                     "Tap Tempo\n\nRecord a cue by tapping using the keyboard, mouse or a connected MIDI controller.\n\nPress "
                         + keyName + " while tapping to begin a new Calculator segment without interrupting the performance.");
    guideOverlay.setMarkerKeyName (keyName);
    guideOverlay.repaint();
}
} // namespace vellumar
