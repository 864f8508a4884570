/*
 * Paints one recommendation card into its rectangle and picks the colours of its lines.
 * paintOptionCard draws the frame, then walks down the card row by row, charging each row's height
 * to a LayoutBudget sized to the card's inner height, so the later rows are the ones that run
 * short. The info mark, the transition block and the select button are placed by the
 * ResultBoxGeometry helpers rather than by the running y. ResultBoxComponent records its click
 * areas from the same helpers, so drawing and hit-testing share one geometry.
 */
#include "ui/calculator/OptionCardPainter.h"

#include "theme/CardPainter.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/LayoutBudget.h"
#include "ui/calculator/ResultBoxGeometry.h"

#include <algorithm>

namespace vellumar
{
namespace
{
// U+21BA, the anticlockwise open circle arrow: the order of the two tempo
// regions flips, whichever way it stands.
const juce::String directionToggleSign = juce::String::charToString ((juce::juce_wchar) 0x21ba);

// A selected card takes the accent frame with a 1.5 px border whatever its emphasis; other cards
// are drawn brighter when emphasised.
void drawCardFrame (juce::Graphics& g, juce::Rectangle<int> bounds, const RecommendationCard& card, bool emphasised)
{
    juce::Colour top, border;
    auto thickness = 1.0f;

    if (card.isSelected)
    {
        top = theme::accentMid.withAlpha (0.28f);
        border = theme::accent.withAlpha (0.95f);
        thickness = 1.5f;
    }
    else
    {
        top = theme::surfaceRaised.withAlpha (emphasised ? 0.94f : 0.46f);
        border = theme::surfaceHover.withAlpha (emphasised ? 0.72f : 0.36f);
    }

    theme::drawCard (g, bounds.toFloat(), top, theme::panelBackground.withAlpha (0.92f), border, 5.0f, thickness);
}

void drawInfoMark (juce::Graphics& g, juce::Rectangle<int> bounds, bool emphasised)
{
    // One pixel larger than the icon bounds; the click area ResultBoxComponent records is two
    // pixels larger.
    const auto mark = getInfoIconBounds (bounds).expanded (1);
    g.setColour (theme::panelBackground.withAlpha (emphasised ? 0.72f : 0.4f));
    g.fillEllipse (mark.toFloat());
    g.setColour (theme::surfaceHover.withAlpha (emphasised ? 0.88f : 0.42f));
    g.drawEllipse (mark.toFloat(), 0.9f);

    g.setColour (theme::textPrimary.withAlpha (emphasised ? 0.92f : 0.48f));
    g.setFont (juce::Font (13.5f, juce::Font::bold));
    g.drawText ("i", mark, juce::Justification::centred, false);
}

void drawTransitionBlock (juce::Graphics& g, const TransitionCardLayout& layout, int minBars, int maxBars, int value)
{
    g.setColour (theme::textMuted.brighter (0.1f));
    g.setFont (juce::Font (10.0f, juce::Font::bold));
    g.drawText ("TRANSITION POINT", layout.captionBounds, juce::Justification::centredLeft, false);

    const auto track = layout.trackBounds;
    const auto cy = (float) track.getY() + (float) track.getHeight() / 2.0f;
    const auto trackX = (float) track.getX();

    g.setColour (theme::fieldBackground.withAlpha (0.96f));
    g.fillRoundedRectangle (trackX, cy - 2.0f, (float) track.getWidth(), 4.0f, 2.0f);

    // Where the value lies between the ends: min 4, max 12 and value 8 give 0.5, so on a 200 px
    // track at x 100 the thumb sits at 200. When min equals max the divisor becomes 1 and a value
    // at min puts the thumb at the left end.
    const auto fraction = std::clamp ((float) (value - minBars) / (float) std::max (maxBars - minBars, 1), 0.0f, 1.0f);
    const auto thumbX = track.getX() + juce::roundToInt ((float) track.getWidth() * fraction);

    g.setColour (theme::accentDark.withAlpha (0.76f));
    // The filled part runs from the track start to the thumb.
    g.fillRoundedRectangle (trackX, cy - 2.0f, (float) std::max (thumbX - track.getX(), 0), 4.0f, 2.0f);

    g.setColour (theme::accent.withAlpha (0.92f));
    g.fillEllipse ((float) thumbX - 5.0f, cy - 5.0f, 10.0f, 10.0f);

    const auto toggle = layout.toggleBounds.toFloat();
    g.setColour (theme::panelBackground.withAlpha (0.78f));
    g.fillRoundedRectangle (toggle, 3.0f);
    g.setColour (theme::surfaceHover.withAlpha (0.8f));
    g.drawRoundedRectangle (toggle, 3.0f, 0.8f);

    g.setColour (theme::textPrimary);
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    g.drawText (directionToggleSign, layout.toggleBounds, juce::Justification::centred, false);
}

void drawSelectButton (juce::Graphics& g, juce::Rectangle<int> cardBounds, bool isSelected)
{
    const auto button = getSelectButtonBounds (cardBounds);
    g.setColour (isSelected ? theme::accentMid.withAlpha (0.88f) : theme::accentDark.withAlpha (0.66f));
    g.fillRoundedRectangle (button.toFloat(), 3.0f);
    g.setColour (theme::accent.withAlpha (0.7f));
    g.drawRoundedRectangle (button.toFloat(), 3.0f, 1.0f);

    g.setColour (theme::textPrimary);
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    g.drawText (isSelected ? "SELECTED" : "SELECT THIS OPTION", button, juce::Justification::centred, false);
}
} // namespace

juce::Colour getOptionCardLineColour (const RecommendationCard& card, bool isPerfectFit, const juce::String& line)
{
    if (card.isSelectable)
    {
        // On selectable cards, lines naming a tempo ("BPM", "@", "Tempo ") or a result stand out,
        // and every other line is muted.
        const auto standsOut = line.contains ("BPM") || line.contains ("@") || line.startsWith ("Result:")
                               || line.startsWith ("Original Tempo:") || line.startsWith ("Engineered Tempo:")
                               || line.startsWith ("Tempo ");
        return standsOut ? theme::textPrimary.withAlpha (0.96f) : theme::textMuted.brighter (0.16f);
    }

    // On reference cards, Perfect Fit gets brighter muted text and other modes get faint secondary
    // text.
    return isPerfectFit ? theme::textMuted.brighter (0.2f) : theme::textSecondary.withAlpha (0.55f);
}

void paintOptionCard (juce::Graphics& g, juce::Rectangle<int> bounds, const RecommendationCard& card,
                      bool isPerfectFit, int minBars, int maxBars, int value)
{
    if (bounds.isEmpty())
        return;

    // Every Perfect Fit card is emphasised, whether selectable or not.
    const auto emphasised = card.isSelectable || isPerfectFit;
    drawCardFrame (g, bounds, card, emphasised);

    const auto w = bounds.getWidth();
    // Leaves 12 px of padding on each side; the budget leaves 9 px at the top and 9 px at the
    // bottom.
    const auto ix = bounds.getX() + 12;
    const auto iw = std::max (w - 24, 0);
    LayoutBudget down { std::max (bounds.getHeight() - 18, 0) };
    auto y = bounds.getY() + 9;

    const auto nameRow = down.take (14);
    g.setColour (emphasised ? theme::textPrimary : theme::textMuted.withAlpha (0.6f));
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    g.drawText (card.name.toUpperCase(), ix, y, iw, nameRow, juce::Justification::centredLeft, false);

    if (card.isSelected)
    {
        g.setColour (theme::accent.withAlpha (0.92f));
        g.setFont (juce::Font (9.5f, juce::Font::bold));
        // Drawn in the name's own row, right-aligned.
        g.drawText ("SELECTED", ix, y, iw, nameRow, juce::Justification::centredRight, false);
    }

    if (card.notes.isNotEmpty())
        drawInfoMark (g, bounds, emphasised);

    y += nameRow + down.take (4);

    if (card.musicalIntegrity.isNotEmpty())
    {
        const auto row = down.take (17);
        g.setColour (theme::accent.withAlpha (emphasised ? 0.86f : 0.42f));
        g.setFont (juce::Font (12.5f, juce::Font::bold));
        g.drawText ("Musical Integrity: " + card.musicalIntegrity, ix, y, iw, row, juce::Justification::centredLeft, false);
        y += row;
    }

    const auto labelRow = down.take (getLabelBlockHeight (w));
    g.setColour (emphasised ? theme::textPrimary : theme::textSecondary.withAlpha (0.55f));
    // Narrow cards get a smaller label font: below 360 px wide, 17 pt instead of 19, and below 340
    // px, up to four lines instead of three.
    g.setFont (theme::monospaceFont (w < 360 ? 17.0f : 19.0f, juce::Font::bold));
    g.drawFittedText (card.label, ix, y, iw, labelRow, juce::Justification::centredLeft, w < 340 ? 4 : 3);
    y += labelRow + down.take (2);

    if (isTransitionPointCard (card))
    {
        // The block is placed by layoutTransitionCard, not by y; taking 40 here keeps the
        // following lines below it and charges the budget.
        drawTransitionBlock (g, layoutTransitionCard (bounds, card), minBars, maxBars, value);
        y += down.take (40);
    }

    g.setFont (theme::monospaceFont (13.25f));
    for (const auto& line : card.lines)
    {
        // Lines stop once the budget is spent, and each line is fitted into a single row.
        if (down.left <= 0)
            break;

        const auto row = down.take (18);
        g.setColour (getOptionCardLineColour (card, isPerfectFit, line));
        g.drawFittedText (line, ix, y, iw, row, juce::Justification::centredLeft, 1);
        y += row;
    }

    // The select button, placed by getSelectButtonBounds, is drawn only when at least 26 px of
    // budget remain.
    if (card.isSelectable && down.left >= 26)
        drawSelectButton (g, bounds, card.isSelected);
}
} // namespace vellumar
