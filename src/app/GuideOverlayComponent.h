#pragma once

#include "app/AppMode.h"
#include "app/GuideLayout.h"
#include "app/GuideTab.h"
#include "app/GuideTarget.h"
#include "app/GuideWorkflowPage.h"
#include "app/GuideWorkflows.h"
#include "theme/LayerCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <vector>

namespace vellumar
{
// The in-app guide: a translucent layer over the window's content that numbers
// the sections of the current screen, describes the one clicked, and pages
// through the built-in workflows. Its owner shows it, slides it, sets its
// opacity and, while a selected section's frame pulses, has it repaint that
// frame on every animation tick; the overlay runs no timer and has no child
// components.
class GuideOverlayComponent : public juce::Component
{
public:
    // The clock (milliseconds) that paces the selection frame's pulse; the
    // framework's high-resolution counter when none is given.
    explicit GuideOverlayComponent (std::function<double()> clock = {});
    ~GuideOverlayComponent() override;

    // Called by a click on the "User Manual" tab; may be left empty.
    std::function<void()> onOpenUserManual;

    // Shows the tab of the owner's screen and clears the selection. The
    // workflow shown and the tab remembered by the Workflows tab are kept.
    void setAppMode (AppMode mode);

    // Jumps to a tab without remembering where it came from; nothing when it
    // is already shown.
    void setActiveTab (GuideTab tab);

    void setOpacity (float newOpacity);

    // During a slide the owner hands over a picture of what lies beneath the
    // overlay when it is fully open (from the overlay's top-left corner, at
    // the given pixel scale): the overlay then draws it under its own layers
    // and is opaque, so that nothing beneath is painted anew on each frame.
    // Cleared when the slide ends or the picture goes stale.
    void setBackdrop (juce::Image picture, float scale);
    void clearBackdrop();
    bool hasBackdrop() const noexcept { return backdrop.isValid(); }

    // Sections 1 to 16, in id order, in the overlay's coordinates.
    void setCalculatorTargets (const std::array<juce::Rectangle<int>, 16>& bounds);

    // Sections 17 to 33, in id order, in the project screen's coordinates;
    // origin is that screen's position in the owner and overlayTop the
    // overlay's top edge in the owner.
    void setProjectTargets (const std::array<juce::Rectangle<int>, 17>& bounds, juce::Point<int> origin, int overlayTop);

    // Names the tap-tempo marker key in the tap-tempo workflow.
    void setMarkerKeyName (const juce::String& keyName);

    // The workflow on the Workflows page.
    const GuideWorkflow& getCurrentWorkflow() const;

    // Moves to another workflow, wrapping around the catalogue.
    void stepWorkflow (int delta);

    AppMode getAppMode() const { return appMode; }
    GuideTab getActiveTab() const { return activeTab; }
    int getSelectedTargetId() const { return selectedTargetId; }
    float getOpacity() const { return opacity; }
    int getCurrentWorkflowIndex() const { return currentWorkflowIndex; }
    const std::vector<GuideWorkflow>& getWorkflows() const { return workflows; }
    const std::vector<GuideTarget>& getCalculatorTargets() const { return calculatorTargets; }
    const std::vector<GuideTarget>& getProjectTargets() const { return projectTargets; }

    // The project sections on the Project tab, the Calculator's otherwise.
    const std::vector<GuideTarget>& getActiveTargets() const;

    juce::Rectangle<int> getTabBounds (int tab) const;
    GuidePanelSize getPanelSize() const;

    // Bounds of the selected section (active list first); empty for none.
    juce::Rectangle<int> findSelectedTargetBounds() const;

    // Where the description panel or the workflow page goes at the current size.
    juce::Rectangle<int> placeDescriptionPanel() const;

    // Whether a selected section is outlined by the pulsing frame, which
    // changes on every paint; nothing else of the overlay moves by itself.
    bool hasSelectionFrame() const;

    // The strips the pulsing frame is drawn in; all empty without a frame.
    std::array<juce::Rectangle<int>, 4> getSelectionFrameBands() const;

    // One step of the pulse: repaints the frame's strips and nothing else.
    void repaintSelectionFrame();

    // The Workflows page as last painted; all empty off that page.
    juce::Rectangle<int> getPreviousButtonBounds() const { return previousButtonBounds; }
    juce::Rectangle<int> getNextButtonBounds() const { return nextButtonBounds; }
    juce::Rectangle<int> getCloseButtonBounds() const { return closeButtonBounds; }
    juce::Rectangle<int> getStepsViewport() const { return stepsViewport; }
    int getStepsScrollOffset() const { return stepsScrollOffset; }
    int getMaxStepsScroll() const { return maxStepsScroll; }

    void paint (juce::Graphics& g) override;
    void visibilityChanged() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

private:
    // The hit areas describe the last painted page: a tab change must drop
    // them so that a stale button cannot be clicked.
    void clearWorkflowHitAreas();

    // Lays out the Workflows page in the panel and keeps its hit areas for the
    // mouse handlers.
    GuideWorkflowPageLayout updateWorkflowPage (juce::Rectangle<int> panel);

    void paintWash (juce::Graphics& g);
    void paintSlidingWash (juce::Graphics& g);
    void paintPanelCard (juce::Graphics& g, juce::Rectangle<int> panel, float fade);
    void paintTabs (juce::Graphics& g) const;
    void paintBadges (juce::Graphics& g) const;
    void paintSelection (juce::Graphics& g, juce::Rectangle<int> target, juce::Rectangle<int> panel) const;
    void paintPrompt (juce::Graphics& g, juce::Rectangle<int> content, float fade) const;
    void paintCalculatorSection (juce::Graphics& g, juce::Rectangle<int> content, float fade) const;
    void paintProjectSection (juce::Graphics& g, juce::Rectangle<int> content, float fade) const;
    void paintWorkflowPage (juce::Graphics& g, const GuideWorkflowPageLayout& page, float fade) const;

    std::function<double()> clock;
    juce::Image backdrop;
    float backdropScale = 1.0f;
    juce::Image slideTint;
    theme::LayerCache washCache { false };
    theme::LayerCache panelCache { false };
    float opacity = 0.0f;
    AppMode appMode = AppMode::calculator;
    GuideTab activeTab = GuideTab::calculator;
    int selectedTargetId = 0;
    std::vector<GuideTarget> calculatorTargets;
    std::vector<GuideTarget> projectTargets;
    std::vector<GuideWorkflow> workflows;
    int currentWorkflowIndex = 0;
    GuideTab previousTab = GuideTab::calculator;
    int previousSelection = 0;
    juce::Rectangle<int> previousButtonBounds;
    juce::Rectangle<int> nextButtonBounds;
    juce::Rectangle<int> closeButtonBounds;
    juce::Rectangle<int> stepsViewport;
    int stepsScrollOffset = 0;
    int maxStepsScroll = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuideOverlayComponent)
};
} // namespace vellumar
