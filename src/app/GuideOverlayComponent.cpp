/*
 * Paints a guide overlay over the application: an optional backdrop image, a gradient wash, an
 * amber outline, three tabs, numbered badges over the sections, a pulsing frame with a dashed
 * leader for the selected section, and either a description panel or a workflow page. The owner
 * feeds section rectangles through setCalculatorTargets and setProjectTargets, which give ids 1 to
 * 16 and 17 to 33. paint places the panel with the GuideLayout functions. On the Workflows tab it
 * also stores the button, viewport and scroll limits that mouseDown and mouseWheelMove test, so
 * clicks on that page act on the layout of the last paint. At full opacity the wash and the panel
 * card are drawn from cached images; while fading they are painted directly and the caches are
 * invalidated.
 */
#include "app/GuideOverlayComponent.h"

#include "app/GuidePainting.h"
#include "app/GuideSections.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vellumar
{
namespace
{
// Pixels added on every side of the steps viewport when a wheel scroll repaints it.
constexpr int wheelRepaintMargin = 18;
// The outline's stroke is centred 10.5 px in and is 1.2 px wide, so it lies within about 11 px of
// the edge; a clip lying wholly 14 px inside never touches it.
constexpr int frameInset = 14; // clear of the overlay's outline and its anti-aliasing

// Tab 0 follows the app mode; any index other than 0 or 1 gets "User Manual", and callers only
// pass 0 to 2.
juce::String tabLabel (int tab, AppMode appMode)
{
    if (tab == 0)
        return appMode == AppMode::calculator ? "Calculator" : "Project";
    return tab == 1 ? "Workflows" : "User Manual";
}

// The default typeface at the given height, bold or plain.
juce::Font sans (float height, bool bold)
{
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}

// A section's title at the top of the panel's content. Returns the content
// below it, where the description goes, and leaves the description's colour
// and font set.
juce::Rectangle<int> paintSectionTitle (juce::Graphics& g, juce::Rectangle<int> content, int sectionId, float fade)
{
    g.setColour (guideColour (theme::textPrimary, 1.0f, fade));
    g.setFont (sans (26.0f, true));
    g.drawText (guideSectionTitle (sectionId), content.removeFromTop (34), juce::Justification::centredLeft, false);

    // A 5 px gap under the 34 px title row, so content 200 px tall comes back 161 px tall.
    content.removeFromTop (5);
    g.setColour (guideColour (theme::textSecondary, 1.0f, fade));
    g.setFont (sans (15.5f, false));
    return content;
}
} // namespace

// An empty clock falls back to JUCE's high-resolution millisecond counter; the clock only drives
// the selection frame's pulse phase. The workflows are built once here, and setMarkerKeyName later
// edits them in place.
GuideOverlayComponent::GuideOverlayComponent (std::function<double()> clockToUse)
    : clock (clockToUse ? std::move (clockToUse) : [] { return juce::Time::getMillisecondCounterHiRes(); }),
      workflows (makeGuideWorkflows())
{
    // Transparent until a backdrop is set.
    setOpaque (false);
}

GuideOverlayComponent::~GuideOverlayComponent() = default;

void GuideOverlayComponent::setAppMode (AppMode mode)
{
    appMode = mode;
    // The mode's tab is taken by casting AppMode to GuideTab, and paintTabs compares them the same
    // way, so the first GuideTab values must follow AppMode's order.
    activeTab = static_cast<GuideTab> (mode);
    // Switching mode drops the selection and any workflow page state, even when the Workflows tab
    // was showing.
    selectedTargetId = 0;
    clearWorkflowHitAreas();
    repaint();
}

void GuideOverlayComponent::setActiveTab (GuideTab tab)
{
    // Choosing the tab already shown keeps the current selection.
    if (tab == activeTab)
        return;

    activeTab = tab;
    selectedTargetId = 0;
    clearWorkflowHitAreas();
    repaint();
}

void GuideOverlayComponent::setOpacity (float newOpacity)
{
    // NaN or infinity hides the overlay; other values are clamped, so 1.3 becomes 1.0 and -0.2
    // becomes 0.
    opacity = std::isfinite (newOpacity) ? juce::jlimit (0.0f, 1.0f, newOpacity) : 0.0f;
    repaint();
}

void GuideOverlayComponent::setBackdrop (juce::Image picture, float scale)
{
    backdrop = std::move (picture);
    // The image is drawn at 1/scale, so an image with twice the component's pixels and a scale of
    // 2 exactly covers it; a non-positive scale is treated as 1.
    backdropScale = scale > 0.0f ? scale : 1.0f;
    // paint draws the backdrop first, under everything else, so the component is opaque while it
    // holds one.
    setOpaque (backdrop.isValid());
    repaint();
}

void GuideOverlayComponent::clearBackdrop()
{
    // Nothing to clear, so no repaint.
    if (! backdrop.isValid())
        return;

    backdrop = {};
    // The slide tint is sized from the backdrop's height, so it goes with it.
    slideTint = {};
    setOpaque (false);
    repaint();
}

void GuideOverlayComponent::setCalculatorTargets (const std::array<juce::Rectangle<int>, 16>& bounds)
{
    calculatorTargets.clear();
    // Every entry keeps its place, even an empty one, so that the ids and the badge numbers stay
    // fixed.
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
    // With no workflows an empty static workflow is returned; otherwise the index is clamped, so a
    // stale index can never read past the list.
    static const GuideWorkflow none;
    if (workflows.empty())
        return none;
    return workflows[(size_t) clampGuideWorkflowIndex (currentWorkflowIndex, (int) workflows.size())];
}

void GuideOverlayComponent::stepWorkflow (int delta)
{
    if (workflows.empty())
        return;

    // Stepping wraps around the list, and the new workflow starts unselected and scrolled to its
    // top.
    currentWorkflowIndex = wrapGuideWorkflowIndex (currentWorkflowIndex, (int) workflows.size(), delta);
    selectedTargetId = 0;
    stepsScrollOffset = 0;
    repaint();
}

const std::vector<GuideTarget>& GuideOverlayComponent::getActiveTargets() const
{
    // Every tab except the project tab, Workflows included, uses the calculator targets.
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
    // The active list is searched first, then both lists, so a selection restored from the other
    // mode's list after leaving Workflows is still found. Both lists use ids from 1 up, so id 0
    // gives the empty rectangle.
    for (const auto* list : { &getActiveTargets(), &calculatorTargets, &projectTargets })
        if (auto bounds = findGuideTargetBounds (selectedTargetId, *list))
            return *bounds;
    return {};
}

juce::Rectangle<int> GuideOverlayComponent::placeDescriptionPanel() const
{
    return placeGuidePanel (getWidth(), getHeight(), activeTab, selectedTargetId, findSelectedTargetBounds(), getActiveTargets());
}

bool GuideOverlayComponent::hasSelectionFrame() const
{
    if (selectedTargetId == 0)
        return false;

    const auto target = findSelectedTargetBounds();
    // A selected id whose section is hidden or missing gets no frame.
    return target.getWidth() > 0 && target.getHeight() > 0;
}

std::array<juce::Rectangle<int>, 4> GuideOverlayComponent::getSelectionFrameBands() const
{
    // Four empty rectangles when nothing is framed.
    if (! hasSelectionFrame())
        return {};

    return guideSelectionFrameBands (findSelectedTargetBounds());
}

void GuideOverlayComponent::repaintSelectionFrame()
{
    // Called on each animation tick, this repaints only the frame's strips, which is what makes
    // the pulse cheap.
    for (const auto& band : getSelectionFrameBands())
        repaint (band);
}

void GuideOverlayComponent::clearWorkflowHitAreas()
{
    // Empty rectangles contain no point, so mouseDown ignores the workflow buttons until the next
    // paint lays the page out again; a zero maxStepsScroll turns wheel scrolling off.
    previousButtonBounds = {};
    nextButtonBounds = {};
    closeButtonBounds = {};
    stepsViewport = {};
    stepsScrollOffset = 0;
    maxStepsScroll = 0;
}

GuideWorkflowPageLayout GuideOverlayComponent::updateWorkflowPage (juce::Rectangle<int> panel)
{
    // The page is laid out from the current workflow's step count and the present scroll offset;
    // the offset the layout returns is stored back, so later wheel steps start from it.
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

void GuideOverlayComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    // A zero-sized overlay paints nothing.
    if (w <= 0 || h <= 0)
        return;

    const auto o = opacity;

    if (backdrop.isValid())
    {
        const juce::Graphics::ScopedSaveState state (g);
        // Opaque black makes the image draw at full opacity; the saved state restores the colour
        // afterwards.
        g.setColour (juce::Colours::black);

        // Scale 1 copies pixels as they are; otherwise the image is shrunk by 1/scale to the
        // component's size.
        if (backdropScale == 1.0f)
            g.drawImageAt (backdrop, 0, 0);
        else
            g.drawImageTransformed (backdrop, juce::AffineTransform::scale (1.0f / backdropScale));
    }

    paintWash (g);

    // A pulse tick repaints only the selection frame's strips: everything
    // below that lies wholly outside them is skipped.
    if (! getLocalBounds().reduced (frameInset).contains (g.getClipBounds()))
    {
        g.setColour (guideColour (theme::amber, 0.54f, o));
        // The rectangle sits 10.5 px in on every side: for w = 800 it is 779 wide and ends 10.5 px
        // from the right; max keeps very small sizes from going negative.
        g.drawRoundedRectangle ({ 10.5f, 10.5f, (float) std::max (0, w - 21), (float) std::max (0, h - 21) }, 7.0f, 1.2f);
    }

    // Placed before anything is drawn because paintSelection aims its leader line at the panel.
    const auto panel = placeDescriptionPanel();
    paintTabs (g);

    // The workflow page replaces the sections, so their badges are not drawn.
    if (activeTab != GuideTab::workflows)
        paintBadges (g);

    // Empty when nothing is selected or the selected section has no area, so neither frame nor
    // leader is drawn.
    const auto target = findSelectedTargetBounds();
    if (target.getWidth() > 0 && target.getHeight() > 0)
        paintSelection (g, target, panel);

    const auto pf = guidePanelFade (o);

    // The page's hit areas follow every paint, even while it is still invisible.
    std::optional<GuideWorkflowPageLayout> page;
    if (activeTab == GuideTab::workflows)
        page = updateWorkflowPage (panel);

    // A pulse tick repaints only the frame's strips: skip the panel's text
    // layout when none of the panel (with its shadow) is being repainted.
    if (pf <= 0.0f || ! g.clipRegionIntersects (panel.expanded (9, 15)))
        return;

    // Only reached when some part of the panel or its shadow is being repainted.
    paintPanelCard (g, panel, pf);

    // The workflow page takes the panel's whole content and never shows a section description.
    if (page.has_value())
    {
        paintWorkflowPage (g, *page, pf);
        return;
    }

    // Content sits 24 px in at the sides and 18 px at top and bottom: a 400 × 300 panel gives 352
    // × 264.
    const juce::Rectangle<int> content (panel.getX() + 24, panel.getY() + 18,
                                        std::max (0, panel.getWidth() - 48), std::max (0, panel.getHeight() - 36));

    // With nothing selected the panel asks the user to pick a section; otherwise the tab decides
    // which kind of description is drawn.
    if (selectedTargetId == 0)
        paintPrompt (g, content, pf);
    else if (activeTab == GuideTab::project)
        paintProjectSection (g, content, pf);
    else
        paintCalculatorSection (g, content, pf);
}

void GuideOverlayComponent::paintWash (juce::Graphics& g)
{
    // The wash's three full-size gradients are the dearest part of a paint.
    // Open and at rest it never changes, so it is drawn from an image.
    if (opacity < 1.0f)
    {
        // Invalidated on every fading frame, so the cache is built again once the guide stands
        // fully open.
        washCache.invalidate();

        // With a backdrop the overlay is sliding, and the wash is composed from a cheap base and a
        // stored tint image.
        if (backdrop.isValid())
            paintSlidingWash (g);
        else
            paintGuideWash (g, getWidth(), getHeight(), opacity);

        return;
    }

    // At full opacity the wash goes through the cache, and this callback paints it at full
    // strength for the cache to keep.
    washCache.draw (g, getWidth(), getHeight(), [this] (juce::Graphics& layer) {
        paintGuideWash (layer, getWidth(), getHeight(), 1.0f);
    });
}

void GuideOverlayComponent::paintSlidingWash (juce::Graphics& g)
{
    // During a slide the base, a vertical gradient, is cheap to paint; the
    // tint and the vignette are painted once at the overlay's full height
    // and laid on each frame at the frame's opacity, their centre (0.45 of
    // the height down) on the frame's. The tint's diagonal and the
    // vignette's radius hardly depend on the height, and both are faint.
    paintGuideWashBase (g, getWidth(), getHeight());

    // The backdrop's height in component pixels: a 1200 px image at scale 2 gives 600. At least 1.
    const auto fullHeight = std::max (1, juce::roundToInt ((float) backdrop.getHeight() / backdropScale));
    // The tint image is made at device resolution, so a component 800 px wide at scale 2 gets an
    // image 1600 px wide.
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto imageWidth = std::max (1, juce::roundToInt ((float) getWidth() * scale));
    const auto imageHeight = std::max (1, juce::roundToInt ((float) fullHeight * scale));

    // Rebuilt only when its size changes, so a slide paints the tint once and reuses it on every
    // later frame.
    if (! slideTint.isValid() || slideTint.getWidth() != imageWidth || slideTint.getHeight() != imageHeight)
    {
        slideTint = juce::Image (juce::Image::ARGB, imageWidth, imageHeight, true);
        juce::Graphics layer (slideTint);
        layer.addTransform (juce::AffineTransform::scale (scale));
        paintGuideWashTint (layer, getWidth(), fullHeight, 1.0f);
    }

    // Lines the tint's point 0.45 of the way down up with the same point of the frame: height 300
    // with fullHeight 600 gives round(0.45 × −300) = −135, and 270 − 135 = 135 = 0.45 × 300.
    const auto offset = juce::roundToInt (0.45f * (float) (getHeight() - fullHeight));
    const juce::Graphics::ScopedSaveState state (g);
    // The colour's alpha sets the opacity the tint image is drawn with.
    g.setColour (juce::Colours::black.withAlpha (opacity));

    // At scale 1 the image is copied directly; otherwise it is shrunk back to component pixels and
    // then shifted down by the offset.
    if (scale == 1.0f)
        g.drawImageAt (slideTint, 0, offset);
    else
        g.drawImageTransformed (slideTint, juce::AffineTransform::scale (1.0f / scale).translated (0.0f, (float) offset));
}

void GuideOverlayComponent::paintPanelCard (juce::Graphics& g, juce::Rectangle<int> panel, float fade)
{
    // The shadow reaches 8 px out at the sides and 14 px below; one more for
    // the anti-aliasing.
    const auto area = juce::Rectangle<int> (panel.getX() - 9, panel.getY() - 1, panel.getWidth() + 18, panel.getHeight() + 16);

    // Drawn relative to that area, the card depends on nothing but its size
    // (and the fade): like the wash, it is kept as an image while the guide
    // stands open, wherever the panel moves (the large Workflows card costs
    // milliseconds).
    const auto paintCard = [size = panel.withPosition (9, 1), fade] (juce::Graphics& cg) {
        // The card is drawn 9 px right and 1 px down inside the area, so its drawing depends only
        // on the panel's size and never on its position.
        const auto bounds = size.toFloat();
        cg.setColour (guideColour (juce::Colours::black, 0.28f, fade));
        // The shadow runs from 8 px left to 8 px right of the card and from 6 px below its top to
        // 14 px below its bottom, which is what the area allows for.
        cg.fillRoundedRectangle ({ bounds.getX() - 8.0f, bounds.getY() + 6.0f,
                                   std::max (0.0f, bounds.getWidth() + 16.0f),
                                   std::max (0.0f, bounds.getHeight() + 8.0f) },
                                 9.0f);
        drawGuideCard (cg, bounds,
                       guideColour (theme::surfaceRaised, 0.94f, fade),
                       guideColour (theme::surface, 0.9f, fade),
                       guideColour (theme::amberLight, 0.74f, fade),
                       7.0f, 0.85f, fade);
    };

    juce::Graphics::ScopedSaveState state (g);
    // With the origin moved to the area, a panel at (100, 50) sized 400 × 300 paints into an area
    // at (91, 49) sized 418 × 316.
    g.setOrigin (area.getPosition());

    // A faded card differs on every frame, so it is painted directly and any cached full-strength
    // card is dropped.
    if (fade < 1.0f)
    {
        panelCache.invalidate();
        paintCard (g);
        return;
    }

    // Fully shown, the card is drawn through the cache sized to the area, so moving the panel does
    // not redraw it.
    panelCache.draw (g, area.getWidth(), area.getHeight(), paintCard);
}

void GuideOverlayComponent::visibilityChanged()
{
    if (! isVisible())
    {
        // Once hidden, the cached images and the backdrop are released; the next opening builds
        // them again.
        washCache.invalidate();
        panelCache.invalidate();
        clearBackdrop();
    }
}

void GuideOverlayComponent::paintTabs (juce::Graphics& g) const
{
    const auto o = opacity;
    const auto first = getTabBounds (0);
    // The strip spans from the "GUIDE" label 58 px left of the first tab to the last tab; a
    // repaint that misses it, such as a pulse tick, skips the tabs.
    const auto strip = first.withLeft (first.getX() - 58).getUnion (getTabBounds (2));

    if (! g.clipRegionIntersects (strip.expanded (1)))
        return;

    g.setColour (guideColour (theme::textMuted, 0.82f, o));
    g.setFont (sans (9.8f, true));
    g.drawText ("GUIDE", first.getX() - 58, first.getY(), 48, first.getHeight(), juce::Justification::centredRight, false);

    for (int tab = 0; tab < 3; ++tab)
    {
        const auto bounds = getTabBounds (tab);
        // The mode tab is lit while its mode's tab shows and the Workflows tab while Workflows
        // shows; the manual tab is never lit, since clicking it only opens the manual.
        const bool active = (tab == 0 && (int) activeTab == (int) appMode)
                            || (tab == 1 && activeTab == GuideTab::workflows);

        const auto base = active ? guideColour (theme::amber, 0.34f, o) : guideColour (theme::surface, 0.72f, o);
        const auto border = active ? guideColour (theme::amberLight, 0.78f, o) : guideColour (theme::amber, 0.4f, o);
        drawGuideCard (g, bounds.toFloat(), base.brighter (0.04f), base.darker (0.08f), border, 4.0f, 0.75f, o);

        g.setColour (guideColour (active ? theme::textPrimary : theme::textSecondary, 1.0f, o));
        g.setFont (sans (12.0f, active));
        g.drawText (tabLabel (tab, appMode), bounds, juce::Justification::centred, false);
    }
}

void GuideOverlayComponent::paintBadges (juce::Graphics& g) const
{
    const auto o = opacity;
    const auto& targets = getActiveTargets();

    // Badges count every entry, so a hidden section keeps the numbers of the others.
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const auto bounds = targets[i].bounds;
        if (bounds.getWidth() <= 0 || bounds.getHeight() <= 0)
            continue;

        // A 19 px circle 8 px in from the section's top-left corner.
        const juce::Rectangle<float> badge ((float) bounds.getX() + 8.0f, (float) bounds.getY() + 8.0f, 19.0f, 19.0f);
        if (! g.clipRegionIntersects (badge.getSmallestIntegerContainer().expanded (1)))
            continue;

        // Checking for id 0 keeps anything from being highlighted when nothing is selected.
        const bool selected = selectedTargetId != 0 && targets[i].id == selectedTargetId;

        g.setColour (selected ? guideColour (theme::amberLight, 0.96f, o) : guideColour (theme::amber, 0.78f, o));
        g.fillEllipse (badge);
        g.setColour (guideColour (theme::windowBackground, 0.72f, o));
        g.drawEllipse (badge, 1.0f);

        g.setColour (guideColour (theme::windowBackground, 0.88f, o));
        g.setFont (theme::monospaceFont (10.8f, juce::Font::bold));
        // The number is the entry's position in its list, not its id, so project sections with ids
        // 17 to 33 show 1 to 17.
        g.drawText (juce::String ((int) i + 1), badge, juce::Justification::centred, false);
    }
}

