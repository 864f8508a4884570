/*
 * Tests drive GuideOverlayComponent through its public methods and mouse events made by hand. They
 * cover target registration, opacity, selecting sections by click, switching tabs, the workflows
 * page and scrolling its steps. The workflows page's close, previous and next buttons and its
 * steps viewport exist only after a paint, so tests render a snapshot before clicking them.
 * Clicking the Workflows tab remembers the tab and selection to return to on close, while
 * setActiveTab and setAppMode switch tabs directly. The fixture gives every test a 1280 x 764
 * overlay with 16 Calculator and 17 Project targets.
 */
#include "app/GuideOverlayComponent.h"
#include "app/WheelNotch.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

// Builds a single click at p, with no modifiers and not dragged. The same component is both target
// and originator, and p also serves as the mouse-down position.
juce::MouseEvent eventAt (juce::Component& c, juce::Point<int> p)
{
    const auto pos = p.toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                             pos,
                             {},
                             juce::MouseInputSource::defaultPressure,
                             0.0f,
                             0.0f,
                             0.0f,
                             0.0f,
                             &c,
                             &c,
                             now,
                             pos,
                             now,
                             1,
                             false);
}

// One notch of the wheel, turned towards the user.
juce::MouseWheelDetails wheelDown()
{
    juce::MouseWheelDetails w {};
    // A negative deltaY moves the steps list down; the wheel tests show one notch advancing the
    // offset by 160 px.
    w.deltaY = -wheelDeltaPerNotch;
    return w;
}

// An overlay as the main window shows it at 1280 x 864: the page gets its
// full 980 x 720.
class GuideOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // At 1280 x 764 the workflows page gets its full 980 x 720, per the layout tests.
        overlay.setBounds (0, 100, 1280, 764);
        std::array<R, 16> calculator;
        for (size_t i = 0; i < calculator.size(); ++i)
            calculator[i] = R (274, 30 + 40 * (int) i, 900, 36);
        calculator[5] = R (16, 20, 246, 579);  // the segment list
        calculator[6] = R (26, 500, 226, 64);  // inside the segment list
        // Index i becomes id i + 1, so index 5 is id 6 and index 6 is id 7.
        overlay.setCalculatorTargets (calculator);

        std::array<R, 17> project;
        for (size_t i = 0; i < project.size(); ++i)
            project[i] = R (10 + 60 * (int) i, 200, 50, 50);
        // With origin {0, 100} and 100 the rectangles stay where they are. In the next test,
        // origin {28, 116} moves them by (28, 16).
        overlay.setProjectTargets (project, { 0, 100 }, 100);
    }

    // Calls mouseDown directly, so no window or event loop is needed.
    void click (juce::Point<int> p) { overlay.mouseDown (eventAt (overlay, p)); }
    void clickTab (int tab) { click (overlay.getTabBounds (tab).getCentre()); }
    // Rendering a snapshot runs paint, which is where the page's button and viewport hit areas are
    // recorded.
    void paintOnce() { overlay.createComponentSnapshot (overlay.getLocalBounds()); }

    GuideOverlayComponent overlay;
};

TEST_F (GuideOverlayTest, StartsOnTheCalculatorTabWithTheCatalogue)
{
    GuideOverlayComponent fresh;
    EXPECT_FALSE (fresh.isOpaque());
    EXPECT_FALSE (fresh.isVisible());
    EXPECT_EQ (fresh.getAppMode(), AppMode::calculator);
    EXPECT_EQ (fresh.getActiveTab(), GuideTab::calculator);
    EXPECT_EQ (fresh.getSelectedTargetId(), 0);
    // A fresh overlay is fully transparent and hidden until its owner raises the opacity and shows
    // it.
    EXPECT_EQ (fresh.getOpacity(), 0.0f);
    EXPECT_EQ (fresh.getWorkflows().size(), 7u);
    EXPECT_EQ (fresh.getCurrentWorkflow().title, "In and Out, Quickly");
    EXPECT_TRUE (fresh.getCalculatorTargets().empty());
    EXPECT_TRUE (fresh.getProjectTargets().empty());
}

