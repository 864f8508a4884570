/*
 * Checks computeMainLayout, which turns a window width and height into a rectangle for every
 * control, and toOverlayBounds, which shifts a rectangle into an overlay's coordinates. Worked
 * values pin the whole layout of a 1400 x 900 window. The other tests check how it behaves as the
 * window changes: which parts grow with extra height or width, and what happens when the window
 * leaves no room below the header or is tiny. No test needs a component, so each runs on plain
 * values.
 */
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
    // 28 px margins on each side give 1400 - 2 * 28 = 1344 px of width, and the screen starts
    // below the 116 px header; 116 + 772 = 888 leaves 12 px at the bottom.
    EXPECT_EQ (l.projectScreen, R (28, 116, 1344, 772));
    // Starts 4 px below the 116 px header and ends at 120 + 759 = 879.
    EXPECT_EQ (l.segmentList, R (14, 120, 250, 759));
    // The three left buttons are 118 px wide and start 134 px apart (278, 412, 546).
    EXPECT_EQ (l.clearAllButton, R (278, 842, 118, 34));
    EXPECT_EQ (l.copyResultButton, R (412, 842, 118, 34));
    EXPECT_EQ (l.exportCsvButton, R (546, 842, 118, 34));
    // Right-aligned: 1228 + 144 = 1372, the panel's right edge at 1400 - 28.
    EXPECT_EQ (l.musicalModeButton, R (1228, 842, 144, 34));
    // Centred on the window: 636 + 128 / 2 = 700 and 427 + 46 / 2 = 450.
    EXPECT_EQ (l.saveToast, R (636, 427, 128, 46));

    // Order matters, since target i is compared by index. The last four are the bottom buttons
    // grown by 4 px on every side, for example clearAllButton (278, 842, 118, 34) becomes (274,
    // 838, 126, 42).
    const std::array<R, 16> targets { R (274, 126, 1102, 38), R (274, 165, 1102, 84), R (274, 251, 1102, 78),
                                      R (274, 331, 1102, 84), R (274, 418, 1102, 412), R (16, 120, 246, 579),
                                      R (26, 691, 226, 64),   R (26, 755, 113, 36),    R (139, 755, 113, 36),
                                      R (26, 790, 113, 36),   R (139, 790, 113, 36),   R (26, 826, 226, 38),
                                      R (274, 838, 126, 42),  R (408, 838, 126, 42),   R (542, 838, 126, 42),
                                      R (1224, 838, 152, 42) };
    // Failures count the targets from 1.
    for (size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ (l.calculatorGuideTargets[i], targets[i]) << "target " << i + 1;
}

TEST (MainLayout, WorkedValuesOfTheCalculatorPanelInA1400By900Window)
{
    const auto l = computeMainLayout (1400, 900);

    // Ends at 1162 + 210 = 1372, the same right edge as the panel.
    EXPECT_EQ (l.targetDurationCaption, R (1162, 31, 210, 16));
    EXPECT_EQ (l.targetDurationLabel, R (1162, 51, 210, 34));

    // Section 1 at y 131, 28 px high.
    EXPECT_EQ (l.stepLabels[0], R (286, 131, 22, 28));
    EXPECT_EQ (l.inputModeCaption, R (308, 131, 110, 28));
    EXPECT_EQ (l.timecodeModeButton, R (418, 131, 100, 28));
    EXPECT_EQ (l.durationModeButton, R (526, 131, 100, 28));
    EXPECT_EQ (l.tapTempoModeButton, R (634, 131, 100, 28));
    EXPECT_EQ (l.tapStatusLabel, R (746, 131, 170, 28));
    EXPECT_EQ (l.tapSourcesLabel, R (916, 131, 150, 28));
    EXPECT_EQ (l.inputModeInfoButton, R (710, 111, 16, 16));

    // Section 2: four 252 px columns, captions at 175, fields at 193.
    EXPECT_EQ (l.stepLabels[1], R (287, 193, 22, 46));
    // Pairs each caption with its field so that one loop checks all four columns.
    const std::array<std::pair<R, R>, 4> columns { { { l.startTimecodeCaption, l.startTimecodeEditor },
                                                     { l.endTimecodeCaption, l.endTimecodeEditor },
                                                     { l.durationCaption, l.durationEditor },
                                                     { l.fpsCaption, l.fpsCombo } } };
    // Each column is 252 px plus a 14 px gap, so the columns start 266 px apart: 313, 579, 845,
    // 1111.
    const int columnX[] = { 313, 579, 845, 1111 };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ (columns[i].first, R (columnX[i], 175, 252, 18)) << "column " << i + 1;
        EXPECT_EQ (columns[i].second, R (columnX[i], 193, 252, 38)) << "column " << i + 1;
    }

    EXPECT_EQ (l.stepLabels[2], R (288, 261, 22, 58));
    EXPECT_EQ (l.stepLabels[3], R (287, 341, 22, 64));
    EXPECT_EQ (l.stepLabels[4], R (288, 432, 22, 384));

    // Sections 3 and 5: the mode row right of its number, the results below.
    EXPECT_EQ (l.modeSelector, R (314, 261, 1048, 58));
    // Spans 278 to 1372 and ends at 422 + 404 = 826.
    EXPECT_EQ (l.resultViewport, R (278, 422, 1094, 404));

    // Section 4.
    EXPECT_EQ (l.timeSignatureCaption, R (316, 341, 232, 18));
    EXPECT_EQ (l.meterNumeratorEditor, R (316, 359, 108, 38));
    EXPECT_EQ (l.meterDenominatorCombo, R (440, 359, 108, 38));
    EXPECT_EQ (l.tempoCaption, R (586, 341, 214, 18));
    EXPECT_EQ (l.tempoInfoButton, R (801, 340, 16, 16));
    EXPECT_EQ (l.tempoEditor, R (586, 359, 232, 38));
    // The two 15 px arrows are stacked at the editor's right side, 363 to 393, inside the editor's
    // 359 to 397.
    EXPECT_EQ (l.tempoUpButton, R (800, 363, 16, 15));
    EXPECT_EQ (l.tempoDownButton, R (800, 378, 16, 15));
    EXPECT_EQ (l.barsCaption, R (856, 341, 232, 18));
    EXPECT_EQ (l.barsEditor, R (856, 359, 232, 38));
    EXPECT_EQ (l.barsUpButton, R (1070, 363, 16, 15));
    EXPECT_EQ (l.barsDownButton, R (1070, 378, 16, 15));
    // The transition controls take the bars column: the value label and slider together span 856
    // to 1088, the same as barsEditor's 856 + 232.
    EXPECT_EQ (l.transitionCaption, l.barsCaption);
    EXPECT_EQ (l.transitionValueLabel, R (856, 359, 52, 38));
    EXPECT_EQ (l.transitionSlider, R (916, 359, 172, 38));
    // The 8 px row under the fields ends at 405, the bottom of step label 4 (341 + 64).
    EXPECT_EQ (l.transitionReverseButton, R (856, 397, 232, 8));
    EXPECT_EQ (l.toleranceCaption, R (1126, 341, 216, 18));
    EXPECT_EQ (l.toleranceInfoButton, R (1343, 342, 16, 16));
    EXPECT_EQ (l.toleranceSlider, R (1126, 359, 234, 38));
    EXPECT_EQ (l.toleranceHintLabel, R (1126, 397, 234, 8));

    // Every field lies inside the panel.
    const R panel (l.panelX, l.headerHeight, l.panelWidth, l.height - l.headerHeight);
    // These are the controls farthest right or farthest up in the panel.
    for (const auto& r : { l.fpsCombo, l.toleranceSlider, l.toleranceInfoButton, l.tapSourcesLabel })
        EXPECT_TRUE (panel.contains (r)) << r.toString();
}