void GuideOverlayComponent::paintSelection (juce::Graphics& g, juce::Rectangle<int> target, juce::Rectangle<int> panel) const
{
    const auto o = opacity;

    if (selectedTargetId != 0)
    {
        // The owner repaints the frame on every animation tick, which makes it pulse.
        const auto pulse = 0.72f + 0.2f * (float) std::sin (0.006 * clock());
        // Half-pixel offsets, with the width and height one smaller, keep the strokes on pixel
        // centres inside the section.
        const juce::Rectangle<float> frame ((float) target.getX() + 0.5f, (float) target.getY() + 0.5f,
                                            (float) std::max (0, target.getWidth() - 1),
                                            (float) std::max (0, target.getHeight() - 1));

        g.setColour (guideColour (theme::amber, 0.12f, o));
        g.fillRoundedRectangle (frame, 5.0f);
        g.setColour (guideColour (theme::amberLight, pulse, o));
        g.drawRoundedRectangle (frame.expanded (1.2f), 5.5f, 1.6f);
        g.setColour (guideColour (theme::amberLight, 0.22f * pulse, o));
        g.drawRoundedRectangle (frame.expanded (4.0f), 7.5f, 1.0f);
    }

    // The leader runs from the section's centre to the middle of the panel edge that faces it.
    const juce::Point<float> from ((float) target.getX() + 0.5f * (float) target.getWidth(),
                                   (float) target.getY() + 0.5f * (float) target.getHeight());
    // When the panel's centre lies left of the section's centre, the line ends at the panel's
    // right edge; otherwise at its left edge.
    const bool panelOnTheLeft = (float) (panel.getX() + panel.getWidth() / 2) < from.x;
    const juce::Point<float> to ((float) (panelOnTheLeft ? panel.getRight() : panel.getX()),
                                 (float) (panel.getY() + panel.getHeight() / 2));

    // Skipped when the repaint misses the line's bounding box, as a pulse tick usually does.
    if (! g.clipRegionIntersects (juce::Rectangle<float> (from, to).getSmallestIntegerContainer().expanded (2)))
        return;

    const float dashes[] = { 5.0f, 5.0f };
    g.setColour (guideColour (theme::amberLight, 0.62f, o));
    g.drawDashedLine ({ from, to }, dashes, 2, 1.15f);
}

