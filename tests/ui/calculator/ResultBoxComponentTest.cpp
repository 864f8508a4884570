#include "calculator/AppState.h"
#include "support/FakeUiServices.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"
#include "ui/calculator/ResultBoxComponent.h"
#include "ui/calculator/ResultBoxGeometry.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;
using Kind = test::FakeUiServices::Kind;

juce::MouseEvent mouseAt (juce::Component& target, juce::Point<int> position)
{
    const auto pos = position.toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos,
                             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now,
                             pos, now, 1, false);
}

juce::Image paintBox (ResultBoxComponent& box)
{
    juce::Image image (juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colours::black);
    box.paintEntireComponent (g, true);
    return image;
}

RecommendationCard makeCard (juce::String name, int optionIndex, bool selectable, juce::String notes = {})
{
    RecommendationCard card;
    card.name = std::move (name);
    card.label = "9 bars @ 118.000 BPM";
    card.lines.add ("Result: 9 bars");
    card.lines.add ("Tempo 118.000 BPM");
    card.optionIndex = optionIndex;
    card.isSelectable = selectable;
    card.notes = std::move (notes);
    return card;
}

CalculationResult optimiserResult (std::vector<RecommendationCard> cards)
{
    CalculationResult result;
    result.title = "Cue Optimiser";
    result.hasRecommendations = true;
    result.heading = "CUE OPTIMISER RECOMMENDATIONS";
    result.cards = std::move (cards);
    return result;
}

juce::Point<int> centreOf (const ResultBoxComponent::OptionSelectArea& a)
{
    return R (a.x, a.y, a.width, a.height).getCentre();
}

struct ResultBoxFixture : ::testing::Test
{
    test::FakeUiServices services;
    ResultBoxComponent box { services };
    std::vector<int> selected;
    std::vector<int> transitionPoints;
    int toggles = 0;

    void wireAll()
    {
        box.onOptionSelected = [this] (int i) { selected.push_back (i); };
        box.onTransitionPointChanged = [this] (int bars) { transitionPoints.push_back (bars); };
        box.onTransitionDirectionToggled = [this] { ++toggles; };
    }

    void press (juce::Point<int> p) { box.mouseDown (mouseAt (box, p)); }
    void drag (juce::Point<int> p) { box.mouseDrag (mouseAt (box, p)); }
};

TEST_F (ResultBoxFixture, NothingTakesClicksBeforeThePaintLaysItOut)
{
    wireAll();
    box.setBounds (0, 0, 1262, 600);
    box.setResult (optimiserResult ({ makeCard ("Whole Cue", 0, true, "One tempo."),
                                      makeCard ("Transition Point", 1, true) }));
    EXPECT_TRUE (box.getOptionSelectAreas().empty());

    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 1262; x += 11)
            press ({ x, y });

    EXPECT_TRUE (selected.empty());
    EXPECT_TRUE (transitionPoints.empty());
    EXPECT_EQ (toggles, 0);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (ResultBoxFixture, SelectButtonsReportTheirCardsOptionIndex)
{
    wireAll();
    box.setBounds (0, 0, 1262, 600);
    box.setResult (optimiserResult ({ makeCard ("Whole Cue", 2, true), makeCard ("Reference", -1, false),
                                      makeCard ("Clean Tail", 0, true), makeCard ("Broken", -1, true) }));
    paintBox (box);

    // One area per selectable card, at the cards the layout placed.
    const auto& areas = box.getOptionSelectAreas();
    ASSERT_EQ (areas.size(), 3u);
    const auto layout = layoutResultCards (box.getResult(), 1262, 600);
    const auto button = getSelectButtonBounds (layout.cards[2]);
    EXPECT_EQ (R (areas[1].x, areas[1].y, areas[1].width, areas[1].height), button);

    press (centreOf (areas[0]));
    press (centreOf (areas[1]));
    // A card with no option behind it never reacts, though it has a button.
    press (centreOf (areas[2]));
    // The card body above the button is no button.
    press ({ button.getCentreX(), button.getY() - 3 });
    EXPECT_EQ (selected, (std::vector<int> { 2, 0 }));

    // A new result with fewer cards: the next paint drops the old areas.
    box.setResult (optimiserResult ({}));
    paintBox (box);
    EXPECT_TRUE (box.getOptionSelectAreas().empty());
    press (centreOf (areas[0]));
    EXPECT_EQ (selected.size(), 2u);
}

