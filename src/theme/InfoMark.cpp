/*
 * Sizes and draws the information "i" as a filled path rather than a glyph. infoMarkFontHeight
 * gives a notional font height from the button size, and every part of the mark (dot, stem, flag,
 * foot) is a fixed fraction of it.
 */
#include "theme/InfoMark.h"

#include <algorithm>

namespace vellumar::theme
{
float infoMarkAlpha (bool isHighlighted, bool isDown) noexcept
{
    if (isDown)
        return 0.88f;

    return isHighlighted ? 1.0f : 0.92f;
}

float infoMarkFontHeight (int width, int height) noexcept
{
    // The smaller side less 2 px, never negative. For a 20 x 16 button that is 14, giving 0.68 x
    // 14 = 9.52; a 4 px button gives 1.36, which is raised to 9.
    const auto size = std::min (std::max (0, width - 2), std::max (0, height - 2));
    return std::clamp (0.68f * (float) size, 9.0f, 13.0f);
}

void drawInfoMark (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour colour, float alpha)
{
    if (bounds.isEmpty())
        return;

    // A bold serif "i" as tall as a capital of that font: a round dot, a stem
    // with a flag to the upper left, and a foot.
    const auto fontHeight = infoMarkFontHeight (bounds.getWidth(), bounds.getHeight());
    const auto markHeight = 0.74f * fontHeight;
    // At least 1.5 px so that a small mark keeps a visible stem. At the largest height of 13 the
    // stem is 2.47, the dot 2.96, the gap 1.3 and the foot 6.42 px.
    const auto stem = std::max (1.5f, 0.19f * fontHeight);
    const auto dot = 1.2f * stem;
    const auto gap = 0.1f * fontHeight;
    const auto foot = 2.6f * stem;
    const auto footThickness = 0.5f * stem;

    const auto centre = bounds.toFloat().getCentre();
    const auto top = centre.y - markHeight / 2.0f;
    const auto bottom = top + markHeight;
    // The stem starts below the dot and the gap, and it runs down to the bottom.
    const auto stemTop = top + dot + gap;

    juce::Path mark;
    mark.addEllipse (centre.x - dot / 2.0f, top, dot, dot);
    mark.addRectangle (centre.x - stem / 2.0f, stemTop, stem, bottom - stemTop);
    // The flag: 0.7 stem wide, half a stem thick, set against the stem's left side at its top.
    mark.addRectangle (centre.x - stem / 2.0f - 0.7f * stem, stemTop, 0.7f * stem, footThickness);
    mark.addRectangle (centre.x - foot / 2.0f, bottom - footThickness, foot, footThickness);

    g.setColour (colour.withAlpha (alpha));
    g.fillPath (mark);
}
} // namespace vellumar::theme
