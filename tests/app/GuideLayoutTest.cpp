/*
 * Tests pin the guide's pure geometry functions. These return the three tab rectangles, the size
 * of each section's description panel, where the panel goes next to a selected target, the score
 * behind that choice, which target a point hits, and the panel's fade as the overlay opens. All of
 * them work from overlay sizes, ids and target lists, so exact rectangles can be compared.
 * Placement picks the candidate side with the lowest score, and equal scores go to the side that
 * comes earlier in that section's candidate order.
 */
#include "app/GuideLayout.h"
#include "app/GuideSlide.h"
#include "app/MainWindow.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

// -- Tabs ---------------------------------------------------------------------

struct TabCase
{
    // Fixed rows pass AppMode, which the rows show placing the tab strip lower on the Project
    // screen (y 69 instead of 16).
    AppMode mode;
    int width;
    int height;
    // Expected rectangles of tab 0, 1 and 2, in that order.
    R tab0;
    R tab1;
    R tab2;
};

void PrintTo (const TabCase& c, std::ostream* os)
{
    *os << (c.mode == AppMode::project ? "project " : "calculator ") << c.width << "x" << c.height;
}

class GuideTabBoundsTest : public ::testing::TestWithParam<TabCase>
{
};

TEST_P (GuideTabBoundsTest, StripEndsAtTheRightMarginAndShrinksWithTheOverlay)
{
    const auto c = GetParam();
    // In a 1280 wide overlay the tabs (96, 104 and 104 wide, 4 px apart) end at x 1254. At width
    // 400 the strip starts at 76 and the last tab narrows to 92 so it ends at 376.
    EXPECT_EQ (guideTabBounds (0, c.mode, c.width, c.height), c.tab0);
    EXPECT_EQ (guideTabBounds (1, c.mode, c.width, c.height), c.tab1);
    EXPECT_EQ (guideTabBounds (2, c.mode, c.width, c.height), c.tab2);
}

// Heights shrink with the overlay: at 50 the tabs get 50 − 16 − 16 = 18 px, and at 20 they get 0.
// Too narrow a width collapses trailing tabs to zero width, stacked at one x.
INSTANTIATE_TEST_SUITE_P (
    Sizes,
    GuideTabBoundsTest,
    ::testing::Values (
        TabCase { AppMode::calculator, 1280, 760, R (942, 16, 96, 30), R (1042, 16, 104, 30), R (1150, 16, 104, 30) },
        TabCase { AppMode::project, 1280, 760, R (942, 69, 96, 30), R (1042, 69, 104, 30), R (1150, 69, 104, 30) },
        TabCase { AppMode::calculator, 1280, 50, R (942, 16, 96, 18), R (1042, 16, 104, 18), R (1150, 16, 104, 18) },
        TabCase { AppMode::calculator, 1280, 20, R (942, 16, 96, 0), R (1042, 16, 104, 0), R (1150, 16, 104, 0) },
        TabCase { AppMode::calculator, 400, 760, R (76, 16, 96, 30), R (176, 16, 104, 30), R (284, 16, 92, 30) },
        TabCase { AppMode::calculator, 200, 760, R (76, 16, 96, 30), R (176, 16, 0, 30), R (176, 16, 0, 30) },
        TabCase { AppMode::calculator, 60, 760, R (36, 16, 0, 30), R (36, 16, 0, 30), R (36, 16, 0, 30) },
        TabCase { AppMode::calculator, 0, 0, R (24, 16, 0, 0), R (24, 16, 0, 0), R (24, 16, 0, 0) }));

TEST (GuideTabBounds, UnknownTabsAreEmpty)
{
    // Only tabs 0 to 2 exist; -1 and 3 give an empty rectangle.
    EXPECT_TRUE (guideTabBounds (-1, AppMode::calculator, 1280, 760).isEmpty());
    EXPECT_TRUE (guideTabBounds (3, AppMode::calculator, 1280, 760).isEmpty());
}