TEST_F (GuideOverlayTest, TargetsGetTheirIdsAndProjectTargetsMoveIntoTheOverlay)
{
    ASSERT_EQ (overlay.getCalculatorTargets().size(), 16u);
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ (overlay.getCalculatorTargets()[i].id, (int) i + 1);

    std::array<R, 17> project;
    project.fill (R (-8, -8, 16, 16));
    project[3] = R (10, 20, 30, 40);
    overlay.setProjectTargets (project, { 28, 116 }, 100);

    const auto& targets = overlay.getProjectTargets();
    ASSERT_EQ (targets.size(), 17u);
    for (size_t i = 0; i < 17; ++i)
        EXPECT_EQ (targets[i].id, (int) i + 17);
    EXPECT_EQ (targets[3].bounds, R (38, 36, 30, 40));
    // (-8, -8) moved by (28, 16) gives (20, 8); negative input coordinates are shifted, not
    // clipped.
    EXPECT_EQ (targets[0].bounds, R (20, 8, 16, 16));
}

TEST_F (GuideOverlayTest, OpacityIsClamped)
{
    overlay.setOpacity (1.5f);
    EXPECT_EQ (overlay.getOpacity(), 1.0f);
    overlay.setOpacity (-0.5f);
    EXPECT_EQ (overlay.getOpacity(), 0.0f);
    overlay.setOpacity (0.4f);
    EXPECT_FLOAT_EQ (overlay.getOpacity(), 0.4f);
    // NaN is treated like an out-of-range value and becomes 0.
    overlay.setOpacity (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (overlay.getOpacity(), 0.0f);
}

TEST_F (GuideOverlayTest, ClickSelectsTheSmallestSectionAndMissesKeepIt)
{
    click ({ 100, 520 }); // inside the segment list and the timeline total
    // Id 7 (226 x 64) lies inside id 6 (246 x 579), and the smaller one wins.
    EXPECT_EQ (overlay.getSelectedTargetId(), 7);
    EXPECT_EQ (overlay.findSelectedTargetBounds(), R (26, 500, 226, 64));

    click ({ 100, 100 });
    EXPECT_EQ (overlay.getSelectedTargetId(), 6);

    // A click that hits no section leaves the previous selection in place rather than clearing it.
    click ({ 1250, 740 }); // nothing there
    EXPECT_EQ (overlay.getSelectedTargetId(), 6);

    // The panel opens beside the selected section.
    EXPECT_EQ (overlay.getPanelSize(), (GuidePanelSize { 400, 215 }));
    // The segment list's panel goes to its right: 18 px past its right edge at 16 + 246.
    EXPECT_EQ (overlay.placeDescriptionPanel().getX(), 16 + 246 + 18);
}

TEST_F (GuideOverlayTest, ModeTabClearsTheSelection)
{
    click ({ 100, 100 });
    ASSERT_EQ (overlay.getSelectedTargetId(), 6);
    // Clicking the tab that is already active still clears the selection, unlike setActiveTab with
    // the same tab below.
    clickTab (0);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator);
    EXPECT_EQ (overlay.getSelectedTargetId(), 0);
}

TEST_F (GuideOverlayTest, ProjectModeUsesTheProjectSections)
{
    overlay.setAppMode (AppMode::project);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::project);
    EXPECT_EQ (&overlay.getActiveTargets(), &overlay.getProjectTargets());
    EXPECT_EQ (overlay.getTabBounds (0).getY(), 69);

    // Project index 4 spans x 250 to 300 at y 200 to 250, so (255, 210) selects id 17 + 4.
    click ({ 15 + 60 * 4, 210 });
    EXPECT_EQ (overlay.getSelectedTargetId(), 21);

    overlay.setAppMode (AppMode::calculator);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator);
    EXPECT_EQ (overlay.getSelectedTargetId(), 0);
}

TEST_F (GuideOverlayTest, SetActiveTabChangesOnlyWhenDifferent)
{
    click ({ 100, 100 });
    overlay.setActiveTab (GuideTab::calculator);
    EXPECT_EQ (overlay.getSelectedTargetId(), 6) << "the same tab keeps the selection";

    overlay.setActiveTab (GuideTab::project);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::project);
    EXPECT_EQ (overlay.getSelectedTargetId(), 0);
}

