/*
 * Computes where the guide overlay puts its tabs and its description panel, and which target a
 * point hits. placeGuidePanel fits the size from guidePanelSize into the inset area. For a target,
 * it then tries four sides in the order from guidePanelCandidateOrder, builds each one with
 * guidePanelCandidate, and keeps the lowest score. Each score adds penalties for covering the
 * target or any badge to the distance between centres. The functions keep no state and work in the
 * overlay's pixel coordinates.
 */
#include "app/GuideLayout.h"

#include <algorithm>
#include <cstdlib>

namespace vellumar
{
namespace
{
constexpr int panelGap = 18;
// The panel counts as covering the target when it comes within 8 px of it.
constexpr int targetClearance = 8;
constexpr int badgeInset = 4;
// A target's badge is the square from 4 to 31 px in from its top-left corner.
constexpr int badgeReach = 31;
// Covering the target costs as much as 20 covered badges, and one badge costs as much as 5000 px
// of centre distance.
constexpr juce::int64 coversTargetPenalty = 100000;
constexpr juce::int64 coversBadgePenalty = 5000;

int clampStart (int start, int areaStart, int areaLength, int length)
{
    // Requires length to be no more than areaLength; a start before the area snaps to the area's
    // start, and one past its end snaps to the last position that fits.
    if (start < areaStart)
        return areaStart;
    return std::min (start, areaStart + areaLength - length);
}

bool hasPositiveSize (juce::Rectangle<int> r)
{
    return r.getWidth() > 0 && r.getHeight() > 0;
}

juce::int64 area (juce::Rectangle<int> r)
{
    return (juce::int64) r.getWidth() * (juce::int64) r.getHeight();
}
} // namespace

juce::Rectangle<int> guideTabBounds (int tab, AppMode appMode, int width, int height)
{
    // Only tabs 0 to 2 exist; any other index gets an empty rectangle.
    if (tab < 0 || tab > 2)
        return {};

    // Tabs are 30 px high and are cut so they stay at least 32 px clear of the bottom; project
    // mode puts them lower, at 69.
    const int tabHeight = std::min (30, std::max (0, height - 32));
    const int top = appMode == AppMode::project ? 69 : 16;

    // The tabs share a strip that ends 24 px from the right edge.
    const int bandWidth = std::max (0, width - 48);
    // At width 1200 the band is 1152 and the 366 px strip starts at 810; tab 0 is at 862 with 314
    // px left, and tabs 1 and 2 start at 962 and 1070, each 104 wide.
    const int stripWidth = std::min (366, bandWidth);
    const int stripX = 24 + bandWidth - stripWidth;
    const int skipped = std::min (52, stripWidth);
    const int firstX = stripX + skipped;
    const int rest = stripWidth - skipped;

    if (tab == 0)
        return { firstX, top, std::min (96, rest), tabHeight };

    const int offset = std::min (tab == 1 ? 100 : 208, rest);
    return { firstX + offset, top, std::min (104, rest - offset), tabHeight };
}

GuidePanelSize guidePanelSize (GuideTab activeTab, int selectedTargetId)
{
    // The workflows tab uses the large panel whatever target is selected.
    if (activeTab == GuideTab::workflows)
        return { 980, 720 };

    switch (selectedTargetId)
    {
        case 0: return { 420, 180 };
        case 1: return { 430, 360 };
        case 2: return { 460, 430 };
        case 3: return { 520, 470 };
        case 4: return { 560, 455 };
        case 5: return { 380, 205 };
        case 6: return { 400, 215 };
        case 7: return { 360, 190 };
        case 8:
        case 9: return { 365, 180 };
        case 10:
        case 11:
        case 12: return { 440, 210 };
        case 13:
        case 14:
        case 15:
        case 16: return { 360, 180 };
        case 17: return { 470, 265 };
        case 18: return { 440, 250 };
        case 19: return { 470, 300 };
        case 20: return { 420, 245 };
        case 21:
        case 24: return { 500, 285 };
        case 22: return { 485, 360 };
        case 23: return { 440, 275 };
        case 25: return { 455, 255 };
        case 26: return { 455, 230 };
        case 27: return { 540, 455 };
        case 28: return { 405, 300 };
        case 29: return { 500, 295 };
        case 30: return { 430, 225 };
        case 31: return { 415, 230 };
        case 32:
        case 33: return { 440, 235 };
        default: return { 360, 220 };
    }
}

juce::Rectangle<int> guidePanelArea (int width, int height)
{
    // The panel may use the window less 24 px on each side and 22 px at the top and bottom, never
    // below zero.
    return { 24, 22, std::max (0, width - 48), std::max (0, height - 44) };
}

std::array<GuidePanelSide, 4> guidePanelCandidateOrder (int selectedTargetId)
{
    using S = GuidePanelSide;

    // The musical parameters span the whole panel width, so their description
    // goes below or above; the results fill the lower right; the bottom-bar
    // buttons sit at the window's foot.
    if (selectedTargetId == 4)
        return { S::below, S::above, S::right, S::left };
    if (selectedTargetId == 5)
        return { S::left, S::above, S::right, S::below };
    if (selectedTargetId >= 13 && selectedTargetId <= 16)
        return { S::above, S::right, S::left, S::below };
    // Every other target tries right, below, left, then above; this order also breaks ties in
    // placeGuidePanel.
    return { S::right, S::below, S::left, S::above };
}

juce::Rectangle<int> guidePanelCandidate (GuidePanelSide side,
                                          juce::Rectangle<int> area,
                                          juce::Rectangle<int> target,
                                          int panelWidth,
                                          int panelHeight)
{
    const auto clampX = [&] (int x) { return clampStart (x, area.getX(), area.getWidth(), panelWidth); };
    const auto clampY = [&] (int y) { return clampStart (y, area.getY(), area.getHeight(), panelHeight); };

    // The other axis centres the panel on the target: a 100 px target at x 400 with a 420 px panel
    // gives x 240 before clamping.
    const int centredX = clampX (target.getX() + target.getWidth() / 2 - panelWidth / 2);
    const int centredY = clampY (target.getY() + target.getHeight() / 2 - panelHeight / 2);

    int x = centredX;
    int y = centredY;
    switch (side)
    {
        case GuidePanelSide::right: x = target.getRight() + panelGap; break;
        case GuidePanelSide::below: y = target.getBottom() + panelGap; break;
        case GuidePanelSide::left: x = target.getX() - panelGap - panelWidth; break;
        case GuidePanelSide::above: y = target.getY() - panelGap - panelHeight; break;
    }
    // Clamping can slide a side that runs off the area back over the target, and the score then
    // penalises it.
    return { clampX (x), clampY (y), panelWidth, panelHeight };
}

juce::int64 scoreGuidePanelCandidate (juce::Rectangle<int> candidate,
                                      juce::Rectangle<int> target,
                                      const std::vector<GuideTarget>& activeTargets)
{
    juce::int64 score = 0;

    // Adds the penalty when the panel touches the target grown by 8 px on each side.
    if (candidate.intersects (target.expanded (targetClearance)))
        score += coversTargetPenalty;

    if (hasPositiveSize (candidate))
    {
        for (const auto& q : activeTargets)
        {
            const auto b = q.bounds;
            // The comparisons are strict, so the panel must overlap the badge square and not
            // merely touch its edge.
            if (b.getX() + badgeInset < candidate.getRight() && b.getY() + badgeInset < candidate.getBottom()
                && candidate.getX() < b.getX() + badgeReach && candidate.getY() < b.getY() + badgeReach)
                score += coversBadgePenalty;
        }
    }

    // The distance is the sum of horizontal and vertical centre offsets, taken in 64 bits.
    const juce::int64 dx = (juce::int64) (candidate.getX() + candidate.getWidth() / 2)
                           - (juce::int64) (target.getX() + target.getWidth() / 2);
    const juce::int64 dy = (juce::int64) (candidate.getY() + candidate.getHeight() / 2)
                           - (juce::int64) (target.getY() + target.getHeight() / 2);
    return score + std::abs (dx) + std::abs (dy);
}

juce::Rectangle<int> placeGuidePanel (int width,
                                      int height,
                                      GuideTab activeTab,
                                      int selectedTargetId,
                                      juce::Rectangle<int> target,
                                      const std::vector<GuideTarget>& activeTargets)
{
    const auto a = guidePanelArea (width, height);
    const auto preferred = guidePanelSize (activeTab, selectedTargetId);
    // Shrinking the preferred size to the area keeps clampStart's precondition.
    const int pw = std::min (a.getWidth(), preferred.width);
    const int ph = std::min (a.getHeight(), preferred.height);

    if (activeTab == GuideTab::workflows)
        return { a.getX() + std::max (0, (a.getWidth() - pw) / 2),
                 a.getY() + std::max (0, (a.getHeight() - ph) / 2),
                 pw,
                 ph };

    // With no target, the panel goes to the area's right edge, a third of the spare height down.
    if (target.getWidth() < 1 || target.getHeight() < 1)
        return { a.getX() + a.getWidth() - pw, a.getY() + std::max (0, (a.getHeight() - ph) / 3), pw, std::max (0, ph) };

    juce::Rectangle<int> best;
    juce::int64 bestScore = 0;
    bool first = true;
    for (const auto side : guidePanelCandidateOrder (selectedTargetId))
    {
        const auto candidate = guidePanelCandidate (side, a, target, pw, ph);
        const auto score = scoreGuidePanelCandidate (candidate, target, activeTargets);
        // Only a strictly lower score replaces the best, so ties keep the side that comes earlier
        // in the order.
        if (first || score < bestScore)
        {
            best = candidate;
            bestScore = score;
            first = false;
        }
    }
    return best;
}

int findGuideTargetAt (const std::vector<GuideTarget>& targets, juce::Point<int> point)
{
    const GuideTarget* hit = nullptr;
    // The smallest target containing the point wins, so a nested control beats its larger region;
    // between equal areas the earlier one stays.
    for (const auto& t : targets)
        if (t.bounds.contains (point) && (hit == nullptr || area (t.bounds) < area (hit->bounds)))
            hit = &t;
    // 0 means nothing was hit; containment includes the left and top edges but not the right and
    // bottom.
    return hit != nullptr ? hit->id : 0;
}

std::optional<juce::Rectangle<int>> findGuideTargetBounds (int id, const std::vector<GuideTarget>& targets)
{
    for (const auto& t : targets)
        if (t.id == id)
            return t.bounds;
    return std::nullopt;
}

std::array<juce::Rectangle<int>, 4> guideSelectionFrameBands (juce::Rectangle<int> target)
{
    constexpr int outside = 6;
    constexpr int inside = 5;
    // Each band is 11 px thick: 6 px outside the target and 5 px inside.
    constexpr int band = outside + inside;

    const auto outer = target.expanded (outside);
    const int sideTop = target.getY() + inside;
    const int sideHeight = std::max (0, target.getHeight() - 2 * inside);

    // For a 100 by 40 target at the origin, the top band covers y -6 to 5 and the bottom band 35
    // to 46; the sides start at y 5, are 30 high, and sit at x -6 and 95, so the corners belong
    // only to the top and bottom bands.
    return { juce::Rectangle<int> (outer.getX(), outer.getY(), outer.getWidth(), band),
             juce::Rectangle<int> (outer.getX(), target.getBottom() - inside, outer.getWidth(), band),
             juce::Rectangle<int> (outer.getX(), sideTop, band, sideHeight),
             juce::Rectangle<int> (target.getRight() - inside, sideTop, band, sideHeight) };
}

float guidePanelFade (float opacity)
{
    // The panel stays invisible until the opacity passes 0.35, then rises linearly to full at 1;
    // 0.675 gives 0.5.
    return juce::jlimit (0.0f, 1.0f, (opacity - 0.35f) / 0.65f);
}
} // namespace vellumar