TEST_F (ResultBoxFixture, InfoMarkOpensTheCueOptimiserBoxAheadOfASelectButton)
{
    wireAll();
    // A card cut to 30 px: its info mark lies over its select button.
    box.setBounds (0, 0, 700, 86);
    box.setResult (optimiserResult ({ makeCard ("Whole Cue", 0, true, "One tempo for the whole cue.") }));
    paintBox (box);

    ASSERT_EQ (box.getInfoHotspots().size(), 1u);
    ASSERT_EQ (box.getOptionSelectAreas().size(), 1u);
    const auto& spot = box.getInfoHotspots()[0];
    const auto& area = box.getOptionSelectAreas()[0];
    const auto overlap = R (spot.x, spot.y, spot.width, spot.height).getIntersection (R (area.x, area.y, area.width, area.height));
    ASSERT_FALSE (overlap.isEmpty());

    press (overlap.getCentre());
    EXPECT_TRUE (selected.empty());
    ASSERT_EQ (services.count (Kind::messageBox), 1);
    const auto* call = services.last (Kind::messageBox);
    EXPECT_EQ (call->title, "Cue Optimiser");
    EXPECT_EQ (call->text, "One tempo for the whole cue.");
    EXPECT_EQ (call->icon, juce::MessageBoxIconType::InfoIcon);

    // Outside the mark the same button selects.
    press ({ area.x + 2, area.y + area.height / 2 });
    EXPECT_EQ (selected, (std::vector<int> { 0 }));
}

TEST_F (ResultBoxFixture, SliderReportsBarsFromPressAndDragUntilTheNextPress)
{
    wireAll();
    box.setBounds (0, 0, 1262, 700);
    box.setTransitionPointRange (3, 7, 5);
    box.setResult (optimiserResult ({ makeCard ("Whole Cue", 0, true), makeCard ("Transition Point", 1, true) }));
    paintBox (box);

    const auto track = box.getTransitionTrackBounds();
    ASSERT_FALSE (track.isEmpty());
    const auto cy = track.getCentreY();

    press ({ track.getX(), cy });
    press ({ track.getCentreX(), cy });
    press ({ track.getRight() - 1, cy });
    // Drags keep reporting outside the track, limited to its ends.
    drag ({ -400, cy + 300 });
    drag ({ 5000, 0 });
    EXPECT_EQ (transitionPoints, (std::vector<int> { 3, 5, 7, 3, 7 }));

    // A press elsewhere ends the drag; a press left of the track misses it.
    press ({ track.getX() - 1, cy });
    drag ({ track.getCentreX(), cy });
    EXPECT_EQ (transitionPoints.size(), 5u);
    EXPECT_TRUE (selected.empty());

    // The box does not move its own thumb: the value comes back from outside.
    EXPECT_EQ (box.getTransitionValue(), 5);

    // The toggle flips the direction and is no part of the track.
    press (box.getTransitionToggleBounds().getCentre());
    EXPECT_EQ (toggles, 1);
    EXPECT_EQ (transitionPoints.size(), 5u);

    // With min equal to max every position reports it.
    box.setTransitionPointRange (4, 4, 9);
    paintBox (box);
    press ({ track.getX(), cy });
    press ({ track.getRight() - 1, cy });
    EXPECT_EQ (transitionPoints.back(), 4);
    EXPECT_EQ (transitionPoints[transitionPoints.size() - 2], 4);
}

