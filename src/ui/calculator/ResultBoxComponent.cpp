/*
 * Paints a calculation result as either a headline with lines or, when it has recommendations, a
 * heading, a summary and a grid of cards drawn by paintOptionCard. Each paint clears and rebuilds
 * the select areas, info hotspots and transition rectangles from the cards it draws, and mouseDown
 * tests the pointer against those. Keyboard handling and focusTabPart recompute the card layout
 * through layoutResultCards instead. No handler changes the result or the transition value: both
 * come back only through setResult and setTransitionPointRange after a callback.
 */
#include "ui/calculator/ResultBoxComponent.h"

#include "theme/CardPainter.h"
#include "theme/KeyboardFocus.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "theme/TextWidth.h"
#include "ui/LayoutBudget.h"
#include "ui/calculator/OptionCardPainter.h"
#include "ui/calculator/ResultBoxGeometry.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
// The left edge of the text, clear of the accent bar drawn from x 18 to 22.
constexpr int contentX = 38;
constexpr int contentTop = 16;
// Where the recommendation heading starts, 134 px right of contentX.
constexpr int headingX = 172;

// Turns the x, y, width and height fields of a recorded area into a rectangle for hit-testing.
template <typename Area>
juce::Rectangle<int> boundsOf (const Area& area)
{
    return { area.x, area.y, area.width, area.height };
}

// The panel's card, its sheen and the accent bar down its left side.
void paintFrame (juce::Graphics& g, int w, int h)
{
    theme::drawCard (g, juce::Rectangle<int> (0, 2, w, std::max (h - 4, 0)).toFloat(),
                     juce::Colour (0xff1a2324).withAlpha (0.98f), juce::Colour (0xff121819).withAlpha (0.98f),
                     theme::outline.withAlpha (0.68f), 7.0f, 0.9f);

    // The sheen fades out 66 px down; below that it would only blend nothing.
    const auto sheenX = (float) (std::max (w - 4, 0) / 2 + 2);
    // For h 100 this is min(92, 62) + 4 = 66; for a short box of h 40 it is 32 + 4 = 36, so the
    // fade ends inside the card.
    const auto sheenEnd = std::min (std::max (h - 8, 0), 62) + 4;
    {
        const juce::Graphics::ScopedSaveState clip (g);
        g.reduceClipRegion (0, 0, w, sheenEnd + 1);
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.045f), sheenX, 4.0f,
                                                 juce::Colours::transparentBlack, sheenX, (float) sheenEnd, false));
        g.fillRoundedRectangle (2.0f, 4.0f, (float) std::max (w - 4, 0), (float) std::max (h - 8, 0), 6.0f);
    }

    // The bar starts at y 16 and ends 14 px above the card's bottom edge: for h 100 it is 68 px
    // tall, running from 16 to 84, while the card ends at 98. At h 32 or less it is skipped.
    const auto barHeight = std::max (h - 4, 0) - 28;
    if (barHeight > 0)
    {
        g.setGradientFill (juce::ColourGradient (theme::accent.withAlpha (0.95f), 20.0f, 16.0f,
                                                 theme::accentDark.withAlpha (0.24f), 20.0f, (float) (16 + barHeight), false));
        g.fillRoundedRectangle (18.0f, 16.0f, 4.0f, (float) barHeight, 2.0f);
    }
}
} // namespace

ResultBoxComponent::ResultBoxComponent (UiServices& servicesToUse) : services (servicesToUse)
{
    // Needed for keyPressed to receive the arrow and Return keys.
    setWantsKeyboardFocus (true);
}

ResultBoxComponent::~ResultBoxComponent() = default;

void ResultBoxComponent::setResult (CalculationResult newResult)
{
    result = std::move (newResult);
    repaint();
}

void ResultBoxComponent::setTransitionPointRange (int minBars, int maxBars, int value)
{
    // For (0, 5, 9) this keeps 1, 5 and 5; for (6, 3, 2) all three become 6.
    transitionMinBars = std::max (minBars, 1);
    transitionMaxBars = std::max (maxBars, transitionMinBars);
    transitionValue = std::clamp (value, transitionMinBars, transitionMaxBars);
    repaint();
}

int ResultBoxComponent::getPreferredHeight (int width) const
{
    return getPreferredResultBoxHeight (result, width);
}

void ResultBoxComponent::resized()
{
    // Laid out on every paint.
}

