#pragma once

#include "app/AppMode.h"
#include "app/GuideTab.h"
#include "app/GuideTarget.h"

#include <array>
#include <optional>
#include <vector>

namespace vellumar
{
// Geometry of the guide overlay, free of any component state so that it can
// be checked case by case. Width and height are the overlay's size.

// Tab 0 is the mode tab, 1 "Workflows", 2 "User Manual"; any other index is empty.
juce::Rectangle<int> guideTabBounds (int tab, AppMode appMode, int width, int height);

// Preferred size of the description panel (or the workflow page).
struct GuidePanelSize
{
    int width = 0;
    int height = 0;

    bool operator== (const GuidePanelSize& other) const = default;
};

GuidePanelSize guidePanelSize (GuideTab activeTab, int selectedTargetId);

// The area every panel is kept inside: a 24 px margin at the sides, 22 px at top and bottom.
juce::Rectangle<int> guidePanelArea (int width, int height);

enum class GuidePanelSide
{
    right,
    below,
    left,
    above
};

// The sides tried for a selected section, best first.
std::array<GuidePanelSide, 4> guidePanelCandidateOrder (int selectedTargetId);

// The panel beside the target on one side, kept inside the panel area.
juce::Rectangle<int> guidePanelCandidate (GuidePanelSide side,
                                          juce::Rectangle<int> area,
                                          juce::Rectangle<int> target,
                                          int panelWidth,
                                          int panelHeight);

// Lower is better: covering the target is worst, covering a badge is bad, and
// otherwise the panel should sit close to the target.
juce::int64 scoreGuidePanelCandidate (juce::Rectangle<int> candidate,
                                      juce::Rectangle<int> target,
                                      const std::vector<GuideTarget>& activeTargets);

// The description panel's rectangle. On the Workflows page it is centred;
// without a visible target it stands at the right, a third of the way down.
juce::Rectangle<int> placeGuidePanel (int width,
                                      int height,
                                      GuideTab activeTab,
                                      int selectedTargetId,
                                      juce::Rectangle<int> target,
                                      const std::vector<GuideTarget>& activeTargets);

// The id of the smallest target containing the point (the earlier one on equal
// areas), or 0 when none does.
int findGuideTargetAt (const std::vector<GuideTarget>& targets, juce::Point<int> point);

// Bounds of the first target with this id, if the list has one.
std::optional<juce::Rectangle<int>> findGuideTargetBounds (int id, const std::vector<GuideTarget>& targets);

// The four strips around a selected section that its pulsing frame is drawn
// in: from 6 px outside the section (the outer stroke and its anti-aliasing)
// to 5 px inside it (the inner stroke's rounded corners). Top and bottom run
// the full width; the sides fill in between. Only these change as the frame
// pulses, so an animation tick repaints nothing else.
std::array<juce::Rectangle<int>, 4> guideSelectionFrameBands (juce::Rectangle<int> target);

// The panel and its content fade in only over the last 65% of the overlay's
// opacity, so the section badges appear first.
float guidePanelFade (float opacity);
} // namespace vellumar
