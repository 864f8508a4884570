/*
 * Drives the Calculator's mode selector and RESULTS box inside MainComponent. It checks how
 * choosing a mode changes the selected segment and the result, how Time Length is refused during
 * duration input, how clicks on cards, the transition track and the toggle edit the segment, and
 * when the result viewport scrolls. Clicks are built with mouseAt and sent straight to the box's
 * mouseDown after paintBox. The select areas and track bounds are read only after a paint.
 */
#include "ui/calculator/MainComponent.h"

#include "app/Settings.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/X11Errors.h"
#include "theme/Palette.h"
#include "ui/calculator/ResultBoxGeometry.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

// Builds a left-button event at the given point in the target's coordinates, with the target as
// both the event and original component. The press point equals the event point and the click
// count is 1.
juce::MouseEvent mouseAt (juce::Component& target, juce::Point<int> position)
{
    const auto pos = position.toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos,
                             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now,
                             pos, now, 1, false);
}

// The mode selector and the RESULTS box in a main component off the desktop:
// the box is painted into an image before it is clicked, as the window would
// have painted it.
class CalculatorResultsTest : public ::testing::Test
{
protected:
    // The random temp folder is deleted first and created fresh, so the settings file starts
    // empty. The component is built after it and sized 1400 by 900 for the bounds checks.
    void SetUp() override
    {
        test::ignoreX11Errors();
        root.deleteRecursively();
        ASSERT_TRUE (root.createDirectory());
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        main = std::make_unique<MainComponent> (services);
        main->setSize (1400, 900);
    }

    // The component goes first, then the settings file, then the folder on disk.
    void TearDown() override
    {
        main.reset();
        settings.reset();
        root.deleteRecursively();
    }

    void settle() { ASSERT_TRUE (test::dispatchPending()); }

    const SegmentData& selected() { return *main->getAppState().getSelectedSegment(); }
    ResultBoxComponent& box() { return main->getResultBox(); }

    void edit (const std::function<void (SegmentData&)>& change)
    {
        main->getAppState().updateSelectedSegment (change);
        settle();
    }

    // Calls onClick directly, so the handler runs even on a disabled button, and the selector's
    // own logic decides whether the mode changes.
    void chooseMode (CalcMode mode)
    {
        main->getModeSelector().getModeButton (mode).onClick();
        settle();
    }

    // The image is at least 1 by 1 and is thrown away; only painting's effect on the box matters
    // here.
    void paintBox()
    {
        juce::Image image (juce::Image::ARGB, std::max (1, box().getWidth()), std::max (1, box().getHeight()), true);
        juce::Graphics g (image);
        box().paintEntireComponent (g, true);
    }

    // Paints first so the click is tested against the areas of the current layout, then settles so
    // the resulting edit is refreshed.
    void clickBox (juce::Point<int> p)
    {
        paintBox();
        box().mouseDown (mouseAt (box(), p));
        settle();
    }

    // The random suffix gives each run its own folder name.
    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("vellumar-calculator-results-test-" + juce::String (juce::Random::getSystemRandom().nextInt()));
    std::optional<ScopedSettingsFile> settings;
    test::FakeUiServices services;
    std::unique_ptr<MainComponent> main;
};

// The default cue is 10 s at 120 BPM in 4/4: 20 beats, so 5 bars. Doubling the end to 20 s gives
// 10 bars.
TEST_F (CalculatorResultsTest, TheDefaultCueReadsFiveBarsAndTheModeRowSitsInItsSection)
{
    EXPECT_EQ (box().getResult().title, "5 Bars");
    EXPECT_EQ (main->getModeSelector().getMode(), CalcMode::barsBeats);
    EXPECT_TRUE (main->getModeSelector().isTimeLengthEnabled());
    EXPECT_EQ (main->getModeSelector().getBounds(), R (314, 261, 1048, 58));
    EXPECT_EQ (main->getResultViewport().getBounds(), R (278, 422, 1094, 404));
    EXPECT_TRUE (main->getModeSelector().isVisible());
    EXPECT_TRUE (main->getResultViewport().isVisible());
    EXPECT_EQ (main->getResultViewport().getViewedComponent(), &box());

    // Every edit writes the result again.
    edit ([] (SegmentData& s) { s.endTimecode = "00:00:20:00"; });
    EXPECT_EQ (box().getResult().title, "10 Bars");

    // The Project screen hides both.
    main->setAppMode (AppMode::project);
    EXPECT_FALSE (main->getModeSelector().isVisible());
    EXPECT_FALSE (main->getResultViewport().isVisible());
}