int ResultBoxComponent::getPickCount() const
{
    // The plain view offers no picks, even when the result carries cards.
    if (! result.hasRecommendations)
        return 0;

    return (int) std::count_if (result.cards.begin(), result.cards.end(),
                                [] (const RecommendationCard& card) { return card.isSelectable; });
}

juce::Rectangle<int> ResultBoxComponent::getPickButtonBounds (int pick) const
{
    if (pick < 0 || pick >= getPickCount())
        return {};

    const auto layout = layoutResultCards (result, getWidth(), getHeight());
    int n = 0;

    // Counts selectable cards only, so pick 1 is the second selectable card; the loop stops at
    // whichever of the layout and the cards is shorter.
    for (std::size_t i = 0; i < layout.cards.size() && i < result.cards.size(); ++i)
        if (result.cards[i].isSelectable && n++ == pick)
            return getSelectButtonBounds (layout.cards[i]);

    return {};
}

bool ResultBoxComponent::hasTransitionCard() const
{
    return result.hasRecommendations && std::any_of (result.cards.begin(), result.cards.end(), isTransitionPointCard);
}

juce::Rectangle<int> ResultBoxComponent::getTabPartBounds (int part) const
{
    // Any other number, -1 included, is treated as a pick index and yields empty bounds when out
    // of range.
    if (part != transitionSliderPart && part != transitionTogglePart)
        return getPickButtonBounds (part);

    const auto layout = layoutResultCards (result, getWidth(), getHeight());

    // The first transition card found answers, with the unexpanded bounds, which are smaller than
    // the click areas recordHitAreas keeps.
    for (std::size_t i = 0; i < layout.cards.size() && i < result.cards.size(); ++i)
    {
        if (! isTransitionPointCard (result.cards[i]))
            continue;

        const auto transition = layoutTransitionCard (layout.cards[i], result.cards[i]);
        return part == transitionSliderPart ? transition.trackBounds : transition.toggleBounds;
    }

    return {};
}

void ResultBoxComponent::focusTabPart (int part)
{
    // Repainted so the focus ring moves, whether or not any scrolling follows.
    focusedPart = part;
    repaint();

    const auto shown = getTabPartBounds (part);
    auto* viewport = findParentComponentOfClass<juce::Viewport>();

    // Scrolls only when this box is itself the viewport's viewed component.
    if (shown.isEmpty() || viewport == nullptr || viewport->getViewedComponent() != this)
        return;

    // Just enough to show the part with a little of its card around it.
    const auto wanted = shown.expanded (0, 12);
    auto y = viewport->getViewPositionY();
    const auto height = viewport->getViewHeight();

    // Scrolls as little as possible: with view y 0 and height 300, a wanted span of 350 to 420
    // moves y to 120. The top check runs second, so a part taller than the view shows its top.
    if (wanted.getBottom() > y + height)
        y = wanted.getBottom() - height;
    if (wanted.getY() < y)
        y = wanted.getY();

    viewport->setViewPosition (viewport->getViewPositionX(), std::max (0, y));
}

bool ResultBoxComponent::keyPressed (const juce::KeyPress& key)
{
    // Returning false leaves modified keys to the parents.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;

    // The slider steps a bar at a time, as the tolerance slider does; the
    // change comes back through setTransitionPointRange.
    if (focusedPart == transitionSliderPart && hasTransitionCard())
    {
        int step = 0;
        if (key == juce::KeyPress::rightKey || key == juce::KeyPress::upKey)
            step = 1;
        else if (key == juce::KeyPress::leftKey || key == juce::KeyPress::downKey)
            step = -1;

        if (step == 0)
            return false;

        // At either end the value does not change, so no callback fires, but the key is still
        // consumed.
        const auto bars = std::clamp (transitionValue + step, transitionMinBars, transitionMaxBars);
        if (bars != transitionValue && onTransitionPointChanged)
            onTransitionPointChanged (bars);
        return true;
    }

    // Return acts on the focused part, as it presses a focused button; Space
    // is left to the window, where it taps.
    if (! key.isKeyCode (juce::KeyPress::returnKey))
        return false;

    if (focusedPart == transitionTogglePart && hasTransitionCard())
    {
        if (onTransitionDirectionToggled)
            onTransitionDirectionToggled();
        return true;
    }

    // focusedPart is compared with the count of selectable cards seen so far, so the two
    // transition parts and -1 never match here.
    int n = 0;
    for (const auto& card : result.cards)
    {
        if (! card.isSelectable)
            continue;

        if (n++ == focusedPart)
        {
            // The key counts as handled even when no callback is set.
            if (onOptionSelected && result.hasRecommendations)
                onOptionSelected (card.optionIndex);
            return true;
        }
    }

    return false;
}