void GuideOverlayComponent::paintPrompt (juce::Graphics& g, juce::Rectangle<int> content, float fade) const
{
    const bool project = activeTab == GuideTab::project;
    auto area = content;

    g.setColour (guideColour (theme::textPrimary, 1.0f, fade));
    g.setFont (sans (26.0f, true));
    g.drawText (project ? "Project" : "Calculator", area.removeFromTop (34), juce::Justification::centredLeft, false);

    area.removeFromTop (7);
    g.setColour (guideColour (theme::textSecondary, 1.0f, fade));
    g.setFont (sans (15.4f, false));
    // The prompt wraps to at most three lines inside a 78 px row.
    g.drawFittedText (project ? "Select any highlighted Project section to display its description."
                              : "Select any highlighted Calculator section to display its description.",
                      area.removeFromTop (78), juce::Justification::topLeft, 3);
}

void GuideOverlayComponent::paintCalculatorSection (juce::Graphics& g, juce::Rectangle<int> content, float fade) const
{
    auto area = paintSectionTitle (g, content, selectedTargetId, fade);
    g.drawFittedText (guideSectionDescription (selectedTargetId),
                      area.removeFromTop (selectedTargetId == 3 ? 42 : 58), juce::Justification::topLeft, 3);

    for (const auto& entry : guideSectionEntries (selectedTargetId))
    {
        // Each entry takes a 3 px gap, a 21 px name row and its own text height, with the text
        // wrapped to at most four lines.
        area.removeFromTop (3);
        g.setColour (guideColour (theme::textPrimary, 1.0f, fade));
        g.setFont (sans (15.2f, true));
        g.drawText (entry.name, area.removeFromTop (21), juce::Justification::centredLeft, false);

        g.setColour (guideColour (theme::textSecondary, 1.0f, fade));
        g.setFont (sans (14.2f, false));
        g.drawFittedText (entry.text, area.removeFromTop (entry.height), juce::Justification::topLeft, 4);
    }
}

