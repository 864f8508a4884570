/*
 * Draws the shared pieces of the guide overlay with juce::Graphics: the full-size wash, cards,
 * numbered step boxes with the arrows between them, and the Previous and Next buttons. Every
 * colour goes through guideColour, which multiplies the requested alpha by the panel's fade, so
 * one fade value dims a whole panel together. paintGuideWash is just the base followed by the
 * tint, which lets a caller paint the two layers separately. The step box derives its marker
 * column and text area from a padded inner rectangle, clamping each size so that small boxes never
 * get negative widths.
 */
#include "app/GuidePainting.h"

#include "theme/CardPainter.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"

#include <algorithm>

namespace vellumar
{
namespace
{
// A plain or bold font of the given height, used for every non-numeric label here.
juce::Font sans (float height, bool bold)
{
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}

// Turns one code point into a string, for the result marker's check mark and the navigation
// buttons' arrow glyphs.
juce::String symbol (juce::juce_wchar character)
{
    return juce::String::charToString (character);
}
} // namespace

// For instance, alpha 0.72 at fade 0.5 gives 0.36. Alpha 0.9 at fade 2 would give 1.8 and is
// clamped to 1, and a negative fade gives a fully transparent colour.
juce::Colour guideColour (juce::Colour colour, float alpha, float fade)
{
    return colour.withAlpha (juce::jlimit (0.0f, 1.0f, alpha * fade));
}

void paintGuideWash (juce::Graphics& g, int width, int height, float opacity)
{
    // The tint and vignette are translucent and blend over the base, so the base must be painted
    // first.
    paintGuideWashBase (g, width, height);
    paintGuideWashTint (g, width, height, opacity);
}

void paintGuideWashBase (juce::Graphics& g, int width, int height)
{
    const auto fw = (float) width;
    const auto fh = (float) height;

    // Both gradient points share the centre x, so the colour varies only with y: surface at alpha
    // 148/255 at the top down to window background at 128/255 at the bottom. These fixed alphas
    // are why the base ignores opacity.
    g.setGradientFill (juce::ColourGradient (theme::surface.withAlpha ((juce::uint8) 148), fw / 2.0f, 0.0f,
                                             theme::windowBackground.withAlpha ((juce::uint8) 128), fw / 2.0f, fh,
                                             false));
    g.fillAll();
}

void paintGuideWashTint (juce::Graphics& g, int width, int height, float opacity)
{
    const auto o = opacity;
    const auto fw = (float) width;
    const auto fh = (float) height;

    // Diagonal amber tint from the top-left to the bottom-right corner. At opacity 1 its alpha
    // runs from 0.10 down to 0.07, and at opacity 0 it vanishes.
    g.setGradientFill (juce::ColourGradient (guideColour (theme::amber, 0.10f, o), 0.0f, 0.0f,
                                             guideColour (theme::amberLight, 0.07f, o), fw, fh,
                                             false));
    g.fillAll();

    // A radial gradient (the final true): clear at the point at half width and 45% height,
    // reaching window background at 0.26 times opacity at the distance of the left edge's
    // midpoint, roughly half the width. Beyond that radius the outer colour holds and darkens the
    // corners.
    g.setGradientFill (juce::ColourGradient (juce::Colours::transparentBlack, fw / 2.0f, 0.45f * fh,
                                             guideColour (theme::windowBackground, 0.26f, o), 0.0f, fh / 2.0f,
                                             true));
    g.fillAll();
}

void drawGuideCard (juce::Graphics& g,
                    juce::Rectangle<float> bounds,
                    juce::Colour top,
                    juce::Colour bottom,
                    juce::Colour border,
                    float cornerRadius,
                    float borderThickness,
                    float fade)
{
    // Only a fade at or below zero skips the card. Any positive fade draws it in full, with only
    // the passed colours carrying the fade.
    if (fade <= 0.0f)
        return;

    theme::drawCard (g, bounds, top, bottom, border, cornerRadius, borderThickness);
}

void paintGuideStepBox (juce::Graphics& g,
                        juce::Rectangle<int> box,
                        bool isResult,
                        int stepNumber,
                        const juce::String& title,
                        const juce::String& hint,
                        float fade)
{
    // A result box is a light accent fill with a strong accent border. An ordinary step is a
    // mostly opaque surface with an amber border.
    const auto base = isResult ? guideColour (theme::accentMid, 0.15f, fade) : guideColour (theme::surface, 0.72f, fade);
    const auto border = isResult ? guideColour (theme::accentMid, 0.84f, fade) : guideColour (theme::amber, 0.72f, fade);
    const auto bounds = box.toFloat();

    // The drop shadow is the same rounded rectangle moved 4 px down in 12% black. It is painted
    // before the card, so the card covers all of it except the lower edge.
    g.setColour (guideColour (juce::Colours::black, 0.12f, fade));
    g.fillRoundedRectangle (bounds.translated (0.0f, 4.0f), 7.0f);
    drawGuideCard (g, bounds, base.brighter (0.04f), base.darker (0.1f), border, 7.0f, 1.0f, fade);

    // Padding is 12 px left and right and 7 px top and bottom. The max with 0 keeps the inner size
    // non-negative for boxes under 24 px wide or 14 px high.
    const int innerX = box.getX() + 12;
    const int innerY = box.getY() + 7;
    const int innerWidth = std::max (0, box.getWidth() - 24);
    const int innerHeight = std::max (0, box.getHeight() - 14);

    // The marker column is 40 px for the result and 32 px for a step, never wider than the inner
    // area. The circle is centred in it: a 300x60 step box gives x = box x + 12 + (32 - 27) / 2 =
    // box x + 14, and y = box y + 7 + (46 - 27) / 2 = box y + 16.
    const int column = std::min (isResult ? 40 : 32, innerWidth);
    const int diameter = isResult ? 34 : 27;
    const juce::Rectangle<float> marker ((float) (innerX + (column - diameter) / 2),
                                         (float) (innerY + (innerHeight - diameter) / 2),
                                         (float) diameter,
                                         (float) diameter);

    // The result box shows a tinted disc, a ring and a check mark where a step shows its number.
    if (isResult)
    {
        const auto ring = guideColour (theme::accentMid, 0.9f, fade);
        g.setColour (guideColour (theme::accentMid, 0.18f, fade));
        g.fillEllipse (marker);
        g.setColour (ring);
        g.drawEllipse (marker, 1.6f);
        g.setFont (sans (20.0f, true));
        g.drawText (symbol (0x2713), marker, juce::Justification::centred, false);
    }
    else
    {
        const auto ring = guideColour (theme::amber, 0.92f, fade);
        g.setColour (guideColour (theme::windowBackground, 0.34f, fade));
        g.fillEllipse (marker);
        g.setColour (ring);
        g.drawEllipse (marker, 1.5f);
        g.setFont (theme::monospaceFont (12.8f, juce::Font::bold));
        // The number is zero-padded to at least two digits, so step 3 shows as 03.
        g.drawText (juce::String (stepNumber).paddedLeft ('0', 2), marker, juce::Justification::centred, false);
    }

    // Because the column never exceeds innerWidth, gap and textWidth are never negative. An inner
    // width of 36 with a 32 px column leaves a 4 px gap and no room for text.
    const int gap = std::min (8, innerWidth - column);
    const int textX = innerX + column + gap;
    const int textWidth = innerWidth - column - gap;
    // The title takes the top 17 px (step) or 20 px (result) of the inner area, capped at its
    // height. The hint gets whatever height remains below the title.
    const int titleHeight = std::min (isResult ? 20 : 17, innerHeight);

    g.setColour (guideColour (theme::textPrimary, 1.0f, fade));
    g.setFont (sans (isResult ? 15.5f : 13.1f, true));
    // The final true lets an overlong title end with an ellipsis instead of being cut mid-glyph.
    g.drawText (title, textX, innerY, textWidth, titleHeight, juce::Justification::centredLeft, true);

    if (hint.isNotEmpty())
    {
        g.setColour (guideColour (theme::textSecondary, 1.0f, fade));
        g.setFont (sans (isResult ? 11.8f : 10.8f, false));
        // The hint wraps to at most 2 lines for a step or 3 for the result; text that still does
        // not fit is squeezed or elided by drawFittedText.
        g.drawFittedText (hint,
                          textX,
                          innerY + titleHeight,
                          textWidth,
                          innerHeight - titleHeight,
                          juce::Justification::centredLeft,
                          isResult ? 3 : 2);
    }
}

void paintGuideStepConnector (juce::Graphics& g, juce::Rectangle<int> from, juce::Rectangle<int> to, float fade)
{
    // x comes from the upper box alone, so the arrow stays vertical even when the boxes are not
    // aligned. The line runs from just below the upper box to 7 px above the lower one, and a 10
    // px wide triangle whose tip sits 1 px above the lower box closes the gap.
    const auto x = (float) (from.getX() + from.getWidth() / 2);
    const auto top = (float) to.getY();

    g.setColour (guideColour (theme::amberLight, 0.78f, fade));
    g.drawLine (x, (float) (from.getBottom() + 1), x, top - 7.0f, 1.4f);

    juce::Path head;
    head.addTriangle (x - 5.0f, top - 8.0f, x, top - 1.0f, x + 5.0f, top - 8.0f);
    g.fillPath (head);
}

void paintGuideNavButton (juce::Graphics& g, juce::Rectangle<int> button, bool isNext, float fade)
{
    // A translucent surface at 0.42 alpha with an amber border, so the page beneath stays visible
    // through the button.
    drawGuideCard (g,
                   button.toFloat(),
                   guideColour (theme::surface.brighter (0.03f), 0.42f, fade),
                   guideColour (theme::surface.darker (0.12f), 0.42f, fade),
                   guideColour (theme::amber, 0.74f, fade),
                   7.0f,
                   1.0f,
                   fade);

    g.setColour (guideColour (theme::amberLight, 0.95f, fade));
    g.setFont (sans (30.0f, true));
    // The caption is centred in a button-sized rectangle that starts 8 px below the button, so it
    // lies entirely outside the button's own bounds.
    g.drawText (symbol (isNext ? 0x25b6 : 0x25c0), button, juce::Justification::centred, false);

    g.setColour (guideColour (theme::textSecondary, 0.84f, fade));
    g.setFont (sans (11.2f, true));
    g.drawText (isNext ? "Next" : "Previous", button.withY (button.getBottom() + 8), juce::Justification::centred, false);
}
} // namespace vellumar
