#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar::theme
{
// The small "i" of the information buttons: the calculator's help buttons, the
// segment rows' and the Project screen's badge share it. It is drawn as a
// shape, because the embedded faces have no information-sign glyph.

// The opacity of the mark: 0.88 while pressed, 1.0 under the mouse, else 0.92.
float infoMarkAlpha (bool isHighlighted, bool isDown) noexcept;

// The height of the font the sign would be set in on a button of that size:
// 0.68 of the smaller side less 2 px, kept within 9 to 13.
float infoMarkFontHeight (int width, int height) noexcept;

// Draws the mark centred in the bounds, sized by infoMarkFontHeight, in the
// colour with its alpha replaced by `alpha`. Nothing else is drawn.
void drawInfoMark (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour colour, float alpha);
} // namespace vellumar::theme