TEST_F (GuideOverlayTest, WorkflowsTabRemembersWhereItCameFromAndCloseReturns)
{
    click ({ 100, 100 });
    clickTab (1);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::workflows);
    EXPECT_EQ (overlay.getSelectedTargetId(), 0);
    // The Workflows tab sizes its panel as the whole page, whatever was selected before.
    EXPECT_EQ (overlay.getPanelSize(), (GuidePanelSize { 980, 720 }));
    EXPECT_TRUE (overlay.getCloseButtonBounds().isEmpty()) << "hit areas exist only once painted";

    paintOnce();
    EXPECT_EQ (overlay.getCloseButtonBounds(), R (1078, 44, 34, 34));
    EXPECT_TRUE (overlay.getPreviousButtonBounds().isEmpty());
    // On the first workflow only the next button exists; there is nothing to go back to.
    EXPECT_EQ (overlay.getNextButtonBounds(), R (1054, 353, 58, 58));

    click (overlay.getNextButtonBounds().getCentre());
    EXPECT_EQ (overlay.getCurrentWorkflowIndex(), 1);
    paintOnce();
    ASSERT_FALSE (overlay.getPreviousButtonBounds().isEmpty());
    click (overlay.getPreviousButtonBounds().getCentre());
    EXPECT_EQ (overlay.getCurrentWorkflowIndex(), 0);
    paintOnce();

    click (overlay.getCloseButtonBounds().getCentre());
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator);
    EXPECT_EQ (overlay.getSelectedTargetId(), 6);
    // Closing returns to the Calculator tab with id 6 selected again and drops the page's hit
    // areas.
    EXPECT_TRUE (overlay.getCloseButtonBounds().isEmpty());
}

TEST_F (GuideOverlayTest, NavigationButtonsFollowThePageAndSteppingWraps)
{
    overlay.setActiveTab (GuideTab::workflows);
    for (int i = 0; i < 6; ++i)
    {
        paintOnce();
        click (overlay.getNextButtonBounds().getCentre());
    }
    // Six clicks on next move from workflow 0 to the last one, 6, painting before each click so
    // the button exists.
    EXPECT_EQ (overlay.getCurrentWorkflowIndex(), 6);
    paintOnce();
    EXPECT_TRUE (overlay.getNextButtonBounds().isEmpty());
    EXPECT_FALSE (overlay.getPreviousButtonBounds().isEmpty());

    // stepWorkflow wraps both ways: past 6 it returns to 0, and before 0 it goes to 6.
    overlay.stepWorkflow (1);
    EXPECT_EQ (overlay.getCurrentWorkflowIndex(), 0);
    overlay.stepWorkflow (-1);
    EXPECT_EQ (overlay.getCurrentWorkflowIndex(), 6);
    EXPECT_EQ (overlay.getCurrentWorkflow().title, "The Full Project Schedule");
}

TEST_F (GuideOverlayTest, ReturnsToTheRememberedTabAfterAnOwnerJump)
{
    overlay.setAppMode (AppMode::project);
    overlay.setActiveTab (GuideTab::workflows);
    paintOnce();
    click (overlay.getCloseButtonBounds().getCentre());
    // setActiveTab to Workflows records nothing, so closing falls back to the Calculator tab.
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator) << "nothing was remembered yet";

    overlay.setActiveTab (GuideTab::project);
    click ({ 15, 210 });
    ASSERT_EQ (overlay.getSelectedTargetId(), 17);
    // The Workflows tab click records Project with id 17 selected. The setActiveTab jumps below
    // leave that record alone.
    clickTab (1);
    overlay.setActiveTab (GuideTab::calculator);
    overlay.setActiveTab (GuideTab::workflows);
    paintOnce();
    click (overlay.getCloseButtonBounds().getCentre());
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::project);
    EXPECT_EQ (overlay.getSelectedTargetId(), 17);
}

TEST_F (GuideOverlayTest, TabChangesDropStaleHitAreas)
{
    overlay.setActiveTab (GuideTab::workflows);
    paintOnce();
    const auto next = overlay.getNextButtonBounds();
    ASSERT_FALSE (next.isEmpty());

    overlay.setActiveTab (GuideTab::calculator);
    EXPECT_TRUE (overlay.getNextButtonBounds().isEmpty());
    EXPECT_TRUE (overlay.getCloseButtonBounds().isEmpty());
    EXPECT_TRUE (overlay.getStepsViewport().isEmpty());

    overlay.setActiveTab (GuideTab::workflows);
    // The old next-button position does nothing now, because the switch to Calculator dropped it
    // and no paint has run since.
    click (next.getCentre());
    EXPECT_EQ (overlay.getCurrentWorkflowIndex(), 0);
}

