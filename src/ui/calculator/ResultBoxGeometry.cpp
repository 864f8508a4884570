/*
 * Works out where everything in the results box lies, using only the box size and the calculation
 * result. The box holds a grid of cards, each card's select button, info mark and transition
 * slider rows, the plain headline and the summary width. It also gives the height the box asks
 * for. layoutResultCards and getPreferredResultBoxHeight both size each card with getCardHeight
 * and choose columns with getColumnCount. The layout hands out space through LayoutBudget take
 * calls and clips cards to what is left. The preferred height uses its own margins and gaps, so it
 * does not depend on the layout.
 */
#include "ui/calculator/ResultBoxGeometry.h"

#include "ui/LayoutBudget.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
// The painted content starts 38 px in and leaves 24 px on the right, below a
// 16 px top margin; the estimate reserves a little more on every side.
constexpr int contentX = 38;
constexpr int contentTop = 16;
constexpr int cardGap = 12;

// These estimate margins and gaps are used only by getPreferredResultBoxHeight and are separate
// from the painted constants above.
constexpr int estimateSideMargins = 78;
constexpr int estimateHeadRoom = 50;
constexpr int estimateFootRoom = 14;
constexpr int estimateSingleColumnGap = 10;
constexpr int estimateColumnGap = 14;
constexpr int estimateRowGap = 12;

// Adds up rows of `columns` cards. Each row is as tall as its tallest card, and rowGap goes
// between rows. With 5 cards in 3 columns, the rows are cards 0–2 and 3–4, so the total is
// max(h0..h2) + rowGap + max(h3,h4).
int cardRowsHeight (const CalculationResult& result, int columns, int columnWidth, int rowGap)
{
    int total = 0;
    const auto count = result.cards.size();

    for (std::size_t first = 0; first < count; first += (std::size_t) columns)
    {
        int rowHeight = 0;
        for (auto i = first; i < std::min (count, first + (std::size_t) columns); ++i)
            rowHeight = std::max (rowHeight, getCardHeight (columnWidth, result.cards[i]));

        // The gap is added only to the rows after the first, so a single row carries no gap.
        total += rowHeight + (first > 0 ? rowGap : 0);
    }

    return total;
}
} // namespace

// A card narrower than 320 gets 70, a card from 320 up to 409 gets 54, and a card 410 or wider
// gets 42.
int getLabelBlockHeight (int cardWidth) noexcept
{
    if (cardWidth < 320)
        return 70;

    return cardWidth < 410 ? 54 : 42;
}

// No cards or one card gives 1 column, and so does any width below 900. At width 900 or more, 2
// cards give 2 columns and 5 cards give 3.
int getColumnCount (int width, std::size_t cardCount) noexcept
{
    if (cardCount < 2 || width < 900)
        return 1;

    return (int) std::min<std::size_t> (cardCount, 3);
}

// This is an exact, case-sensitive comparison with the card's name.
bool isTransitionPointCard (const RecommendationCard& card)
{
    return card.name == "Transition Point";
}

int getCardHeight (int cardWidth, const RecommendationCard& card)
{
    // Each line takes 18 px, a transition card adds 48 and a selectable card reserves 86 instead
    // of 60. For example, 3 lines at width 400 on a selectable transition card give 54 + 54 + 48 +
    // 86 = 242.
    return 18 * card.lines.size() + getLabelBlockHeight (cardWidth) + (isTransitionPointCard (card) ? 48 : 0)
           + (card.isSelectable ? 86 : 60);
}

juce::Rectangle<int> getSelectButtonBounds (juce::Rectangle<int> card) noexcept
{
    // The inner area is the card inset by 12 px left and right and 9 px top and bottom. The button
    // sits at the bottom of that area and is at most 24 tall. A 200×100 card at the origin gives
    // the button {12, 67, 176, 24}.
    const auto innerWidth = std::max (card.getWidth() - 24, 0);
    const auto innerHeight = std::max (card.getHeight() - 18, 0);
    const auto buttonHeight = std::min (innerHeight, 24);
    return { card.getX() + 12, card.getY() + 9 + innerHeight - buttonHeight, innerWidth, buttonHeight };
}