void GuideOverlayComponent::paintProjectSection (juce::Graphics& g, juce::Rectangle<int> content, float fade) const
{
    auto area = paintSectionTitle (g, content, selectedTargetId, fade);
    g.drawFittedText (guideSectionDescription (selectedTargetId),
                      area.removeFromTop (std::min (area.getHeight(), getPanelSize().height - 72)),
                      juce::Justification::topLeft, 10);
}

void GuideOverlayComponent::paintWorkflowPage (juce::Graphics& g, const GuideWorkflowPageLayout& page, float fade) const
{
    const auto& wf = getCurrentWorkflow();
    const auto count = (int) workflows.size();

    drawGuideCard (g, page.closeButton.toFloat(),
                   guideColour (theme::surface.brighter (0.03f), 0.38f, fade),
                   guideColour (theme::surface.darker (0.12f), 0.38f, fade),
                   guideColour (theme::amber, 0.68f, fade),
                   6.0f, 0.95f, fade);
    g.setColour (guideColour (theme::textSecondary, 0.92f, fade));
    g.setFont (sans (17.0f, false));
    g.drawText (juce::String::charToString ((juce::juce_wchar) 0x00d7), page.closeButton, juce::Justification::centred, false);

    // Empty buttons are not drawn, and since mouseDown tests the same stored rectangles, they take
    // no clicks either.
    if (! page.previousButton.isEmpty())
        paintGuideNavButton (g, page.previousButton, false, fade);
    if (! page.nextButton.isEmpty())
        paintGuideNavButton (g, page.nextButton, true, fade);

    g.setColour (guideColour (theme::amber, 0.92f, fade));
    g.setFont (sans (11.4f, true));
    // Shown 1-based, as "Workflow 1 of n".
    g.drawText ("Workflow " + juce::String (currentWorkflowIndex + 1) + " of " + juce::String (count),
                page.counterRow, juce::Justification::centred, false);

    g.setColour (guideColour (theme::textPrimary, 1.0f, fade));
    g.setFont (sans (27.5f, true));
    g.drawText (wf.title, page.titleRow, juce::Justification::centred, true);

    g.setColour (guideColour (theme::textSecondary, 1.0f, fade));
    g.setFont (sans (15.2f, false));
    g.drawFittedText (wf.subtitle, page.subtitleRow, juce::Justification::centred, 2);

    g.setColour (guideColour (theme::textMuted, 1.0f, fade));
    g.setFont (sans (10.5f, true));
    g.drawText ("Estimated time: " + wf.estimatedTime, page.estimatedTimeRow, juce::Justification::centred, false);

    // Without step boxes, neither the result box nor the scroll bar is drawn.
    if (page.stepBoxes.empty())
        return;

    {
        juce::Graphics::ScopedSaveState clip (g);
        // Clipped to the viewport so scrolled boxes are cut off at its edges; the saved state
        // lifts the clip again before the scroll bar.
        g.reduceClipRegion (page.stepsViewport);

        for (size_t k = 0; k < page.stepBoxes.size(); ++k)
        {
            // The boxes were laid out from this workflow's step count, so box k belongs to step k.
            const auto& step = wf.steps[k];
            paintGuideStepBox (g, page.stepBoxes[k], false, (int) k + 1, step.label, step.hint, fade);
        }

        // Connectors are drawn after all the boxes, each from one box to the next, the last one to
        // the result box.
        for (size_t k = 0; k < page.stepBoxes.size(); ++k)
        {
            const auto& next = k + 1 < page.stepBoxes.size() ? page.stepBoxes[k + 1] : page.resultBox;
            paintGuideStepConnector (g, page.stepBoxes[k], next, fade);
        }

        // The result box has no step number and is drawn highlighted.
        paintGuideStepBox (g, page.resultBox, true, 0, "Result", wf.result, fade);
    }

    // The scroll bar appears only when the steps are taller than the viewport.
    if (page.maxScroll > 0)
    {
        g.setColour (guideColour (theme::outline, 0.34f, fade));
        g.fillRoundedRectangle (page.scrollTrack.toFloat(), 1.5f);
        g.setColour (guideColour (theme::amberLight, 0.62f, fade));
        g.fillRoundedRectangle (page.scrollThumb.toFloat(), 1.5f);
    }
}

