#include "app/GuideOverlayComponent.h"

#include "app/GuideSections.h"

#include <cmath>

namespace vellumar
{
namespace
{
constexpr int wheelRepaintMargin = 18;

juce::String tabLabel (int tab, AppMode appMode)
{
    if (tab == 0)
        return appMode == AppMode::calculator ? "Calculator" : "Project";
    return tab == 1 ? "Workflows" : "User Manual";
}

juce::Colour faded (juce::uint32 argb, float factor)
{
    const juce::Colour c (argb);
    return c.withAlpha (juce::jlimit (0.0f, 1.0f, c.getFloatAlpha() * factor));
}
} // namespace

GuideOverlayComponent::GuideOverlayComponent()
    : workflows (makeGuideWorkflows())
{
    setOpaque (false);
}

GuideOverlayComponent::~GuideOverlayComponent() = default;

void GuideOverlayComponent::setAppMode (AppMode mode)
{
    appMode = mode;
    activeTab = static_cast<GuideTab> (mode);
    selectedTargetId = 0;
    clearWorkflowHitAreas();
    repaint();
}

void GuideOverlayComponent::setActiveTab (GuideTab tab)
{
    if (tab == activeTab)
        return;

    activeTab = tab;
    selectedTargetId = 0;
    clearWorkflowHitAreas();
    repaint();
}

void GuideOverlayComponent::setOpacity (float newOpacity)
{
    opacity = std::isfinite (newOpacity) ? juce::jlimit (0.0f, 1.0f, newOpacity) : 0.0f;
    repaint();
}

void GuideOverlayComponent::setCalculatorTargets (const std::array<juce::Rectangle<int>, 16>& bounds)
{
    calculatorTargets.clear();
    for (size_t i = 0; i < bounds.size(); ++i)
        calculatorTargets.push_back ({ (juce::int32) (1 + i), bounds[i] });
    repaint();
}

void GuideOverlayComponent::setProjectTargets (const std::array<juce::Rectangle<int>, 17>& bounds,
                                               juce::Point<int> origin,
                                               int overlayTop)
{
    projectTargets.clear();
    for (size_t i = 0; i < bounds.size(); ++i)
        projectTargets.push_back ({ (juce::int32) (17 + i), bounds[i].translated (origin.x, origin.y - overlayTop) });
    repaint();
}

void GuideOverlayComponent::setMarkerKeyName (const juce::String& keyName)
{
    applyGuideMarkerKeyName (workflows, keyName);
    repaint();
}

const GuideWorkflow& GuideOverlayComponent::getCurrentWorkflow() const
{
    static const GuideWorkflow none;
    if (workflows.empty())
        return none;
    return workflows[(size_t) clampGuideWorkflowIndex (currentWorkflowIndex, (int) workflows.size())];
}

void GuideOverlayComponent::stepWorkflow (int delta)
{
    if (workflows.empty())
        return;

    currentWorkflowIndex = wrapGuideWorkflowIndex (currentWorkflowIndex, (int) workflows.size(), delta);
    selectedTargetId = 0;
    stepsScrollOffset = 0;
    repaint();
}

const std::vector<GuideTarget>& GuideOverlayComponent::getActiveTargets() const
{
    return activeTab == GuideTab::project ? projectTargets : calculatorTargets;
}

juce::Rectangle<int> GuideOverlayComponent::getTabBounds (int tab) const
{
    return guideTabBounds (tab, appMode, getWidth(), getHeight());
}

GuidePanelSize GuideOverlayComponent::getPanelSize() const
{
    return guidePanelSize (activeTab, selectedTargetId);
}

juce::Rectangle<int> GuideOverlayComponent::findSelectedTargetBounds() const
{
    for (const auto* list : { &getActiveTargets(), &calculatorTargets, &projectTargets })
        if (auto bounds = findGuideTargetBounds (selectedTargetId, *list))
            return *bounds;
    return {};
}

juce::Rectangle<int> GuideOverlayComponent::placeDescriptionPanel() const
{
    return placeGuidePanel (getWidth(), getHeight(), activeTab, selectedTargetId, findSelectedTargetBounds(), getActiveTargets());
}

void GuideOverlayComponent::clearWorkflowHitAreas()
{
    previousButtonBounds = {};
    nextButtonBounds = {};
    closeButtonBounds = {};
    stepsViewport = {};
    stepsScrollOffset = 0;
    maxStepsScroll = 0;
}

GuideWorkflowPageLayout GuideOverlayComponent::updateWorkflowPage (juce::Rectangle<int> panel)
{
    const auto page = layoutGuideWorkflowPage (panel,
                                               currentWorkflowIndex,
                                               (int) workflows.size(),
                                               (int) getCurrentWorkflow().steps.size(),
                                               stepsScrollOffset);
    previousButtonBounds = page.previousButton;
    nextButtonBounds = page.nextButton;
    closeButtonBounds = page.closeButton;
    stepsViewport = page.stepsViewport;
    stepsScrollOffset = page.scrollOffset;
    maxStepsScroll = page.maxScroll;
    return page;
}

// A plain rendition in fixed colours: the same layout and hit areas as the
// finished look, without its gradients, cards and typography.
void GuideOverlayComponent::paint (juce::Graphics& g)
{
    const float o = opacity;
    const float pf = guidePanelFade (o);
    const auto panel = placeDescriptionPanel();

    g.fillAll (juce::Colour (0x8c111614));

    for (int tab = 0; tab < 3; ++tab)
    {
        const auto r = getTabBounds (tab);
        const bool active = (tab == 0 && (int) activeTab == (int) appMode)
                            || (tab == 1 && activeTab == GuideTab::workflows);
        g.setColour (faded (active ? 0xffe2a84bu : 0xff1b2322u, o));
        g.fillRect (r);
        g.setColour (faded (0xffe2a84bu, o));
        g.drawRect (r);
        g.setColour (faded (0xfff0f5f1u, o));
        g.drawText (tabLabel (tab, appMode), r, juce::Justification::centred);
    }

    const auto target = findSelectedTargetBounds();

    if (activeTab != GuideTab::workflows)
    {
        const auto& targets = getActiveTargets();
        for (size_t i = 0; i < targets.size(); ++i)
        {
            const auto b = targets[i].bounds;
            if (b.getWidth() <= 0 || b.getHeight() <= 0)
                continue;
            const juce::Rectangle<int> badge { b.getX() + 8, b.getY() + 8, 19, 19 };
            g.setColour (faded (targets[i].id == selectedTargetId ? 0xfff2c777u : 0xffe2a84bu, o));
            g.fillEllipse (badge.toFloat());
            g.setColour (faded (0xff0b0f0eu, o));
            g.drawText (juce::String ((int) i + 1), badge, juce::Justification::centred);
        }

        if (selectedTargetId != 0 && ! target.isEmpty())
        {
            g.setColour (faded (0xfff2c777u, o));
            g.drawRect (target, 2);
        }
    }

    g.setColour (faded (0xf0222b29u, pf));
    g.fillRect (panel);
    g.setColour (faded (0xfff2c777u, pf));
    g.drawRect (panel);

    const auto content = panel.reduced (24, 18);
    g.setColour (faded (0xfff0f5f1u, pf));

    if (activeTab == GuideTab::workflows)
    {
        const auto page = updateWorkflowPage (panel);
        const auto& wf = getCurrentWorkflow();
        g.drawText (wf.title, page.titleRow, juce::Justification::centred, true);

        g.saveState();
        g.reduceClipRegion (page.stepsViewport);
        for (size_t k = 0; k < page.stepBoxes.size() && k < wf.steps.size(); ++k)
        {
            g.drawRect (page.stepBoxes[k]);
            g.drawText (wf.steps[k].label, page.stepBoxes[k].reduced (12, 7), juce::Justification::centredLeft, true);
        }
        if (! page.stepBoxes.empty())
            g.drawRect (page.resultBox);
        g.restoreState();

        for (const auto& button : { page.closeButton, page.previousButton, page.nextButton })
            if (! button.isEmpty())
                g.drawRect (button);
    }
    else if (selectedTargetId == 0)
    {
        g.drawText (activeTab == GuideTab::project ? "Project" : "Calculator", content, juce::Justification::topLeft, true);
    }
    else
    {
        g.drawText (guideSectionTitle (selectedTargetId), content, juce::Justification::topLeft, true);
    }
}

void GuideOverlayComponent::mouseDown (const juce::MouseEvent& e)
{
    const auto pos = e.getPosition();

    for (int tab = 0; tab < 3; ++tab)
    {
        if (! getTabBounds (tab).contains (pos))
            continue;

        if (tab == 2)
        {
            if (onOpenUserManual)
                onOpenUserManual();
            return;
        }

        if (tab == 0)
        {
            activeTab = static_cast<GuideTab> (appMode);
        }
        else
        {
            if (activeTab != GuideTab::workflows)
            {
                previousTab = activeTab;
                previousSelection = selectedTargetId;
            }
            activeTab = GuideTab::workflows;
        }

        selectedTargetId = 0;
        clearWorkflowHitAreas();
        repaint();
        return;
    }

    if (activeTab == GuideTab::workflows)
    {
        if (closeButtonBounds.contains (pos))
        {
            activeTab = previousTab == GuideTab::workflows ? static_cast<GuideTab> (appMode) : previousTab;
            selectedTargetId = previousSelection;
            clearWorkflowHitAreas();
            repaint();
        }
        else if (previousButtonBounds.contains (pos))
        {
            stepWorkflow (-1);
        }
        else if (nextButtonBounds.contains (pos))
        {
            stepWorkflow (1);
        }
        return;
    }

    if (const int id = findGuideTargetAt (getActiveTargets(), pos); id != 0)
    {
        selectedTargetId = id;
        repaint();
    }
}

void GuideOverlayComponent::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (activeTab == GuideTab::workflows && maxStepsScroll > 0 && stepsViewport.contains (e.getPosition()))
    {
        stepsScrollOffset = scrollGuideSteps (stepsScrollOffset, maxStepsScroll, wheel.deltaY);
        repaint (stepsViewport.expanded (wheelRepaintMargin));
        return;
    }

    juce::Component::mouseWheelMove (e, wheel);
}
} // namespace vellumar