juce::Rectangle<int> getInfoIconBounds (juce::Rectangle<int> card) noexcept
{
    const auto innerWidth = std::max (card.getWidth() - 24, 0);
    const auto innerHeight = std::max (card.getHeight() - 18, 0);
    const auto iconWidth = std::min (innerWidth, 22);
    // The icon is right-aligned in the inner area, at most 22 wide and 17 tall, and clipped to the
    // area on small cards.
    return { card.getX() + 12 + innerWidth - iconWidth, card.getY() + 9, iconWidth, std::min (innerHeight, 17) };
}

TransitionCardLayout layoutTransitionCard (juce::Rectangle<int> card, const RecommendationCard& cardData)
{
    const auto ix = card.getX() + 12;
    const auto iw = std::max (card.getWidth() - 24, 0);
    // These rows must stay in step with the card painter: name, spacer, an optional integrity
    // line, label block, spacer, then caption and slider. If the painter changes, these rows must
    // change with it.
    LayoutBudget down { std::max (card.getHeight() - 18, 0) };
    auto y = card.getY() + 9;

    y += down.take (14); // name
    y += down.take (4);
    if (cardData.musicalIntegrity.isNotEmpty())
        y += down.take (17);
    y += down.take (getLabelBlockHeight (card.getWidth()));
    y += down.take (2);

    const auto caption = down.take (16);
    // The slider row gets whatever height remains, at most 24.
    const auto sliderRow = std::min (down.left, 24);
    const auto toggleWidth = std::min (iw, 34);

    TransitionCardLayout layout;
    layout.captionBounds = { ix, y, iw, caption };
    // The toggle sits at the right end of the slider row, inset 2 px on each side.
    layout.toggleBounds = { ix + iw - toggleWidth + 2, y + caption, std::max (toggleWidth - 4, 0), sliderRow };
    // The track fills the width left of the toggle, less a gap of up to 6 px. It starts 6 px below
    // the row and is 12 px shorter. With iw = 200, the track is 200 − 34 − 6 = 160 wide; with iw =
    // 30, it is 0.
    layout.trackBounds = { ix, y + caption + 6, std::max (iw - toggleWidth - std::min (iw - toggleWidth, 6), 0),
                           std::max (sliderRow - 12, 0) };
    return layout;
}

int transitionValueAtX (int x, juce::Rectangle<int> hitBounds, int minBars, int maxBars)
{
    const auto left = hitBounds.getX();
    const auto width = hitBounds.getWidth();
    // A zero-width hit area would divide by zero, so it returns the lowest value instead.
    if (width <= 0)
        return minBars;

    // Positions outside the area are clamped to its edges, so dragging past either end holds the
    // end value.
    const auto cx = std::clamp (x, left, left + width);
    // The value is a linear interpolation. With left = 10, width = 100, bars 1..9 and x = 60:
    // steps = round(8 × 50 / 100) = 4, so the value is 5.
    const auto steps = std::round ((double) (maxBars - minBars) * (double) (cx - left) / (double) width);
    // If maxBars is below minBars, the upper bound becomes minBars, so the result is always
    // minBars.
    return std::clamp (minBars + (int) steps, minBars, std::max (minBars, maxBars));
}

juce::Rectangle<int> getHeadlineBounds (int width, int height) noexcept
{
    // The budget and offsets match layoutResultCards, so the headline starts where the first card
    // row would.
    LayoutBudget down { std::max (height - 32, 0) };
    const auto titleRow = down.take (20);
    return { contentX, contentTop + titleRow, std::max (width - 62, 0), down.take (52) };
}