void GuideOverlayComponent::mouseDown (const juce::MouseEvent& e)
{
    const auto pos = e.getPosition();

    // Tabs are tested first, so they respond on every page, the workflow page included.
    for (int tab = 0; tab < 3; ++tab)
    {
        if (! getTabBounds (tab).contains (pos))
            continue;

        // The manual tab only calls the callback and leaves the overlay's state as it is.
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
            // The tab and selection are remembered only when coming from another tab, so clicking
            // Workflows again does not overwrite them.
            if (activeTab != GuideTab::workflows)
            {
                previousTab = activeTab;
                previousSelection = selectedTargetId;
            }
            activeTab = GuideTab::workflows;
        }

        // Any tab change clears the selection, even clicking the mode tab that is already showing.
        selectedTargetId = 0;
        clearWorkflowHitAreas();
        repaint();
        return;
    }

    if (activeTab == GuideTab::workflows)
    {
        if (closeButtonBounds.contains (pos))
        {
            // Closing restores the remembered tab and selection; if the remembered tab is
            // Workflows itself, the mode's tab is used instead.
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
        // Clicks anywhere else on the workflow page do nothing, and they never reach the sections
        // underneath.
        return;
    }

    // A click that hits no section keeps the current selection.
    if (const int id = findGuideTargetAt (getActiveTargets(), pos); id != 0)
    {
        selectedTargetId = id;
        repaint();
    }
}

void GuideOverlayComponent::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The wheel is taken only over a steps viewport that can scroll; everywhere else the event
    // goes to the base class, which hands it on to the parent.
    if (activeTab == GuideTab::workflows && maxStepsScroll > 0 && stepsViewport.contains (e.getPosition()))
    {
        stepsScrollOffset = scrollGuideSteps (stepsScrollOffset, maxStepsScroll, wheel.deltaY);
        // Only the viewport and a margin around it are repainted.
        repaint (stepsViewport.expanded (wheelRepaintMargin));
        return;
    }

    juce::Component::mouseWheelMove (e, wheel);
}
} // namespace vellumar