TEST_F (CalculatorResultsTest, ChoosingTempoComputesItAndClosesTheTempoField)
{
    chooseMode (CalcMode::tempo);
    EXPECT_EQ (selected().mode, CalcMode::tempo);
    // With 8 bars in 10 s: 32 beats, times 60, divided by 10 gives 192 BPM. The tempo field is
    // disabled because tempo is now the output and bars the input.
    EXPECT_EQ (box().getResult().title, "192.000 BPM");
    EXPECT_FALSE (main->getTempoEditor().isEnabled());
    EXPECT_TRUE (main->getBarsEditor().isEnabled());
    EXPECT_EQ (main->getModeSelector().getModeButton (CalcMode::tempo).findColour (juce::TextButton::buttonColourId),
               theme::accentMid);
}

TEST_F (CalculatorResultsTest, TimeLengthOnDurationInputChangesNothing)
{
    // True selects duration input, which disables Time Length in the selector.
    main->setInputMode (true);
    settle();
    auto& selector = main->getModeSelector();
    EXPECT_FALSE (selector.isTimeLengthEnabled());
    EXPECT_FALSE (selector.getModeButton (CalcMode::duration).isEnabled());

    // Refused by the selector.
    selector.getModeButton (CalcMode::duration).onClick();
    settle();
    EXPECT_EQ (selected().mode, CalcMode::barsBeats);

    // A request that reaches the main component anyway is ignored, and the
    // refresh shows the segment's mode again and closes Time Length.
    selector.setTimeLengthEnabled (true);
    selector.getModeButton (CalcMode::duration).onClick();
    EXPECT_EQ (selector.getMode(), CalcMode::duration);
    settle();
    EXPECT_EQ (selected().mode, CalcMode::barsBeats);
    EXPECT_EQ (selector.getMode(), CalcMode::barsBeats);
    EXPECT_FALSE (selector.isTimeLengthEnabled());

    // Back in timecode input, Time Length can be chosen.
    main->setInputMode (false);
    settle();
    EXPECT_TRUE (selector.isTimeLengthEnabled());
    chooseMode (CalcMode::duration);
    EXPECT_EQ (selected().mode, CalcMode::duration);
}

TEST_F (CalculatorResultsTest, SelectOnAPaintedPerfectFitCardKeepsThePickUntilTheNextEdit)
{
    chooseMode (CalcMode::perfectFit);
    main->getTempoEditor().setText ("97", true);
    main->getTempoEditor().onReturnKey();
    settle();
    EXPECT_EQ (selected().tempo, 97.0);

    // Select areas exist only after a paint, so the box is painted before they are read.
    paintBox();
    const auto areas = box().getOptionSelectAreas();
    ASSERT_GE (areas.size(), 2u);
    const auto& second = areas[1];
    clickBox (R (second.x, second.y, second.width, second.height).getCentre());

    ASSERT_TRUE (selected().selectedPerfectFitOption.has_value());
    const auto result = box().getResult();
    // The stored pick is the result's option at the clicked area's index.
    EXPECT_EQ (*selected().selectedPerfectFitOption, result.perfectFitOptions[(std::size_t) second.optionIndex]);

    // The refreshed box marks the picked card.
    int picked = 0;
    // Exactly one card, the clicked one, is marked as selected.
    for (const auto& card : result.cards)
        if (card.isSelected)
        {
            ++picked;
            EXPECT_EQ (card.optionIndex, second.optionIndex);
        }
    EXPECT_EQ (picked, 1);

    // The next edit clears it.
    main->getTempoUpButton().triggerClick();
    // A tempo arrow step is an edit, so it clears the pick.
    settle();
    EXPECT_FALSE (selected().selectedPerfectFitOption.has_value());
}

