#include "ui/calculator/MainLayout.h"

#include "ui/LayoutBudget.h"

#include <algorithm>

namespace vellumar
{
namespace
{
void placeCalculatorTargets (MainLayout& l)
{
    auto& t = l.calculatorGuideTargets;
    const auto hh = l.headerHeight;
    const auto listW = l.listWidth;

    t[0] = layoutBox (listW + 24, hh + 10, l.width - 28 - listW - 20, l.inputModeRowHeight + 8);
    t[1] = layoutBox (listW + 24, l.timeInputsTop + 15, l.panelWidth + 8, l.timeInputsHeight - 2);
    t[2] = layoutBox (listW + 24, l.calculationModeTop + 15, l.panelWidth + 8, l.calculationModeHeight - 2);
    t[3] = layoutBox (listW + 24, l.musicalParametersTop + 15, l.panelWidth + 8, l.musicalParametersHeight - 2);
    t[4] = layoutBox (listW + 24, l.resultsTop + 16, l.panelWidth + 8, l.resultsHeight - 4);

    // The segment list's own parts, from the bottom of the list upwards: the
    // timeline total, two rows of two buttons and the drag button row.
    const auto segTop = l.segmentList.getY();
    const auto listBody = std::max (0, l.segmentList.getHeight() - 28);
    const auto lower = std::min (listBody, 170);
    const auto v = segTop + listBody - lower;

    LayoutBudget rows { lower };
    const auto total = rows.take (56);
    const auto row1Top = v + total + rows.take (8);
    const auto h1 = rows.take (28);
    const auto row2Top = row1Top + h1 + rows.take (7);
    const auto h2 = rows.take (28);
    const auto dragTop = row2Top + h2 + rows.take (8);
    const auto dragHeight = rows.left;

    const auto leftWidth = std::min (listW - 32, (listW - 40) / 2);
    const auto gapWidth = std::min (listW - 32 - leftWidth, 8);
    const auto rightWidth = listW - 32 - leftWidth - gapWidth;

    const auto titleTop = v + 14 < segTop + 4 ? v + 10 : segTop;
    t[5] = layoutBox (16, titleTop, listW - 4, listBody - lower + 18);
    t[6] = layoutBox (26, v + 10, listW - 24, total + 8);
    t[7] = layoutBox (26, row1Top + 10, leftWidth + 8, h1 + 8);
    t[8] = layoutBox (26 + leftWidth + gapWidth, row1Top + 10, rightWidth + 8, h1 + 8);
    t[9] = layoutBox (26, row2Top + 10, leftWidth + 8, h2 + 8);
    t[10] = layoutBox (26 + leftWidth + gapWidth, row2Top + 10, rightWidth + 8, h2 + 8);
    t[11] = layoutBox (26, dragTop + 10, listW - 24, std::min (dragHeight, 30) + 8);

    t[12] = l.clearAllButton.expanded (4);
    t[13] = l.copyResultButton.expanded (4);
    t[14] = l.exportCsvButton.expanded (4);
    t[15] = l.musicalModeButton.expanded (4);
}
} // namespace

MainLayout computeMainLayout (int width, int height)
{
    const LayoutMetrics metrics;
    MainLayout l;
    l.width = width;
    l.height = height;

    const auto W = width;
    const auto H = height;
    const auto hh = std::min (H, metrics.headerHeight);

    l.headerHeight = hh;
    l.headerInner = std::max (0, hh - 40);
    l.centreX = std::max (0, W - 56) / 2;
    l.listWidth = std::min (std::max (0, W - 28), 250);
    l.panelX = l.listWidth + 28;
    l.panelWidth = std::max (0, W - 28 - l.listWidth - 28);

    const auto avail = std::max (0, H - hh - 28);
    LayoutBudget rows { avail };
    l.inputModeRowHeight = rows.take (metrics.inputModeRowHeight);
    l.timeInputsTop = hh + l.inputModeRowHeight + rows.take (metrics.gap);
    l.timeInputsHeight = rows.take (metrics.timeInputsHeight);
    l.calculationModeTop = l.timeInputsTop + l.timeInputsHeight;
    l.calculationModeHeight = rows.take (metrics.calculationModeHeight);
    l.musicalParametersTop = l.calculationModeTop + l.calculationModeHeight;
    l.musicalParametersHeight = rows.take (metrics.musicalParametersHeight);
    l.resultsTop = l.musicalParametersTop + l.musicalParametersHeight;
    l.bottomBarHeight = rows.take (metrics.bottomBarHeight);
    l.resultsHeight = rows.left;
    l.bottomBarTop = l.resultsTop + l.resultsHeight;

    const auto buttonY = l.headerInner / 2 + metrics.headerButtonOffset;
    l.calculatorModeButton = { 64, buttonY, 96, 30 };
    l.projectModeButton = { 162, buttonY, 96, 30 };
    l.guideButton = { 314, buttonY, 78, 30 };

    const bool narrow = W < 57;
    l.guideCaption = { W - (narrow ? 456 : 512), buttonY, 44, 30 };
    l.guideModeTabButton = { W - (narrow ? 404 : 460), buttonY, 96, 30 };
    l.guideWorkflowsTabButton = { W - (narrow ? 304 : 360), buttonY, 104, 30 };

    l.projectScreen = { 28, hh, std::max (0, W - 56), std::max (0, H - hh - 12) };

    const auto r6 = l.bottomBarHeight;
    const auto listBottom = r6 >= 15 ? l.bottomBarTop + r6 + 7 : l.bottomBarTop + 21;
    const auto listTop = std::min (listBottom, hh + 4);
    l.segmentList = { 14, listTop, l.listWidth, listBottom - listTop };

    const auto barSpace = r6 >= 15 ? std::max (0, r6 - 14) : 0;
    const auto barHeight = std::min (barSpace, 34);
    const auto barY = l.bottomBarTop + (barSpace - barHeight) / 2 + 21;
    const auto group = std::min (l.panelWidth, 386);
    LayoutBudget bar { group };
    l.clearAllButton = { l.panelX, barY, bar.take (118), barHeight };
    const auto copyX = l.clearAllButton.getRight() + bar.take (16);
    l.copyResultButton = { copyX, barY, bar.take (118), barHeight };
    const auto exportX = l.copyResultButton.getRight() + bar.take (16);
    l.exportCsvButton = { exportX, barY, bar.take (118), barHeight };
    const auto musicalWidth = std::min (l.panelWidth - group, 144);
    l.musicalModeButton = { l.panelX + l.panelWidth - musicalWidth, barY, musicalWidth, barHeight };

    l.saveToast = { (W - 128) / 2, (H - 46) / 2, 128, 46 };

    placeCalculatorTargets (l);
    return l;
}

juce::Rectangle<int> toOverlayBounds (int originX, int originY, int overlayTop, juce::Rectangle<int> bounds)
{
    return bounds.translated (originX, originY - overlayTop);
}
} // namespace vellumar