//==============================================================================
void ResultBoxComponent::paint (juce::Graphics& g)
{
    // Cleared first so no area from an earlier layout survives; in the plain view they stay empty
    // and clicks do nothing.
    optionSelectAreas.clear();
    infoHotspots.clear();
    transitionTrackBounds = {};
    transitionToggleBounds = {};

    const auto w = getWidth();
    const auto h = getHeight();

    // The frame depends on the size alone, so it is copied from an image, but
    // only once the size has held for two paints: while keystrokes keep
    // changing the cards' height, drawing just the visible part costs less
    // than drawing the whole box into a new image each time.
    const auto settled = getLocalBounds() == lastFrameBounds;
    lastFrameBounds = getLocalBounds();

    if (settled)
        frameCache.draw (g, w, h, [w, h] (juce::Graphics& layer) { paintFrame (layer, w, h); });
    else
        paintFrame (g, w, h);

    const auto contentWidth = std::max (w - 62, 0);
    // Leaves 16 px above and below the content.
    LayoutBudget down { std::max (h - 32, 0) };
    const auto titleRow = down.take (20);

    g.setColour (theme::textPrimary);
    g.setFont (juce::Font (14.0f, juce::Font::bold));
    // Limited to 120 px, so the title ends well before the heading at x 172.
    g.drawText ("RESULT", contentX, contentTop, std::min (contentWidth, 120), titleRow, juce::Justification::centredLeft, false);

    if (result.hasRecommendations)
        paintRecommendations (g, contentWidth, titleRow);
    else
        paintPlainView (g, contentWidth, down.left);
}

void ResultBoxComponent::paintPlainView (juce::Graphics& g, int contentWidth, int spaceLeft) const
{
    const auto headline = getHeadlineBounds (getWidth(), getHeight());
    LayoutBudget down { spaceLeft };
    // The headline's own height is charged first, so only the rest goes to the lines.
    down.take (headline.getHeight());

    g.setColour (theme::textPrimary);
    g.setFont (theme::monospaceFont (34.0f, juce::Font::bold));
    g.drawFittedText (result.title.isEmpty() ? juce::String ("Waiting for input...") : result.title, headline,
                      juce::Justification::centredLeft, 1);
    auto y = headline.getBottom() + down.take (10);

    g.setColour (theme::textSecondary.withAlpha (0.92f));
    g.setFont (theme::monospaceFont (14.5f));
    // Lines take 22 px rows until the budget runs out.
    for (const auto& line : result.lines)
    {
        if (down.left <= 0)
            break;

        const auto row = down.take (22);
        g.drawFittedText (line, contentX, y, contentWidth, row, juce::Justification::centredLeft, 1);
        y += row;
    }
}

void ResultBoxComponent::paintRecommendations (juce::Graphics& g, int contentWidth, int titleRowHeight)
{
    // Perfect Fit is recognised by the exact title text alone.
    const auto isPerfectFit = result.title == "Perfect Fit";
    // Makes the heading area end where the content does: 172 + (contentWidth - 134) = 38 +
    // contentWidth.
    const auto headingWidth = std::max (contentWidth - 134, 0);
    const auto summaryFont = theme::monospaceFont (14.5f);

    // The measured text plus 18 px of padding, or 0 when there is no summary.
    const auto summaryTextWidth = result.summary.isEmpty()
                                      ? 0
                                      : (int) std::ceil (theme::measureTextWidth (summaryFont, result.summary)) + 18;
    const auto summaryWidth = getSummaryWidth (headingWidth, contentWidth, summaryTextWidth);

    g.setColour (theme::textMuted.brighter (0.15f));
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    // Centred in the part of the heading area that the summary leaves.
    g.drawText (result.heading.isEmpty() ? juce::String ("PERFECT FIT RECOMMENDATIONS") : result.heading, headingX,
                contentTop, headingWidth - summaryWidth, titleRowHeight, juce::Justification::centred, false);

    if (result.summary.isNotEmpty())
    {
        g.setColour (theme::textSecondary);
        g.setFont (summaryFont);
        g.drawFittedText (result.summary, headingX + headingWidth - summaryWidth, contentTop, summaryWidth,
                          titleRowHeight, juce::Justification::centredRight, 1);
    }

    const auto layout = layoutResultCards (result, getWidth(), getHeight());
    for (std::size_t i = 0; i < layout.cards.size(); ++i)
    {
        paintOptionCard (g, layout.cards[i], result.cards[i], isPerfectFit, transitionMinBars, transitionMaxBars,
                         transitionValue);
        // Recorded right after each card is drawn, so the click areas match what is on screen.
        recordHitAreas (layout.cards[i], result.cards[i]);
    }

    // The ring is drawn last, over the cards and 3 px outside the focused part, and only when
    // theme::showsKeyboardFocus allows it.
    if (theme::showsKeyboardFocus (*this))
        if (const auto part = getTabPartBounds (focusedPart); ! part.isEmpty())
            theme::drawKeyboardFocusRing (g, part.toFloat().expanded (3.0f), 5.0f, theme::accent);
}