TEST_F (ResultBoxFixture, SliderAndToggleConsumeTheirClicksWithoutCallbacks)
{
    box.onOptionSelected = [this] (int i) { selected.push_back (i); };
    // A "Transition Point" card cut to 30 px: its toggle and track overlap its select button.
    box.setBounds (0, 0, 700, 86);
    box.setResult (optimiserResult ({ makeCard ("Transition Point", 1, true) }));
    paintBox (box);

    ASSERT_EQ (box.getOptionSelectAreas().size(), 1u);
    const auto& a = box.getOptionSelectAreas()[0];
    const R button (a.x, a.y, a.width, a.height);
    const auto onToggle = box.getTransitionToggleBounds().getIntersection (button);
    const auto onTrack = box.getTransitionTrackBounds().getIntersection (button).withTrimmedRight (40);
    ASSERT_FALSE (onToggle.isEmpty());
    ASSERT_FALSE (onTrack.isEmpty());

    press (onToggle.getTopLeft());
    press (onTrack.getTopLeft());
    drag (onTrack.getCentre());
    EXPECT_TRUE (selected.empty());

    // Clear of both, the button still selects.
    press ({ button.getX() + 1, button.getY() + 1 });
    EXPECT_EQ (selected, (std::vector<int> { 1 }));
}

TEST (ResultBox, RangeIsKeptSaneAndThePlainViewAsksFor250)
{
    test::FakeUiServices services;
    ResultBoxComponent box (services);

    box.setTransitionPointRange (0, -5, 9);
    EXPECT_EQ (box.getTransitionMinBars(), 1);
    EXPECT_EQ (box.getTransitionMaxBars(), 1);
    EXPECT_EQ (box.getTransitionValue(), 1);

    box.setTransitionPointRange (4, 12, 2);
    EXPECT_EQ (box.getTransitionValue(), 4);
    box.setTransitionPointRange (4, 12, 20);
    EXPECT_EQ (box.getTransitionValue(), 12);

    EXPECT_EQ (box.getPreferredHeight (800), 250);
    CalculationResult plain;
    plain.title = "5 Bars";
    plain.lines.add ("20 beats");
    box.setResult (plain);
    EXPECT_EQ (box.getPreferredHeight (300), 250);
}

// The headline of an empty box and of a result: bright mono text in the
// headline row that the geometry gives (where the Windows program's window
// is compared with the Linux one), which an empty row would not have.
TEST (ResultBox, PlainViewDrawsTheHeadlineAndItsLines)
{
    theme::EmbeddedFonts fonts;
    test::FakeUiServices services;
    ResultBoxComponent box (services);
    box.setBounds (0, 0, 600, 250);

    const auto brightPixels = [] (const juce::Image& image, R area) {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.8f ? 1 : 0;
        return n;
    };

    const auto headline = getHeadlineBounds (600, 250);
    EXPECT_EQ (headline, R (38, 36, 538, 52));
    const R lines (38, 98, 500, 44);
    auto image = paintBox (box);
    EXPECT_GT (brightPixels (image, headline), 200); // "Waiting for input..."
    EXPECT_EQ (brightPixels (image, lines), 0);

    CalculationResult plain;
    plain.title = "5 Bars";
    plain.lines.add ("20 Beats");
    plain.lines.add ("10.000 seconds");
    box.setResult (plain);
    image = paintBox (box);
    EXPECT_GT (brightPixels (image, headline), 100);

    // The lines are drawn in the softer secondary colour.
    int lit = 0;
    for (int y = lines.getY(); y < lines.getBottom(); ++y)
        for (int x = lines.getX(); x < lines.getRight(); ++x)
            lit += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
    EXPECT_GT (lit, 100);
}

int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}

int largestDifference (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            largest = std::max (largest, channelDistance (a.getPixelAt (x, y), b.getPixelAt (x, y)));
    return largest;
}

// The frame is drawn directly while the size changes and copied from an image
// once it holds: both must look the same, at every size.
TEST (ResultBox, TheKeptFrameLooksLikeTheDrawnOne)
{
    test::FakeUiServices services;
    ResultBoxComponent box (services);
    box.setBounds (0, 0, 640, 300);

    const auto drawn = paintBox (box);
    EXPECT_LE (largestDifference (paintBox (box), drawn), 2);
    EXPECT_LE (largestDifference (paintBox (box), drawn), 2);

    box.setSize (640, 420);
    ResultBoxComponent fresh (services);
    fresh.setBounds (0, 0, 640, 420);
    const auto tall = paintBox (fresh);
    EXPECT_LE (largestDifference (paintBox (box), tall), 2);
    EXPECT_LE (largestDifference (paintBox (box), tall), 2);
    EXPECT_LE (largestDifference (paintBox (box), tall), 2);

    // The accent bar runs down the frame's left side to 16 px above its bottom.
    EXPECT_GT (tall.getPixelAt (20, 400).getGreen(), tall.getPixelAt (20, 410).getGreen() + 10);
}

