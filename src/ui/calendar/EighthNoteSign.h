#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// The embedded faces have no eighth-note glyph and the framework draws no
// fallback, so the sign is drawn as a shape in the current colour.

// How high the sign stands beside text of the given font height.
inline float eighthNoteSignHeight (float fontHeight)
{
    return fontHeight * 0.66f;
}

// The sign `height` px high, centred in the area.
void drawEighthNoteSign (juce::Graphics& g, juce::Rectangle<float> area, float height);

// What Graphics::drawFittedText draws on one line with its default minimum
// scale, except that each eighth-note sign in the text is drawn as the shape
// in the place its glyph would take.
void drawFittedTextWithNoteSigns (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                                  juce::Rectangle<int> area, juce::Justification justification);
} // namespace vellumar