void ResultBoxComponent::recordHitAreas (juce::Rectangle<int> bounds, const RecommendationCard& card)
{
    // The area carries the card's optionIndex, which mouseDown passes on.
    if (card.isSelectable)
    {
        const auto button = getSelectButtonBounds (bounds);
        optionSelectAreas.push_back ({ card.optionIndex, button.getX(), button.getY(), button.getWidth(), button.getHeight() });
    }

    if (card.notes.isNotEmpty())
    {
        // Two pixels larger than the icon, one more than the drawn mark.
        const auto mark = getInfoIconBounds (bounds).expanded (2);
        infoHotspots.push_back ({ card.notes, mark.getX(), mark.getY(), mark.getWidth(), mark.getHeight() });
    }

    if (isTransitionPointCard (card))
    {
        const auto layout = layoutTransitionCard (bounds, card);
        // Widened 4 px sideways and 8 px up and down, so the thin track is easier to hit.
        transitionTrackBounds = layout.trackBounds.expanded (4, 8);
        transitionToggleBounds = layout.toggleBounds.expanded (3);
    }
}

//==============================================================================
void ResultBoxComponent::mouseDown (const juce::MouseEvent& e)
{
    const auto point = e.getPosition();
    // Cleared on each press, so mouseDrag only follows a press that began on the track.
    isDraggingTransition = false;

    // Hit-testing runs in a fixed order, toggle, track, info marks and then select buttons, and
    // the first match wins.
    if (transitionToggleBounds.contains (point))
    {
        if (onTransitionDirectionToggled)
            onTransitionDirectionToggled();
        return;
    }

    if (transitionTrackBounds.contains (point))
    {
        isDraggingTransition = true;
        setTransitionPointFromX (point.x);
        return;
    }

    for (const auto& hotspot : infoHotspots)
    {
        if (boundsOf (hotspot).contains (point))
        {
            // The card's notes open in an info message box through the services.
            services.showMessageBox ({ juce::MessageBoxIconType::InfoIcon, "Cue Optimiser", hotspot.text, this });
            return;
        }
    }

    // Without a callback, select buttons are ignored; the info marks and the slider above still
    // respond.
    if (! onOptionSelected)
        return;

    for (const auto& area : optionSelectAreas)
    {
        // Areas with a negative optionIndex are skipped.
        if (area.optionIndex >= 0 && boundsOf (area).contains (point))
        {
            onOptionSelected (area.optionIndex);
            return;
        }
    }
}

void ResultBoxComponent::mouseDrag (const juce::MouseEvent& e)
{
    if (isDraggingTransition)
        setTransitionPointFromX (e.getPosition().x);
}

void ResultBoxComponent::setTransitionPointFromX (int x)
{
    // Nothing happens before a paint has recorded a track, or when no callback is set.
    if (! onTransitionPointChanged || transitionTrackBounds.getWidth() <= 0 || transitionTrackBounds.getHeight() <= 0)
        return;

    // transitionValue is not changed here; the owner's reply through setTransitionPointRange moves
    // the thumb.
    onTransitionPointChanged (transitionValueAtX (x, transitionTrackBounds, transitionMinBars, transitionMaxBars));
}
} // namespace vellumar
