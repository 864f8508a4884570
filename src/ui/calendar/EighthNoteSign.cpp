#include "ui/calendar/EighthNoteSign.h"

#include "ui/calendar/BlockTitle.h"

#include <vector>

namespace vellumar
{
namespace
{
// Stands in for the sign while the text is laid out: about as wide.
constexpr juce::juce_wchar placeholder = 'o';

// The sign in a box 0.62 wide and 1 high: a tilted head at the bottom left,
// a stem on its right and a flag hanging from the top of the stem.
juce::Path makeUnitNote()
{
    juce::Path note;
    note.addEllipse (-0.2f, -0.14f, 0.4f, 0.28f);
    note.applyTransform (juce::AffineTransform::rotation (-0.38f).translated (0.22f, 0.84f));

    note.addRectangle (0.345f, 0.0f, 0.075f, 0.82f);

    note.startNewSubPath (0.345f, 0.0f);
    note.lineTo (0.42f, 0.0f);
    note.cubicTo (0.44f, 0.17f, 0.66f, 0.24f, 0.6f, 0.56f);
    note.cubicTo (0.58f, 0.37f, 0.5f, 0.31f, 0.42f, 0.3f);
    note.closeSubPath();
    return note;
}

const juce::Path& unitNote()
{
    static const juce::Path note = makeUnitNote();
    return note;
}
} // namespace

void drawEighthNoteSign (juce::Graphics& g, juce::Rectangle<float> area, float height)
{
    const auto& note = unitNote();
    const auto bounds = note.getBounds();
    const auto scale = height / bounds.getHeight();
    const auto x = area.getCentreX() - bounds.getCentreX() * scale;
    const auto y = area.getCentreY() - bounds.getCentreY() * scale;

    g.fillPath (note, juce::AffineTransform::scale (scale).translated (x, y));
}

void drawFittedTextWithNoteSigns (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                                  juce::Rectangle<int> area, juce::Justification justification)
{
    if (! text.containsChar (eighthNoteSign))
    {
        g.setFont (font);
        g.drawFittedText (text, area, justification, 1);
        return;
    }

    if (text.isEmpty() || area.isEmpty() || ! g.clipRegionIntersects (area))
        return;

    // Laid out as the framework would, from the trimmed text; one glyph per
    // character until a cut for the ellipsis.
    const auto trimmed = text.trim();
    std::vector<int> signs;
    for (int i = 0; i < trimmed.length(); ++i)
        if (trimmed[i] == eighthNoteSign)
            signs.push_back (i);

    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (font, trimmed.replaceCharacter (eighthNoteSign, placeholder), (float) area.getX(),
                          (float) area.getY(), (float) area.getWidth(), (float) area.getHeight(), justification, 1);

    std::vector<juce::Rectangle<float>> signAreas;
    for (auto it = signs.rbegin(); it != signs.rend(); ++it)
    {
        if (*it >= glyphs.getNumGlyphs() || glyphs.getGlyph (*it).getCharacter() != placeholder)
            continue;

        const auto& glyph = glyphs.getGlyph (*it);
        const auto baseline = glyph.getBaselineY();
        const auto top = baseline - font.getAscent();
        signAreas.push_back ({ glyph.getLeft(), top, glyph.getRight() - glyph.getLeft(), baseline - top });
        glyphs.removeRangeOfGlyphs (*it, 1);
    }

    glyphs.draw (g);

    for (const auto& signArea : signAreas)
        drawEighthNoteSign (g, signArea.withTrimmedTop (signArea.getHeight() * 0.1f)
                                       .translated (0.0f, font.getHeight() * 0.06f),
                            eighthNoteSignHeight (font.getHeight()));
}
} // namespace vellumar