// -- Panel sizes --------------------------------------------------------------

TEST (GuidePanelSize, EverySectionsPanelKeepsItsSizeInTheSmallestWindow)
{
    // The fully open overlay of a window at its minimum size: no description
    // panel may have to shrink (and so cut its text) to fit it.
    const MainWindowGeometry geometry;
    // The third argument 1.0f is the fully open state named in the comment above.
    const auto overlay = guideOverlayBounds (geometry.minimumWidth, geometry.minimumHeight, 1.0f);
    const auto area = guidePanelArea (overlay.getWidth(), overlay.getHeight());

    // Ids from 17 up belong to the Project tab, matching the split in the content tests.
    for (int id = 0; id < 34; ++id)
    {
        const auto tab = id >= 17 ? GuideTab::project : GuideTab::calculator;
        const auto size = guidePanelSize (tab, id);
        EXPECT_GT (size.width, 0) << id;
        EXPECT_LE (size.width, area.getWidth()) << id;
        EXPECT_LE (size.height, area.getHeight()) << id;
        // With no target and no target list, the placed panel must keep its full height, so
        // nothing is clipped.
        EXPECT_EQ (placeGuidePanel (overlay.getWidth(), overlay.getHeight(), tab, id, {}, {}).getHeight(), size.height) << id;
    }
}

TEST (GuidePanelSize, UnknownSectionsGetTheDefaultPanel)
{
    // Ids past either end of the table fall back to a 360 x 220 panel.
    EXPECT_EQ (guidePanelSize (GuideTab::calculator, 34), (GuidePanelSize { 360, 220 }));
    EXPECT_EQ (guidePanelSize (GuideTab::calculator, -1), (GuidePanelSize { 360, 220 }));
}

TEST (GuidePanelSize, WorkflowsPageIgnoresTheSelection)
{
    // The workflows page is always 980 x 720, including for id 99 outside the table.
    for (int id : { 0, 4, 27, 99 })
        EXPECT_EQ (guidePanelSize (GuideTab::workflows, id), (GuidePanelSize { 980, 720 })) << id;
}

// -- Placement ----------------------------------------------------------------

// The Calculator's sections in a 1400 x 800 overlay (a 1400 x 900 window).
std::vector<GuideTarget> calculatorSections()
{
    // Target rectangles in overlay coordinates, listed in id order; index 5 (id 6) is the tall
    // segment list at the left.
    const std::vector<R> bounds {
        { 274, 26, 1102, 38 },   { 274, 65, 1102, 84 },  { 274, 151, 1102, 78 }, { 274, 231, 1102, 84 },
        { 274, 318, 1102, 412 }, { 16, 20, 246, 579 },   { 26, 591, 226, 64 },   { 26, 655, 113, 36 },
        { 139, 655, 113, 36 },   { 26, 690, 113, 36 },   { 139, 690, 113, 36 },  { 26, 726, 226, 38 },
        { 274, 738, 126, 42 },   { 408, 738, 126, 42 },  { 542, 738, 126, 42 },  { 1224, 738, 152, 42 },
    };
    std::vector<GuideTarget> targets;
    for (size_t i = 0; i < bounds.size(); ++i)
        targets.push_back ({ (int) i + 1, bounds[i] });
    return targets;
}

struct PlacementCase
{
    const char* name;
    int id;
    R expected;
};

