#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>

namespace vellumar::theme
{
// A rounded card with a soft drop shadow, a vertical gradient body, a faint
// inner highlight and a border.
inline void drawCard (juce::Graphics& g,
                      juce::Rectangle<float> bounds,
                      juce::Colour top,
                      juce::Colour bottom,
                      juce::Colour border,
                      float cornerRadius,
                      float borderThickness)
{
    const auto x = bounds.getX();
    const auto y = bounds.getY();
    const auto w = bounds.getWidth();
    const auto h = bounds.getHeight();

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x66));
    g.fillRoundedRectangle (juce::Rectangle<float> (x, y + 4.0f, w, h), cornerRadius + 1.0f);

    g.setGradientFill (juce::ColourGradient (top, x + w / 2.0f, y, bottom, x + w / 2.0f, y + h, false));
    g.fillRoundedRectangle (bounds, cornerRadius);

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 6));
    g.drawRoundedRectangle (juce::Rectangle<float> (x + 0.75f, y + 0.75f,
                                                    std::max (0.0f, w - 1.5f),
                                                    std::max (0.0f, h - 1.5f)),
                            cornerRadius, 1.0f);

    g.setColour (border);
    g.drawRoundedRectangle (bounds, cornerRadius, borderThickness);
}

// A button's colour while it is pressed or under the mouse, lightened by the
// look's own amounts; as it is otherwise.
inline juce::Colour buttonStateColour (juce::Colour colour, bool isMouseOver, bool isDown, float overAmount, float downAmount)
{
    if (isDown)
        return colour.brighter (downAmount);

    if (isMouseOver)
        return colour.brighter (overAmount);

    return colour;
}

// The rectangle that painters outline so that a 1 px line falls on whole pixels.
inline juce::Rectangle<float> insetBounds (int width, int height)
{
    return { 0.5f, 0.5f, (float) std::max (0, width - 1), (float) std::max (0, height - 1) };
}
} // namespace vellumar::theme