TEST (MainLayout, ExtraHeightGoesToTheResultsAndExtraWidthToThePanel)
{
    // Tall adds 720 px of height to small; wide adds 700 px of width.
    const auto small = computeMainLayout (1100, 680);
    const auto tall = computeMainLayout (1100, 1400);
    const auto wide = computeMainLayout (1800, 680);

    for (const auto& l : { small, tall, wide })
    {
        // Every fixed section keeps its height at all three sizes.
        EXPECT_EQ (l.inputModeRowHeight, 30);
        EXPECT_EQ (l.timeInputsHeight, 86);
        EXPECT_EQ (l.calculationModeHeight, 80);
        EXPECT_EQ (l.musicalParametersHeight, 86);
        EXPECT_EQ (l.bottomBarHeight, 54);
        EXPECT_LE (l.clearAllButton.getWidth(), 118);
        EXPECT_EQ (l.musicalModeButton.getRight(), l.panelX + l.panelWidth);
    }

    // All 1400 - 680 = 720 extra pixels go to the results.
    EXPECT_EQ (tall.resultsHeight - small.resultsHeight, 720);
    EXPECT_EQ (wide.panelWidth - small.panelWidth, 700);
    // The left buttons don't move or grow with the panel, while the right one keeps 144 px and
    // stays on the panel's right edge.
    EXPECT_EQ (wide.clearAllButton, small.clearAllButton);
    EXPECT_EQ (wide.musicalModeButton.getWidth(), 144);
}

TEST (MainLayout, NoRoomBelowTheHeaderEmptiesEveryRow)
{
    // Heights equal to, a little above and below the 116 px header; hh clamps the header to the
    // window.
    for (const auto height : { 116, 144, 60 })
    {
        const auto l = computeMainLayout (1280, height);
        const auto hh = std::min (height, 116);
        // The list keeps 17 px at hh + 4 even when the window ends sooner.
        EXPECT_EQ (l.segmentList, R (14, hh + 4, 250, 17)) << height;
        EXPECT_EQ (l.resultsHeight + l.bottomBarHeight + l.timeInputsHeight, 0) << height;
        EXPECT_TRUE (l.modeSelector.isEmpty() && l.resultViewport.isEmpty()) << height;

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
    // Square windows from empty upward, where subtracting margins could go below zero.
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

        // Rectangles that are cut from the panel's sections, where a negative size would first
        // show.
        for (const auto& r : { l.stepLabels[1], l.stepLabels[4], l.tapSourcesLabel, l.startTimecodeEditor, l.fpsCombo,
                               l.meterNumeratorEditor, l.meterDenominatorCombo, l.tempoCaption, l.tempoInfoButton,
                               l.tempoUpButton, l.tempoDownButton, l.transitionSlider, l.toleranceCaption,
                               l.toleranceSlider, l.toleranceHintLabel })
        {
            EXPECT_GE (r.getWidth(), 0) << size << " " << r.toString();
            EXPECT_GE (r.getHeight(), 0) << size << " " << r.toString();
        }
    }
}

TEST (MainLayout, OverlayBoundsShiftByTheOriginAndUpByTheOverlayTop)
{
    // Adds the origin and subtracts the overlay top: 10 + 28 = 38 and 20 + 116 - 100 = 36.
    EXPECT_EQ (toOverlayBounds (28, 116, 100, R (10, 20, 30, 40)), R (38, 36, 30, 40));
    EXPECT_EQ (toOverlayBounds (0, 0, 100, R (274, 126, 1102, 38)), R (274, 26, 1102, 38));
}
} // namespace
} // namespace vellumar
