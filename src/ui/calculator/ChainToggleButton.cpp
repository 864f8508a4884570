/*
 * Draws a chain-link button on a card whose colours follow the linked flag. A click never flips
 * the flag; only setLinked changes it and repaints. Hovering and pressing shift the fill's alpha
 * and brightness.
 */
#include "ui/calculator/ChainToggleButton.h"

#include "theme/CardPainter.h"
#include "theme/Palette.h"

#include <algorithm>

namespace vellumar
{
ChainToggleButton::ChainToggleButton() : juce::Button ("Chain Toggle")
{
    setClickingTogglesState (false);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

ChainToggleButton::~ChainToggleButton() = default;

void ChainToggleButton::setLinked (bool shouldBeLinked)
{
    linked = shouldBeLinked;
    repaint();
}

void ChainToggleButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    const auto base = linked ? theme::accentMid : theme::violet;
    const auto fillAlpha = linked ? (isHighlighted ? 0.24f : 0.18f) : (isHighlighted ? 0.2f : 0.14f);
    const auto border = linked ? theme::accent.withAlpha ((juce::uint8) 0x8c) : theme::violetLight.withAlpha ((juce::uint8) 0x73);

    // The half-pixel inset puts the 1-pixel border on whole pixels, and max with 0 stops a
    // negative size on a component smaller than 1 pixel.
    theme::drawCard (g, { 0.5f, 0.5f, std::max (w - 1.0f, 0.0f), std::max (h - 1.0f, 0.0f) },
                     base.brighter (isDown ? 0.08f : 0.02f).withAlpha (fillAlpha), base.darker (0.18f).withAlpha (fillAlpha),
                     border, 6.0f, 1.0f);

    // Two links of a chain, tilted, side by side.
    const auto cx = std::max (w - 11.0f, 0.0f) / 2.0f + 5.5f;
    // Centres an 11-pixel square, pinned at 5.5 when the button is smaller: a 30 by 20 button
    // gives cx 15 and cy 10.
    const auto cy = std::max (h - 11.0f, 0.0f) / 2.0f + 5.5f;
    const auto top = cy - 5.25f;

    g.setColour (linked ? theme::textPrimary : theme::textSecondary.withAlpha (0.92f));

    for (const auto left : { cx - 7.0f, cx - 0.5f })
    {
        juce::Path link;
        link.addRoundedRectangle (left, top, 7.5f, 10.5f, 3.4f);
        // Each link turns about its own centre, half of its 7.5 by 10.5 size, so the two links
        // stay side by side.
        link.applyTransform (juce::AffineTransform::rotation (-0.72f, left + 3.75f, top + 5.25f));
        g.strokePath (link, juce::PathStrokeType (1.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
} // namespace vellumar