TEST_F (CalculatorResultsTest, ACueOptimiserPickGoesToTheStrategiesAndTheSliderAndToggleEditTheSegment)
{
    // A 21 s cue with 15 BPM tolerance yields strategy cards and a transition track.
    chooseMode (CalcMode::cueOptimiser);
    edit ([] (SegmentData& s) { s.cueOptimiserToleranceBpm = 15.0; s.endTimecode = "00:00:21:00"; });
    paintBox();

    // The last card is the transition point's; pick its strategy.
    const auto result = box().getResult();
    ASSERT_TRUE (isTransitionPointCard (result.cards.back()));
    ASSERT_FALSE (box().getTransitionTrackBounds().isEmpty());

    const auto track = box().getTransitionTrackBounds();
    const auto& areas = box().getOptionSelectAreas();
    ASSERT_FALSE (areas.empty());
    const auto last = areas.back();
    // Clicking the last select area picks a Cue Optimiser strategy and leaves no Perfect Fit pick.
    clickBox (R (last.x, last.y, last.width, last.height).getCentre());
    ASSERT_TRUE (selected().selectedCueOptimiserStrategy.has_value());
    EXPECT_EQ (*selected().selectedCueOptimiserStrategy, result.strategies[(std::size_t) last.optionIndex]);
    EXPECT_FALSE (selected().selectedPerfectFitOption.has_value());

    // The slider runs over the segment's valid split points.
    const auto minBars = box().getTransitionMinBars();
    const auto maxBars = box().getTransitionMaxBars();
    ASSERT_LT (minBars, maxBars);
    // A click one pixel inside the track's right end sets the transition to the maximum.
    clickBox ({ track.getRight() - 1, track.getCentreY() });
    EXPECT_EQ (selected().cueOptimiserTransitionOriginalBars, maxBars);
    EXPECT_EQ (box().getTransitionValue(), maxBars);
    // Moving the split is an edit: the pick is gone.
    EXPECT_FALSE (selected().selectedCueOptimiserStrategy.has_value());

    // Dragging 50 px left of the track clamps the transition to the minimum.
    box().mouseDrag (mouseAt (box(), { track.getX() - 50, track.getCentreY() }));
    settle();
    EXPECT_EQ (selected().cueOptimiserTransitionOriginalBars, minBars);

    ASSERT_FALSE (selected().cueOptimiserTransitionReversed);
    // Each click on the toggle flips the reversed flag, so two clicks restore it.
    clickBox (box().getTransitionToggleBounds().getCentre());
    EXPECT_TRUE (selected().cueOptimiserTransitionReversed);
    clickBox (box().getTransitionToggleBounds().getCentre());
    EXPECT_FALSE (selected().cueOptimiserTransitionReversed);
}

TEST_F (CalculatorResultsTest, TheResultViewportScrollsOnlyWhenTheCardsAreTaller)
{
    auto& viewport = main->getResultViewport();

    // The headline view fits: the box fills the viewport, without a scroll bar.
    EXPECT_EQ (box().getBounds(), R (0, 0, 1094, 404));
    EXPECT_FALSE (viewport.isVerticalScrollBarShown());

    // Cue Optimiser cards in three columns still fit at this height.
    chooseMode (CalcMode::cueOptimiser);
    // The preferred height at width 1094 is allowed 2 px over the viewport's 404, and the box
    // still keeps 404 with no scroll bar.
    ASSERT_LE (box().getPreferredHeight (1094), 406);
    EXPECT_EQ (box().getHeight(), 404);
    EXPECT_FALSE (viewport.isVerticalScrollBarShown());

    // A narrower window stacks them in one column: taller than the viewport.
    main->setSize (1000, 900);
    // At 1000 wide, the box is the viewport's width minus the scroll bar and its preferred height
    // for that width. That is more than 2 px taller than the viewport, so only the vertical bar
    // shows.
    const auto viewWidth = viewport.getWidth();
    const auto boxWidth = viewWidth - viewport.getScrollBarThickness();
    EXPECT_EQ (box().getWidth(), boxWidth);
    EXPECT_EQ (box().getHeight(), box().getPreferredHeight (boxWidth));
    EXPECT_GT (box().getHeight(), viewport.getHeight() + 2);
    EXPECT_TRUE (viewport.isVerticalScrollBarShown());
    EXPECT_FALSE (viewport.isHorizontalScrollBarShown());

    viewport.setViewPosition (0, 120);
    EXPECT_EQ (viewport.getViewPositionY(), 120);

    // Back to a headline: no scrolling, and the view returns to the top.
    chooseMode (CalcMode::barsBeats);
    // Returning to a headline result removes the scroll bar, resets the view to the top and makes
    // the box fill the viewport again.
    EXPECT_FALSE (viewport.isVerticalScrollBarShown());
    EXPECT_EQ (viewport.getViewPositionY(), 0);
    EXPECT_EQ (box().getBounds(), R (0, 0, viewWidth, viewport.getHeight()));
}
} // namespace
} // namespace vellumar
