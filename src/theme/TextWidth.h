#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar::theme
{
// The width of the text set on one line in the font: the union of its glyphs'
// bounds, white space included.
inline float measureTextWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}
} // namespace vellumar::theme
