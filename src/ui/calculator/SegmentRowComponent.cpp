/*
 * Draws one segment's card in the segment list and turns clicks on it into selection or chain
 * changes in the shared AppState. The list box calls setRow to give the row an index and a
 * highlight flag. paint then reads that segment from the state each time. It picks the card and
 * stripe colours from the segment's exclusion, chain and group flags, and lays out the three text
 * lines from the top down. The chain toggle writes through AppState::updateSegment, and a release
 * anywhere else on the card selects the row's index. A row whose index is outside the segment list
 * draws nothing and hides its toggle.
 */
#include "ui/calculator/SegmentRowComponent.h"

#include "theme/CardPainter.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/calculator/SegmentCardColours.h"
#include "ui/calculator/SegmentRowText.h"

#include <algorithm>

namespace vellumar
{
SegmentRowComponent::SegmentRowComponent (AppState& state) : appState (state)
{
    // Focus stays with the list box, so key presses go there and not to this row.
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);

    // The flag is flipped in the state, not in the toggle; setRow sets the toggle's look from the
    // segment's flag.
    chainToggle.onClick = [this] {
        if (rowIndex >= 0)
            appState.updateSegment (rowIndex, [] (SegmentData& segment) { segment.isChained = ! segment.isChained; });
    };
    addAndMakeVisible (chainToggle);
}

SegmentRowComponent::~SegmentRowComponent() = default;

bool SegmentRowComponent::isBound() const noexcept
{
    // Bound means the index lies in [0, segment count). With 5 segments, indices 0 to 4 are bound,
    // while -1 and 5 are not.
    return juce::isPositiveAndBelow (rowIndex, (int) appState.getSegments().size());
}

void SegmentRowComponent::setRow (int index, bool isHighlighted)
{
    rowIndex = index;
    highlighted = isHighlighted;

    // The list box keeps spare rows past the last segment: they show nothing.
    chainToggle.setVisible (isBound());

    if (isBound())
    {
        const auto linked = appState.getSegments()[(size_t) rowIndex].isChained;
        chainToggle.setLinked (linked);
        chainToggle.setTooltip (linked ? "Linked cue group segment" : "Single-segment cue");
    }

    repaint();
}

void SegmentRowComponent::mouseUp (const juce::MouseEvent& event)
{
    // A release over the toggle belongs to the toggle; without this check, the same click would
    // also select the row.
    if (chainToggle.getBounds().contains (event.getPosition()))
        return;

    if (rowIndex >= 0)
        appState.setSelectedIndex (rowIndex);
}

void SegmentRowComponent::resized()
{
    // A 22 px square, centred vertically, whose right edge sits at width - 11, which is 9 px
    // inside the card's right edge at width - 2.
    chainToggle.setBounds (getWidth() - 33, (getHeight() - 22) / 2, 22, 22);
}

void SegmentRowComponent::paint (juce::Graphics& g)
{
    // Spare rows paint nothing, not even the card background.
    if (! isBound())
        return;

    const auto& segment = appState.getSegments()[(size_t) rowIndex];
    const auto excluded = isExcludedFromTimeline (segment);
    const auto inGroup = appState.isInSelectedChain (rowIndex);
    // The card is inset 2 px at each side and 1 px at top and bottom; the clamps stop tiny rows
    // from getting negative sizes.
    const auto cardW = std::max (getWidth() - 4, 0);
    const auto cardH = std::max (getHeight() - 2, 0);

    const auto card = segmentCardColours (excluded, segment.isChained, inGroup, highlighted);
    theme::drawCard (g, juce::Rectangle<int> (2, 1, cardW, cardH).toFloat(), card.top, card.bottom, card.border, 8.0f, 1.0f);

    // The texts keep clear of the chain toggle on the right.
    const auto texts = segmentRowTexts (segment);
    // The text width is the card width less 26 px of padding and 38 px kept clear for the toggle
    // and stripe, clamped at 0 after each step. A 300 px row gives 296 - 26 - 38 = 232.
    const auto tw = std::max (std::max (cardW - 26, 0) - 38, 0);
    // The lines below share this height budget from the top down, so the last line shrinks first.
    // A 50 px row gives 48 - 12 = 36: 17 for the title, 14 for the cue line and 5 for the timing
    // line.
    auto left = std::max (cardH - 12, 0);
    auto y = 7;
    const auto takeRow = [&] (int nominal) {
        const auto h = std::min (left, nominal);
        const juce::Rectangle<int> area (15, y, tw, h);
        y += h;
        left -= h;
        return area;
    };

    g.setColour (theme::textPrimary);
    g.setFont (juce::Font (14.5f));
    g.drawText (texts.title, takeRow (17), juce::Justification::centredLeft, false);

    g.setColour (highlighted ? theme::textSecondary.withAlpha ((juce::uint8) 0xd1) : theme::textMuted.withAlpha ((juce::uint8) 0xf2));
    g.setFont (theme::monospaceFont (11.25f));
    // Unlike the title, the cue line may be cut short with an ellipsis.
    g.drawText (texts.cue, takeRow (14), juce::Justification::centredLeft, true);

    const auto timing = takeRow (left);

    // In duration input, segmentRowTexts leaves the start empty, so the duration takes the whole
    // line in the larger font.
    if (segment.isDurationMode)
    {
        g.setColour (highlighted ? theme::textPrimary.withAlpha ((juce::uint8) 0xc7) : theme::textMuted.brighter (0.12f));
        g.setFont (theme::monospaceFont (12.25f));
        g.drawText (texts.duration, timing, juce::Justification::centredLeft, true);
    }
    else
    {
        // In timecode input, the duration is right-aligned in the last 80 px at most, and the
        // start gets the rest: with a width of 232, the start has 152 px.
        const auto dw = std::min (tw, 80);
        g.setColour (highlighted ? theme::textSecondary.withAlpha ((juce::uint8) 0xc7) : theme::textMuted.withAlpha ((juce::uint8) 0xeb));
        g.setFont (theme::monospaceFont (11.25f));
        g.drawText (texts.duration, timing.withTrimmedLeft (tw - dw), juce::Justification::centredRight, true);

        g.setColour (highlighted ? theme::textPrimary.withAlpha ((juce::uint8) 0xd1) : theme::textSecondary.withAlpha ((juce::uint8) 0xf0));
        g.setFont (theme::monospaceFont (12.25f));
        g.drawFittedText (texts.start, timing.withWidth (tw - dw), juce::Justification::centredLeft, 1);
    }

    g.setColour (segmentStripeColour (excluded, segment.isChained, highlighted));
    // A 3 px stripe at x = cardW - 5, running from y 11 to 10 px above the card's bottom.
    g.fillRoundedRectangle ((float) (cardW - 5), 11.0f, 3.0f, (float) std::max (cardH - 20, 0), 1.5f);
}
} // namespace vellumar