void PrintTo (const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class GuidePanelPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P (GuidePanelPlacementTest, PicksTheBestSideForTheSection)
{
    const auto c = GetParam();
    const auto targets = calculatorSections();
    // Ids start at 1, so section c.id sits at index c.id − 1.
    const auto target = targets[(size_t) c.id - 1].bounds;
    EXPECT_EQ (placeGuidePanel (1400, 800, GuideTab::calculator, c.id, target, targets), c.expected);
}

// Each panel below is centred on its target along the other axis. For id 6 the target's centre is
// 20 + 579 / 2 = 309.5, and 202 + 215 / 2 gives the same. The panel's near edge sits 18 px from
// the target, as 16 + 246 + 18 = 280 shows. For id 4, y 323 is 8 px below the target's bottom at
// 315, because the panel was clamped to fit.
INSTANTIATE_TEST_SUITE_P (
    Regions,
    GuidePanelPlacementTest,
    ::testing::Values (
        // The tall list at the left: only the right side stays clear of it; the
        // panel still covers two badges there.
        PlacementCase { "segment list, right", 6, R (280, 202, 400, 215) },
        // Full-width section: below, clamped so that it just clears the target.
        PlacementCase { "musical parameters, below", 4, R (545, 323, 560, 455) },
        // The results fill the lower right: the left covers them, above is free.
        PlacementCase { "results, above", 5, R (635, 95, 380, 205) },
        // Bottom-bar button: above, since the right would cover a badge.
        PlacementCase { "copy result, above", 14, R (291, 540, 360, 180) }));

TEST (GuidePanelPlacement, EqualScoresGoToTheEarlierSideInTheOrder)
{
    // A lone target in the middle: the panel above and the panel below are
    // equally close. The default order tries below first, the bottom-bar
    // buttons' order above first.
    const R target (600, 300, 200, 100);
    const std::vector<GuideTarget> only { { 8, target } };

    // Id 8 tries below first and lands at 300 + 100 + 18 = 418. Its centre x of 518 + 365 / 2
    // matches the target's centre of 700.
    EXPECT_EQ (placeGuidePanel (1400, 800, GuideTab::calculator, 8, target, only), R (518, 418, 365, 180));
    // Id 13 is a bottom-bar section that tries above first. Its bottom at 102 + 180 = 282 sits 18
    // px above the target.
    EXPECT_EQ (placeGuidePanel (1400, 800, GuideTab::calculator, 13, target, { { 13, target } }), R (520, 102, 360, 180));
}

TEST (GuidePanelPlacement, CandidateOrderBySection)
{
    using S = GuidePanelSide;
    // Used by every id without its own order, including 0 and the Project ids.
    const std::array<S, 4> standard { S::right, S::below, S::left, S::above };
    EXPECT_EQ (guidePanelCandidateOrder (4), (std::array<S, 4> { S::below, S::above, S::right, S::left }));
    EXPECT_EQ (guidePanelCandidateOrder (5), (std::array<S, 4> { S::left, S::above, S::right, S::below }));
    for (int id : { 13, 14, 15, 16 })
        EXPECT_EQ (guidePanelCandidateOrder (id), (std::array<S, 4> { S::above, S::right, S::left, S::below })) << id;
    for (int id : { 0, 1, 3, 6, 12, 17, 24, 33 })
        EXPECT_EQ (guidePanelCandidateOrder (id), standard) << id;
}

TEST (GuidePanelPlacement, WithoutAVisibleTargetStandsRightAThirdDown)
{
    const std::vector<GuideTarget> none;
    // Every panel ends 24 px inside the right edge (1256). In a 1280 x 760 overlay the area runs
    // 716 px from y 22, so a 180 tall panel starts at 22 + (716 − 180) / 3 = 200.
    EXPECT_EQ (placeGuidePanel (1280, 760, GuideTab::calculator, 0, {}, none), R (836, 200, 420, 180));
    // A selected section whose rectangle collapsed is treated the same way.
    EXPECT_EQ (placeGuidePanel (1280, 760, GuideTab::project, 17, R (500, 300, 0, 40), none), R (786, 172, 470, 265));
    // A zero-height target counts as no target, just like the zero-width one above: 22 + (716 −
    // 470) / 3 = 104.
    EXPECT_EQ (placeGuidePanel (1280, 760, GuideTab::calculator, 3, R (500, 300, 40, 0), none), R (736, 104, 520, 470));
}

TEST (GuidePanelPlacement, WorkflowsPageIsCentredAndShrinksToTheArea)
{
    const std::vector<GuideTarget> none;
    // The page is centred horizontally, (1280 − 980) / 2 = 150, and keeps 22 px above and below. A
    // 764 tall overlay fits all 720 px; a 760 tall one leaves 716.
    EXPECT_EQ (placeGuidePanel (1280, 764, GuideTab::workflows, 0, {}, none), R (150, 22, 980, 720));
    EXPECT_EQ (placeGuidePanel (1280, 760, GuideTab::workflows, 0, {}, none), R (150, 22, 980, 716));
    // With room to spare the page is centred both ways, and the target and id are ignored.
    EXPECT_EQ (placeGuidePanel (1400, 900, GuideTab::workflows, 5, R (10, 10, 50, 50), none), R (210, 90, 980, 720));
    // In 300 x 200 the page shrinks to the area, 300 − 48 by 200 − 44. In 20 x 20 the size clamps
    // at zero instead of going negative.
    EXPECT_EQ (placeGuidePanel (300, 200, GuideTab::workflows, 0, {}, none), R (24, 22, 252, 156));
    EXPECT_EQ (placeGuidePanel (20, 20, GuideTab::workflows, 0, {}, none), R (24, 22, 0, 0));
}

TEST (GuidePanelPlacement, PanelNeverLeavesTheAreaOfASmallOverlay)
{
    const R target (100, 60, 80, 40);
    const auto panel = placeGuidePanel (400, 300, GuideTab::calculator, 3, target, { { 3, target } });
    // 352 x 256 is the whole area of a 400 x 300 overlay, so the panel is clamped to it rather
    // than keeping its own size.
    EXPECT_EQ (panel.getWidth(), 352);
    EXPECT_EQ (panel.getHeight(), 256);
    EXPECT_TRUE (guidePanelArea (400, 300).contains (panel));
}

TEST (GuidePanelScore, PenaltiesAndDistance)
{
    const R target (100, 100, 50, 50);

    // Distance between centres, integer halves.
    EXPECT_EQ (scoreGuidePanelCandidate (R (200, 100, 51, 51), target, {}), (225 - 125) + (125 - 125));
    EXPECT_EQ (scoreGuidePanelCandidate (R (0, 300, 11, 21), target, {}), (125 - 5) + (310 - 125));

    // Covering the target or the 8 px ring around it.
    EXPECT_EQ (scoreGuidePanelCandidate (R (158, 100, 10, 50), target, {}), 38);
    EXPECT_EQ (scoreGuidePanelCandidate (R (157, 100, 10, 50), target, {}), 100000 + 37);
    // A bottom edge at 30 + 62 = 92 stays 8 px above the target's top at 100. One pixel taller
    // reaches the ring.
    EXPECT_EQ (scoreGuidePanelCandidate (R (100, 30, 50, 62), target, {}), 64);
    EXPECT_EQ (scoreGuidePanelCandidate (R (100, 30, 50, 63), target, {}), 100000 + 64);

    // A badge zone is (x + 4, y + 4) to (x + 31, y + 31), exclusive; every
    // target of the list counts, even one without size.
    const R far (1000, 1000, 10, 10);
    // A zero-size target still places a badge: for x 500 the zone spans 504 to 531, so a candidate
    // starting at 530 overlaps it and one at 531 does not.
    const std::vector<GuideTarget> badges { { 1, R (500, 500, 0, 0) } };
    const auto distance = [&] (R c) { return scoreGuidePanelCandidate (c, far, {}); };
    for (const auto& [candidate, covers] : std::vector<std::pair<R, bool>> {
             { R (530, 500, 10, 10), true },
             { R (531, 500, 10, 10), false },
             { R (495, 495, 10, 10), true },
             { R (494, 495, 10, 10), false },
             { R (495, 494, 10, 10), false },
             { R (500, 530, 10, 10), true },
             { R (500, 531, 10, 10), false },
             { R (510, 510, 0, 10), false } })
    {
        // Each covered badge adds 5000 on top of the plain distance; a zero-width candidate covers
        // nothing.
        const auto expected = distance (candidate) + (covers ? 5000 : 0);
        EXPECT_EQ (scoreGuidePanelCandidate (candidate, far, badges), expected) << candidate.toString();
    }

    const std::vector<GuideTarget> twoBadges { { 1, R (500, 500, 40, 40) }, { 2, R (520, 520, 40, 40) } };
    const R both (510, 510, 30, 30);
    // Overlapping both badge zones costs two penalties, 10000.
    EXPECT_EQ (scoreGuidePanelCandidate (both, far, twoBadges), distance (both) + 10000);
}

// -- Hit testing --------------------------------------------------------------

TEST (GuideTargetHit, SmallestContainingTargetWins)
{
    // Rectangles include their top-left edges and exclude their right and bottom edges. Target 5
    // has zero width, so it never contains a point.
    const std::vector<GuideTarget> targets {
        { 1, R (0, 0, 100, 100) },
        { 2, R (10, 10, 20, 20) },
        { 3, R (10, 10, 20, 20) }, // same area as 2: the earlier stays
        { 4, R (5, 5, 40, 10) },   // area 400, as 2 and 3
        { 5, R (60, 60, 0, 30) },
        { 6, R (50, 50, 30, 30) },
        { 7, R (40, 40, 25, 25) },
    };
    struct HitCase
    {
        juce::Point<int> point;
        int id;
    };
    // (15, 12) lies in 2, 3 and 4, all of area 400, so 2 wins as the earliest. (60, 60) lies in 6
    // and 7, and 7 wins at 625 against 900. (30, 30) is on the excluded corner of 2.
    for (const auto& c : { HitCase { { 15, 15 }, 2 },
                           HitCase { { 15, 12 }, 2 },
                           HitCase { { 8, 8 }, 4 },
                           HitCase { { 29, 29 }, 2 },
                           HitCase { { 30, 30 }, 1 },
                           HitCase { { 0, 0 }, 1 },
                           HitCase { { 99, 99 }, 1 },
                           HitCase { { 100, 50 }, 0 },
                           HitCase { { -1, 5 }, 0 },
                           HitCase { { 60, 60 }, 7 },
                           HitCase { { 60, 70 }, 6 },
                           HitCase { { 70, 70 }, 6 } })
        EXPECT_EQ (findGuideTargetAt (targets, c.point), c.id) << c.point.toString();

    // An empty list hits nothing and returns 0.
    EXPECT_EQ (findGuideTargetAt ({}, { 1, 1 }), 0);
}

TEST (GuideTargetHit, FindBoundsById)
{
    // Id 17 appears twice; the first rectangle in list order is returned.
    const std::vector<GuideTarget> targets { { 17, R (1, 2, 3, 4) }, { 18, R (5, 6, 7, 8) }, { 17, R (9, 9, 9, 9) } };
    EXPECT_EQ (findGuideTargetBounds (17, targets), std::optional<R> (R (1, 2, 3, 4)));
    EXPECT_EQ (findGuideTargetBounds (18, targets), std::optional<R> (R (5, 6, 7, 8)));
    EXPECT_FALSE (findGuideTargetBounds (3, targets).has_value());
}

TEST (GuidePanelFade, StartsAfterThirtyFivePercentOpacity)
{
    // Opacity up to 0.35 gives no fade. Above that, fade rises linearly to 1 at full opacity, so
    // 0.675 is halfway, and values above 1 stay at 1.
    EXPECT_FLOAT_EQ (guidePanelFade (0.0f), 0.0f);
    EXPECT_FLOAT_EQ (guidePanelFade (0.35f), 0.0f);
    EXPECT_NEAR (guidePanelFade (0.675f), 0.5f, 1e-6);
    EXPECT_FLOAT_EQ (guidePanelFade (1.0f), 1.0f);
    EXPECT_FLOAT_EQ (guidePanelFade (2.0f), 1.0f);
}
} // namespace
} // namespace vellumar