int getSummaryWidth (int headingAreaWidth, int contentWidth, int summaryTextWidth) noexcept
{
    // Without a summary, the width is 0 and the heading keeps the whole row.
    if (summaryTextWidth <= 0)
        return 0;

    // The width is the smallest of four limits. With heading 500, content 800 and text 200, that
    // is min(500, 380, 400, 260) = 260.
    return std::min ({ headingAreaWidth, std::max (160, headingAreaWidth - 120), std::max (220, contentWidth / 2),
                       std::max (260, summaryTextWidth) });
}

ResultCardsLayout layoutResultCards (const CalculationResult& result, int width, int height)
{
    ResultCardsLayout layout;
    layout.contentWidth = std::max (width - 62, 0);
    const auto cw = layout.contentWidth;

    LayoutBudget down { std::max (height - 32, 0) };
    layout.titleRowHeight = down.take (20);
    auto y = contentTop + layout.titleRowHeight + down.take (4);

    const auto count = result.cards.size();
    layout.columns = getColumnCount (cw, count);
    layout.cards.reserve (count);

    // In one column, every card spans the full content width, and its height is clipped to the
    // vertical budget still left.
    if (layout.columns == 1)
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            const auto h = std::min (down.left, getCardHeight (cw, result.cards[i]));
            layout.cards.push_back ({ contentX, y, cw, std::max (h, 0) });

            // No space is taken after the last card, so the remaining budget is not spent on a
            // trailing gap.
            if (i + 1 < count)
                y += down.take (h) + down.take (cardGap);
        }

        return layout;
    }

    const auto c = layout.columns;
    // The column width is the content width less the gaps between columns, shared equally. With cw
    // = 938 and 3 columns, it is (938 − 24) / 3 = 304.
    const auto columnWidth = (cw - cardGap * c + cardGap) / c;
    // Under the "Perfect Fit" title, every card in a row is stretched to the row's tallest card.
    // Otherwise each card keeps its own height and tops stay aligned.
    const auto isPerfectFit = result.title == "Perfect Fit";

    for (std::size_t first = 0; first < count; first += (std::size_t) c)
    {
        const auto last = std::min (count, first + (std::size_t) c);

        int rowHeight = 0;
        for (auto i = first; i < last; ++i)
            rowHeight = std::max (rowHeight, getCardHeight (columnWidth, result.cards[i]));

        // A fresh horizontal budget for each row clips the last card if the rounded column widths
        // would pass cw.
        LayoutBudget across { cw };
        auto x = contentX;
        for (auto i = first; i < last; ++i)
        {
            const auto w = std::min (across.left, columnWidth);
            const auto h = isPerfectFit ? rowHeight : getCardHeight (columnWidth, result.cards[i]);
            layout.cards.push_back ({ x, y, std::max (w, 0), h });

            if (i + 1 < last)
                x += across.take (w) + across.take (cardGap);
        }

        // y moves down only when another row follows, mirroring the single-column case.
        if (last < count)
            y += down.take (rowHeight) + down.take (cardGap);
    }

    return layout;
}

int getPreferredResultBoxHeight (const CalculationResult& result, int width)
{
    // Without recommendations the box asks for a fixed 250, and with recommendations but no cards
    // it asks for 170.
    if (! result.hasRecommendations)
        return 250;

    // Widths below 320 count as 320 before the side margins come off, so w is never below 242.
    const auto w = std::max (width, 320) - estimateSideMargins;
    const auto c = getColumnCount (w, result.cards.size());

    if (result.cards.empty())
        return 170;

    if (c == 1)
        return estimateHeadRoom + cardRowsHeight (result, 1, w, estimateSingleColumnGap) + estimateFootRoom;

    // The column width is found as in layoutResultCards, but with the estimate's 14 px gap.
    const auto columnWidth = (w - estimateColumnGap * c + estimateColumnGap) / c;
    return estimateHeadRoom + cardRowsHeight (result, c, columnWidth, estimateRowGap) + estimateFootRoom;
}
} // namespace vellumar