TEST_F (GuideOverlayTest, WheelScrollsALongWorkflowInsideItsColumnOnly)
{
    overlay.setActiveTab (GuideTab::workflows);
    // Index 2 is the 14-step workflow, long enough that its steps overflow the column by 382 px.
    overlay.stepWorkflow (2); // 14 steps
    paintOnce();
    ASSERT_EQ (overlay.getMaxStepsScroll(), 382);
    const auto inside = overlay.getStepsViewport().getCentre();

    // (20, 20) is outside the steps viewport, so the wheel is ignored there.
    overlay.mouseWheelMove (eventAt (overlay, { 20, 20 }), wheelDown());
    EXPECT_EQ (overlay.getStepsScrollOffset(), 0);

    overlay.mouseWheelMove (eventAt (overlay, inside), wheelDown());
    EXPECT_EQ (overlay.getStepsScrollOffset(), 160);
    overlay.mouseWheelMove (eventAt (overlay, inside), wheelDown());
    overlay.mouseWheelMove (eventAt (overlay, inside), wheelDown());
    // Three notches would give 480, but the offset stops at the maximum of 382.
    EXPECT_EQ (overlay.getStepsScrollOffset(), 382);

    // Clicking the Workflows tab again keeps the remembered tab but resets the scroll.
    clickTab (1);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::workflows);
    EXPECT_EQ (overlay.getStepsScrollOffset(), 0);

    // Stepping to another workflow starts it at the top.
    paintOnce();
    overlay.mouseWheelMove (eventAt (overlay, inside), wheelDown());
    ASSERT_EQ (overlay.getStepsScrollOffset(), 160);
    overlay.stepWorkflow (1);
    EXPECT_EQ (overlay.getStepsScrollOffset(), 0);
}

TEST_F (GuideOverlayTest, ShortWorkflowDoesNotScroll)
{
    overlay.setActiveTab (GuideTab::workflows);
    paintOnce();
    // The first workflow's 6 steps fit the column, so the maximum scroll is 0 and the wheel has no
    // effect.
    EXPECT_EQ (overlay.getMaxStepsScroll(), 0);
    overlay.mouseWheelMove (eventAt (overlay, overlay.getStepsViewport().getCentre()), wheelDown());
    EXPECT_EQ (overlay.getStepsScrollOffset(), 0);
}

TEST_F (GuideOverlayTest, UserManualTabOnlyCallsTheOwner)
{
    click ({ 100, 100 });
    // With no onOpenUserManual set, clicking tab 2 does nothing: the tab and selection stay.
    clickTab (2); // no callback set
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator);
    EXPECT_EQ (overlay.getSelectedTargetId(), 6);

    int calls = 0;
    overlay.onOpenUserManual = [&calls] { ++calls; };
    clickTab (2);
    EXPECT_EQ (calls, 1);
    // Even with a callback, tab 2 never becomes the active tab or clears the selection.
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator);
    EXPECT_EQ (overlay.getSelectedTargetId(), 6);
}

TEST_F (GuideOverlayTest, MarkerKeyNameReachesTheTapTempoWorkflow)
{
    overlay.setMarkerKeyName ("F5");
    // setMarkerKeyName rewrites the overlay's own catalogue, so the step's label changes in place.
    EXPECT_EQ (overlay.getWorkflows()[4].steps[3].label, "Press F5 While Tapping");
    overlay.setMarkerKeyName ("M");
    EXPECT_EQ (overlay.getWorkflows()[4].steps[3].label, "Press M While Tapping");
}

TEST_F (GuideOverlayTest, ReopeningKeepsTheWorkflowAndTheRememberedTab)
{
    click ({ 100, 100 });
    clickTab (1);
    overlay.stepWorkflow (3);
    // setAppMode switches to the Calculator tab but keeps the workflow index.
    overlay.setAppMode (AppMode::calculator); // the owner opens the guide again
    EXPECT_EQ (overlay.getCurrentWorkflowIndex(), 3);
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator);

    clickTab (1);
    paintOnce();
    click (overlay.getCloseButtonBounds().getCentre());
    EXPECT_EQ (overlay.getActiveTab(), GuideTab::calculator);
    // The second Workflows click came from the Calculator with nothing selected, so closing
    // restores that empty selection.
    EXPECT_EQ (overlay.getSelectedTargetId(), 0) << "the second Workflows click remembered no selection";
}
} // namespace
} // namespace vellumar
