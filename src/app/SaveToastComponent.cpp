/*
 * Shows a timer-driven "SAVED" badge. show() stamps the time from the injected clock and starts a
 * 16 ms timer. Each tick compares the elapsed time against the fade and hide thresholds, so
 * calling show() again restarts the full 2 s.
 */
#include "app/SaveToastComponent.h"

#include "theme/CardPainter.h"
#include "theme/Palette.h"

namespace vellumar
{
namespace
{
constexpr double fadeStartMs = 1400.0;
constexpr double hideAtMs = 2000.0;
constexpr int frameIntervalMs = 16;
} // namespace

SaveToastComponent::SaveToastComponent (Clock clock)
    : now (clock ? std::move (clock) : Clock ([] { return juce::Time::getMillisecondCounterHiRes(); }))
{
    setInterceptsMouseClicks (false, false);
    setWantsKeyboardFocus (false);
    setVisible (false);
}

SaveToastComponent::~SaveToastComponent()
{
    // Stops the timer so that no tick reaches a half-destroyed component.
    stopTimer();
}

void SaveToastComponent::show()
{
    shownAtMs = now();
    setAlpha (1.0f);
    setVisible (true);
    toFront (false);
    startTimer (frameIntervalMs);
    repaint();
}

void SaveToastComponent::timerCallback()
{
    const auto elapsed = now() - shownAtMs;

    if (elapsed >= hideAtMs)
    {
        stopTimer();
        setVisible (false);
        // Alpha is restored while hidden, though show() sets it again anyway.
        setAlpha (1.0f);
        return;
    }

    // Component keeps its alpha as 0..255 and repaints only when that changes.
    if (elapsed > fadeStartMs)
        setAlpha ((float) (1.0 - (elapsed - fadeStartMs) / (hideAtMs - fadeStartMs)));
}

void SaveToastComponent::paint (juce::Graphics& g)
{
    const auto bounds = theme::insetBounds (getWidth(), getHeight());

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0xb8));
    g.fillRoundedRectangle (bounds, 6.0f);

    g.setColour (theme::accent.withAlpha ((juce::uint8) 128));
    g.drawRoundedRectangle (bounds, 6.0f, 1.0f);

    g.setColour (theme::textPrimary.withAlpha ((juce::uint8) 0xf0));
    g.setFont (juce::Font (17.0f, juce::Font::bold));
    g.drawText ("SAVED", getLocalBounds(), juce::Justification::centred, false);
}
} // namespace vellumar