// A Cue Optimiser result of the real engine with its transition strategy
// picked, drawn and written as ResultBoxCueOptimiser.png next to the tests.
TEST (ResultBoxSnapshot, CueOptimiserWithAPickedTransitionPoint)
{
    theme::EmbeddedFonts fonts;
    AppState state;
    state.updateSelectedSegment ([] (SegmentData& s) {
        s.mode = CalcMode::cueOptimiser;
        s.endTimecode = "00:00:21:00";
        s.tempo = 117.0;
        s.cueOptimiserToleranceBpm = 8.0;
    });
    auto result = state.calculateSelected();

    std::optional<std::size_t> transition;
    for (std::size_t i = 0; i < result.cards.size(); ++i)
        if (isTransitionPointCard (result.cards[i]) && result.cards[i].isSelectable)
            transition = i;
    ASSERT_TRUE (transition.has_value()) << "no selectable transition card";
    const auto strategyIndex = result.cards[*transition].optionIndex;
    ASSERT_GE (strategyIndex, 0);
    state.setSelectedCueOptimiserStrategy (result.strategies[(std::size_t) strategyIndex]);
    result = state.calculateSelected();
    ASSERT_TRUE (result.cards[*transition].isSelected);

    test::FakeUiServices services;
    ResultBoxComponent box (services);
    box.setBounds (0, 0, 1262, 560);
    box.setTransitionPointRange (1, 9, 5);
    box.setResult (result);
    const auto image = paintBox (box);

    const auto file = juce::File (VELLUMAR_SNAPSHOT_DIR).getChildFile ("ResultBoxCueOptimiser.png");
    file.deleteFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }
    EXPECT_GT (file.getSize(), 10000);

    const auto layout = layoutResultCards (result, 1262, 560);
    const auto card = layout.cards[*transition];

    // The picked card's border: the accent at 1.5 px on its left edge, where
    // an unpicked card has a dim grey one.
    const auto border = image.getPixelAt (card.getX(), card.getCentreY());
    EXPECT_LE (channelDistance (border, theme::accent), 40) << border.toDisplayString (false);
    for (std::size_t i = 0; i < layout.cards.size(); ++i)
        if (i != *transition)
        {
            const auto other = image.getPixelAt (layout.cards[i].getX(), layout.cards[i].getCentreY());
            EXPECT_LT (other.getGreen(), 90) << "card " << i << ": " << other.toDisplayString (false);
        }

    // The thumb: value 5 of 1..9 lies half way along the drawn track.
    const auto track = layoutTransitionCard (card, result.cards[*transition]).trackBounds;
    const auto thumbX = track.getX() + juce::roundToInt ((float) track.getWidth() / 2.0f);
    const auto thumb = image.getPixelAt (thumbX, track.getCentreY());
    EXPECT_LE (channelDistance (thumb, theme::accent), 12) << thumb.toDisplayString (false);
    // Past the thumb the track is empty field colour.
    const auto emptyTrack = image.getPixelAt (track.getRight() - 20, track.getCentreY());
    EXPECT_LT (emptyTrack.getGreen(), 40) << emptyTrack.toDisplayString (false);

    // The SELECTED button's face, clear of its text.
    const auto button = getSelectButtonBounds (card);
    const auto face = image.getPixelAt (button.getX() + 6, button.getCentreY());
    const auto expectedFace = juce::Colour (0xff121819).overlaidWith (theme::accentMid.withAlpha (0.88f));
    EXPECT_LE (channelDistance (face, expectedFace), 14) << face.toDisplayString (false);
}
} // namespace
} // namespace vellumar
