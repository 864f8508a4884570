#include "ui/calculator/MainLayout.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

TEST (MainLayout, WorkedValuesForA1400By900Window)
{
    const auto l = computeMainLayout (1400, 900);

    EXPECT_EQ (l.calculatorModeButton, R (64, 43, 96, 30));
    EXPECT_EQ (l.projectModeButton, R (162, 43, 96, 30));
    EXPECT_EQ (l.guideButton, R (314, 43, 78, 30));
    EXPECT_EQ (l.guideCaption, R (888, 43, 44, 30));
    EXPECT_EQ (l.guideModeTabButton, R (940, 43, 96, 30));
    EXPECT_EQ (l.guideWorkflowsTabButton, R (1040, 43, 104, 30));
    EXPECT_EQ (l.projectScreen, R (28, 116, 1344, 772));
    EXPECT_EQ (l.segmentList, R (14, 120, 250, 759));
    EXPECT_EQ (l.clearAllButton, R (278, 842, 118, 34));
    EXPECT_EQ (l.copyResultButton, R (412, 842, 118, 34));
    EXPECT_EQ (l.exportCsvButton, R (546, 842, 118, 34));
    EXPECT_EQ (l.musicalModeButton, R (1228, 842, 144, 34));
    EXPECT_EQ (l.saveToast, R (636, 427, 128, 46));

    const std::array<R, 16> targets { R (274, 126, 1102, 38), R (274, 165, 1102, 84), R (274, 251, 1102, 78),
                                      R (274, 331, 1102, 84), R (274, 418, 1102, 412), R (16, 120, 246, 579),
                                      R (26, 691, 226, 64),   R (26, 755, 113, 36),    R (139, 755, 113, 36),
                                      R (26, 790, 113, 36),   R (139, 790, 113, 36),   R (26, 826, 226, 38),
                                      R (274, 838, 126, 42),  R (408, 838, 126, 42),   R (542, 838, 126, 42),
                                      R (1224, 838, 152, 42) };
    for (size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ (l.calculatorGuideTargets[i], targets[i]) << "target " << i + 1;
}

TEST (MainLayout, ExtraHeightGoesToTheResultsAndExtraWidthToThePanel)
{
    const auto small = computeMainLayout (1100, 680);
    const auto tall = computeMainLayout (1100, 1400);
    const auto wide = computeMainLayout (1800, 680);

    for (const auto& l : { small, tall, wide })
    {
        EXPECT_EQ (l.inputModeRowHeight, 30);
        EXPECT_EQ (l.timeInputsHeight, 86);
        EXPECT_EQ (l.calculationModeHeight, 80);
        EXPECT_EQ (l.musicalParametersHeight, 86);
        EXPECT_EQ (l.bottomBarHeight, 54);
        EXPECT_LE (l.clearAllButton.getWidth(), 118);
        EXPECT_EQ (l.musicalModeButton.getRight(), l.panelX + l.panelWidth);
    }

    EXPECT_EQ (tall.resultsHeight - small.resultsHeight, 720);
    EXPECT_EQ (wide.panelWidth - small.panelWidth, 700);
    EXPECT_EQ (wide.clearAllButton, small.clearAllButton);
    EXPECT_EQ (wide.musicalModeButton.getWidth(), 144);
}

TEST (MainLayout, NoRoomBelowTheHeaderEmptiesEveryRow)
{
    for (const auto height : { 116, 144, 60 })
    {
        const auto l = computeMainLayout (1280, height);
        const auto hh = std::min (height, 116);
        EXPECT_EQ (l.segmentList, R (14, hh + 4, 250, 17)) << height;
        EXPECT_EQ (l.resultsHeight + l.bottomBarHeight + l.timeInputsHeight, 0) << height;

        for (size_t i = 0; i < l.calculatorGuideTargets.size(); ++i)
        {
            EXPECT_GE (l.calculatorGuideTargets[i].getWidth(), 0) << "target " << i + 1;
            EXPECT_GE (l.calculatorGuideTargets[i].getHeight(), 0) << "target " << i + 1;
        }

        // The bottom bar's buttons have no height left, so their targets are
        // only their 4 px margins.
        EXPECT_EQ (l.calculatorGuideTargets[12].getHeight(), 8) << height;
    }
}

TEST (MainLayout, TinyWindowsNeverGiveNegativeSizes)
{
    for (const auto size : { 0, 1, 20, 56, 57, 100 })
    {
        const auto l = computeMainLayout (size, size);
        for (const auto& r : l.calculatorGuideTargets)
        {
            EXPECT_GE (r.getWidth(), 0) << size;
            EXPECT_GE (r.getHeight(), 0) << size;
        }
        EXPECT_GE (l.segmentList.getHeight(), 0) << size;
        EXPECT_GE (l.projectScreen.getWidth(), 0) << size;
    }
}

TEST (MainLayout, OverlayBoundsShiftByTheOriginAndUpByTheOverlayTop)
{
    EXPECT_EQ (toOverlayBounds (28, 116, 100, R (10, 20, 30, 40)), R (38, 36, 30, 40));
    EXPECT_EQ (toOverlayBounds (0, 0, 100, R (274, 126, 1102, 38)), R (274, 26, 1102, 38));
}
} // namespace
} // namespace vellumar
