/*
 * Computes every child rectangle of the main window from its size in one pass. computeMainLayout
 * first splits the height below the header into fixed rows with a LayoutBudget, so when the height
 * runs short the later rows get only what is left. It stores the tops, heights and column widths
 * in the MainLayout. The helpers in the anonymous namespace then read those stored values, so they
 * must run after the split, and placeCalculatorTargets must run last because it copies the segment
 * list and bottom-bar rectangles.
 */
#include "ui/calculator/MainLayout.h"

#include "ui/LayoutBudget.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
// Caption and field heights of a panel section: the caption takes up to 18 px
// and the field up to 38 px of what is left below the section's 22 px top.
struct SectionRows
{
    int captionHeight = 0;
    int fieldHeight = 0;
    int below = 0; // what is left under the field

    // For an 86 px section: 64 px below the top, caption 18, field 38, 8 left below; a 50 px
    // section leaves 28, so caption 18, field 10 and nothing below.
    explicit SectionRows (int sectionHeight)
    {
        // The clamp keeps the budget at zero rather than negative for a section shorter than its
        // 22 px top.
        LayoutBudget rows { std::max (0, sectionHeight - 22) };
        captionHeight = rows.take (18);
        fieldHeight = rows.take (38);
        below = rows.left;
    }
};

// Reads width, centreX and headerInner, so computeMainLayout must set those before calling it.
void placeHeader (MainLayout& l, const HeaderMeasures& header)
{
    const auto W = l.width;
    const auto cx = l.centreX;
    const auto tw = header.titleWidth;

    // The logo starts 67 px left of centreX, so its middle lies at centreX + 28; the title below
    // is centred about 6 px left of that.
    l.headerLogo = { cx - 67, 26, 190, headerLogoHeight (header.logoImageWidth, header.logoImageHeight) };
    l.titleLabel = { cx + 28 - (tw + 12) / 2, l.headerLogo.getBottom() + 4, tw, 28 };

    // The MIDI block: 150 to 210 px wide, centred in the room right of the
    // title, but clear of the target duration while there is room.
    const auto half = (tw + 12) / 2;
    // Room between the title's right half and the target duration's left edge (W - 238), less 72
    // px; with W 1000, cx 472 and tw 200 (half 106) it is 112, so mw becomes 150.
    const auto room = (W - 238) - cx - half - 72;
    const auto mw = room < 150 ? 150 : std::min (room, 210);
    const auto centre = ((W < 57 ? -154 : W - 210) + cx + half - mw) / 2;
    const auto left = cx + half + 50;
    // The centre is used only when it is not left of the title plus 50 px, and then it is capped
    // so the block ends 18 px before the target duration, though never left of that minimum. W
    // 1000: centre 609, left 628, so mx 628; W 1400: mw 210, centre 879, left 828, cap 934, so mx
    // 879.
    const auto mx = centre >= left ? std::min (centre, std::max (left, (W - 238) - mw - 18)) : left;
    // The block hangs off the middle of the header's inner height: caption 9 px above it, combo
    // and Learn button 3 px below, status 28 px below.
    const auto m = l.headerInner / 2;
    // A third of the block, clamped to 46 to 58 px and never wider than the block; mw 150 gives
    // 50.
    const auto lw = std::min (mw, std::min (58, std::max (46, mw / 3)));

    l.midiInCaption = { mx, m - 9, mw, 12 };
    l.midiLearnButton = { mx + mw - lw, m + 3, lw, 22 };
    // The combo fills the rest with a 5 px gap before the Learn button; the min keeps its width
    // from going negative when the block is all button.
    l.midiInputCombo = { mx, m + 3, (mw - lw) - std::min (mw - lw, 5), 22 };
    l.midiTapStatusLabel = { mx, m + 28, mw, 21 };
}

// Places the row left to right with a running x; every control and gap takes from one width
// budget, so on a narrow window the rightmost items shrink first, down to zero width.
void placeInputModeRow (MainLayout& l)
{
    const auto y = l.headerHeight + 15;
    const auto h = std::max (0, l.inputModeRowHeight - 2);
    auto x = l.listWidth + 36;
    LayoutBudget row { std::max (0, l.width - 28 - l.listWidth - 44) };

    // Builds the next rectangle at x with as much of its wanted width as the budget still has,
    // then moves x to its right edge.
    const auto next = [&] (int wanted) {
        const juce::Rectangle<int> r { x, y, row.take (wanted), h };
        x = r.getRight();
        return r;
    };
    // Gaps are drawn from the same budget, so they shrink too once the row runs out of width.
    const auto gap = [&] (int wanted) { x += row.take (wanted); };

    l.stepLabels[0] = next (22);
    l.inputModeCaption = next (110);
    l.timecodeModeButton = next (100);
    gap (8);
    l.durationModeButton = next (100);
    gap (8);
    l.tapTempoModeButton = next (100);
    gap (12);
    l.tapStatusLabel = next (170);
    l.tapSourcesLabel = next (150);

    // Placed after the row because it reads the Tap Tempo button's right edge; it sits 24 px in
    // from there and above the row, at the header's bottom.
    l.inputModeInfoButton = { l.tapTempoModeButton.getRight() - 24, l.headerHeight - 5, 16, 16 };
}

void placeTimeInputs (MainLayout& l)
{
    const SectionRows rows (l.timeInputsHeight);
    const auto top = l.timeInputsTop;
    const auto inner = std::max (0, l.panelWidth - 18);
    // The step number is up to 22 px wide; the columns share the rest.
    const auto s = std::min (inner, 22);
    const auto a = std::max (0, l.timeInputsHeight - 22);

    l.stepLabels[1] = { l.listWidth + 37, top + 43, s, std::max (0, a - 18) };

    LayoutBudget width { inner - s };
    auto x = l.listWidth + 37 + s + width.take (4);
    // The 42 px are the three 14 px gaps; the fourth column takes whatever is left, so rounding
    // leftovers go to fps. With 575 px left: 533 / 4 = 133, columns 133, 133, 133 and 134.
    const auto columnWidth = (width.left - 42) / 4;

    juce::Rectangle<int>* captions[] = { &l.startTimecodeCaption, &l.endTimecodeCaption, &l.durationCaption, &l.fpsCaption };
    juce::Rectangle<int>* fields[] = { &l.startTimecodeEditor, &l.endTimecodeEditor, &l.durationEditor, &l.fpsCombo };

    for (int i = 0; i < 4; ++i)
    {
        // Each of the first three takes one column width; if the budget runs short, later columns
        // get less, down to zero.
        const auto w = i < 3 ? width.take (columnWidth) : width.take (width.left);
        *captions[i] = { x, top + 25, w, rows.captionHeight };
        *fields[i] = { x, top + 25 + rows.captionHeight, w, rows.fieldHeight };
        x += w + (i < 3 ? width.take (14) : 0);
    }
}

// Tempo and bars arrows: two small buttons stacked inside the field's right end.
void placeArrows (juce::Rectangle<int> field, int contentWidth, juce::Rectangle<int>& up, juce::Rectangle<int>& down)
{
    // The arrows share a slot up to 20 px at the field's right end, inset 2 px on each side.
    const auto slot = std::min (contentWidth, 20);
    const auto g = std::max (0, field.getHeight() - 8);
    // The field height less 4 px top and bottom is split with the odd pixel going to the down
    // arrow: height 38 gives 15 and 15, height 37 gives 14 and 15.
    const auto u = g / 2;
    const auto x = field.getRight() - slot + 2;
    const auto w = std::max (0, slot - 4);
    up = layoutBox (x, field.getY() + 4, w, u);
    down = layoutBox (x, field.getY() + 4 + u, w, g - u);
}

void placeMusicalParameters (MainLayout& l)
{
    const SectionRows rows (l.musicalParametersHeight);
    const auto captionY = l.musicalParametersTop + 25;
    const auto fieldY = captionY + rows.captionHeight;
    const auto capH = rows.captionHeight;
    const auto fieldH = rows.fieldHeight;

    const auto indent = std::min (l.panelWidth, 26);
    LayoutBudget width { l.panelWidth - indent };
    // The same four-column split as the time inputs, over the panel width less an indent of up to
    // 26 px.
    const auto columnWidth = (width.left - 42) / 4;
    auto x = l.listWidth + indent;

    int columnX[4] {};
    int columnW[4] {};
    int contentWidth[4] {};
    for (int i = 0; i < 4; ++i)
    {
        const auto w = i < 3 ? width.take (columnWidth) : width.take (width.left);
        // Content starts 40 px into each column and is the column width less 24.
        columnX[i] = x + 40;
        columnW[i] = w;
        contentWidth[i] = std::max (0, w - 24);
        x += w + (i < 3 ? width.take (14) : 0);
    }

    // Time signature: numerator, then the denominator 16 px to its right.
    {
        const auto cx = columnX[0];
        const auto cw = contentWidth[0];
        // The numerator takes half the column past its 40 px offset, never more than the content
        // width; the denominator then fills from 16 px past it to the content's right end.
        const auto numeratorWidth = std::min (cw, (columnW[0] - 40) / 2);
        l.timeSignatureCaption = { cx, captionY, cw, capH };
        l.meterNumeratorEditor = layoutBox (cx, fieldY, numeratorWidth, fieldH);
        const auto denominatorX = l.meterNumeratorEditor.getRight() + 16;
        l.meterDenominatorCombo = layoutBox (denominatorX, fieldY, cx + cw - denominatorX, fieldH);
    }

    // Tempo: the info button at the caption's right end, arrows in the field.
    {
        const auto cx = columnX[1];
        const auto cw = contentWidth[1];
        // Up to 18 px of the caption's right end go to the info button, and the caption shrinks by
        // the same amount.
        const auto b = std::min (cw, 18);
        l.tempoCaption = { cx, captionY, cw - b, capH };
        l.tempoInfoButton = { cx + cw - b + 1, captionY - 1, std::max (0, b - 2), std::max (0, capH - 2) };
        l.tempoEditor = { cx, fieldY, cw, fieldH };
        placeArrows (l.tempoEditor, cw, l.tempoUpButton, l.tempoDownButton);
    }

    // Bars, and the transition controls laid over the same column.
    {
        const auto cx = columnX[2];
        const auto cw = contentWidth[2];
        l.barsCaption = { cx, captionY, cw, capH };
        l.barsEditor = { cx, fieldY, cw, fieldH };
        placeArrows (l.barsEditor, cw, l.barsUpButton, l.barsDownButton);

        // The transition controls reuse the bars column: the same caption, a value label up to 52
        // px, the slider from 8 px past it to the content's end, and the reverse button below the
        // field in up to 20 px of what is left under it.
        l.transitionCaption = l.barsCaption;
        l.transitionValueLabel = { cx, fieldY, std::min (cw, 52), fieldH };
        const auto sliderX = l.transitionValueLabel.getRight() + 8;
        l.transitionSlider = layoutBox (sliderX, fieldY, cx + cw - sliderX, fieldH);
        l.transitionReverseButton = { cx, fieldY + fieldH, cw, std::min (rows.below, 20) };
    }

    // Tolerance: the info button at the caption's right end, the hint under the slider.
    {
        const auto cx = columnX[3];
        const auto cw = contentWidth[3];
        const auto b = std::min (cw, 18);
        l.toleranceCaption = { cx, captionY, cw - b, capH };
        l.toleranceInfoButton = { cx + cw - b + 1, captionY + 1, std::max (0, b - 2), std::max (0, capH - 2) };
        l.toleranceSlider = { cx, fieldY, cw, fieldH };
        // The hint takes up to 16 px of the space under the field.
        l.toleranceHintLabel = { cx, fieldY + fieldH, cw, std::min (rows.below, 16) };
    }
}

// Reads segmentList and the bottom-bar buttons, so it must run after computeMainLayout has placed
// them; t[0] to t[4] frame the panel's five sections.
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
    // The bottom 170 px of the list body (less 28 px) hold the list's lower controls; a 500 px
    // list gives a body of 472, lower 170, and v at segTop + 302.
    const auto listBody = std::max (0, l.segmentList.getHeight() - 28);
    const auto lower = std::min (listBody, 170);
    const auto v = segTop + listBody - lower;

    // 56 + 8 + 28 + 7 + 28 + 8 = 135 px are taken in order, so a full 170 px block leaves 35 for
    // the drag row, which t[11] caps at 30.
    LayoutBudget rows { lower };
    const auto total = rows.take (56);
    const auto row1Top = v + total + rows.take (8);
    const auto h1 = rows.take (28);
    const auto row2Top = row1Top + h1 + rows.take (7);
    const auto h2 = rows.take (28);
    const auto dragTop = row2Top + h2 + rows.take (8);
    const auto dragHeight = rows.left;

    // Two buttons across listW - 32 with an 8 px gap: listW 250 gives 105, 8 and 105.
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

    // The bottom-bar buttons are framed by their own rectangles grown by 4 px on every side.
    t[12] = l.clearAllButton.expanded (4);
    t[13] = l.copyResultButton.expanded (4);
    t[14] = l.exportCsvButton.expanded (4);
    t[15] = l.musicalModeButton.expanded (4);
}
} // namespace

int headerLogoHeight (int imageWidth, int imageHeight)
{
    // The guard avoids dividing by zero when the image could not be decoded.
    if (imageWidth <= 0 || imageHeight <= 0)
        return 12;

    // A 380 x 100 image gives round(190 * 100 / 380) = 50; the max keeps a very wide image at
    // least 1 px tall.
    return std::max (1, (int) std::lround (190.0 * imageHeight / imageWidth));
}

MainLayout computeMainLayout (int width, int height, HeaderMeasures header)
{
    const LayoutMetrics metrics;
    MainLayout l;
    l.width = width;
    l.height = height;

    const auto W = width;
    const auto H = height;
    // The header never exceeds the window height, so every later row sees at most zero space on a
    // very short window.
    const auto hh = std::min (H, metrics.headerHeight);

    l.headerHeight = hh;
    l.headerInner = std::max (0, hh - 40);
    l.centreX = std::max (0, W - 56) / 2;
    // The list column is up to 250 px and never wider than the window less its 28 px margin; the
    // panel takes the rest after two 28 px margins.
    l.listWidth = std::min (std::max (0, W - 28), 250);
    l.panelX = l.listWidth + 28;
    l.panelWidth = std::max (0, W - 28 - l.listWidth - 28);

    const auto avail = std::max (0, H - hh - 28);
    // Rows take their fixed heights in order and results get what is left. H 700: 556 available,
    // 30 + 4 + 86 + 80 + 86 + 54 = 340, results 216. H 400: 256 available gives 30, 4, 86, 80,
    // then musical parameters only 56, and bottom bar and results 0.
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

    // Needs centreX and headerInner from above.
    placeHeader (l, header);

    const auto buttonY = l.headerInner / 2 + metrics.headerButtonOffset;
    l.calculatorModeButton = { 64, buttonY, 96, 30 };
    l.projectModeButton = { 162, buttonY, 96, 30 };
    l.guideButton = { 314, buttonY, 78, 30 };

    const bool narrow = W < 57;
    l.guideCaption = { W - (narrow ? 456 : 512), buttonY, 44, 30 };
    l.guideModeTabButton = { W - (narrow ? 404 : 460), buttonY, 96, 30 };
    l.guideWorkflowsTabButton = { W - (narrow ? 304 : 360), buttonY, 104, 30 };

    const auto durationX = W - (narrow ? 182 : 238);
    // Centres a 54 px block in the header less 44 px: hh 116 gives 9, so the caption is at 31 and
    // the label at 51.
    const auto durationTop = std::max (0, (std::max (0, hh - 44) - 54) / 2);
    l.targetDurationCaption = { durationX, durationTop + 22, 210, 16 };
    l.targetDurationLabel = { durationX, durationTop + 42, 210, 34 };

    l.projectScreen = { 28, hh, std::max (0, W - 56), std::max (0, H - hh - 12) };

    // These read the row tops and heights set above.
    placeInputModeRow (l);
    placeTimeInputs (l);

    const auto n = std::max (0, l.panelWidth - 20);
    const auto s = std::min (std::max (0, l.panelWidth - 18), 22);
    l.stepLabels[2] = { l.listWidth + 38, l.calculationModeTop + 25, std::min (n, 22), std::max (0, l.calculationModeHeight - 22) };
    l.stepLabels[3] = { l.listWidth + 37, l.musicalParametersTop + 25, s, std::max (0, l.musicalParametersHeight - 22) };
    l.stepLabels[4] = { l.listWidth + 38, l.resultsTop + 30, std::min (n, 22), std::max (0, l.resultsHeight - 32) };

    placeMusicalParameters (l);

    const auto k = std::min (n, 26);
    l.modeSelector = layoutBox (l.listWidth + 38 + k, l.calculationModeTop + 25, n - k, l.calculationModeHeight - 22);
    l.resultViewport = layoutBox (l.panelX, l.resultsTop + 20, l.panelWidth, l.resultsHeight - 12);

    const auto r6 = l.bottomBarHeight;
    // The list runs from just under the header down past the bottom bar's top, 7 px past the bar's
    // bottom when the bar is at least 15 px tall, else 21 px under its top.
    const auto listBottom = r6 >= 15 ? l.bottomBarTop + r6 + 7 : l.bottomBarTop + 21;
    // The min keeps the list's height from going negative when listBottom lies above hh + 4.
    const auto listTop = std::min (listBottom, hh + 4);
    l.segmentList = { 14, listTop, l.listWidth, listBottom - listTop };

    const auto barSpace = r6 >= 15 ? std::max (0, r6 - 14) : 0;
    const auto barHeight = std::min (barSpace, 34);
    // The buttons are centred in the bar less 14 px, at most 34 px tall and shifted down 21 px; a
    // 54 px bar gives space 40, height 34, barY = bottomBarTop + 24.
    const auto barY = l.bottomBarTop + (barSpace - barHeight) / 2 + 21;
    // 386 px is three 118 px buttons and two 16 px gaps; on a narrower panel the budget shrinks
    // the later buttons first.
    const auto group = std::min (l.panelWidth, 386);
    LayoutBudget bar { group };
    l.clearAllButton = { l.panelX, barY, bar.take (118), barHeight };
    const auto copyX = l.clearAllButton.getRight() + bar.take (16);
    l.copyResultButton = { copyX, barY, bar.take (118), barHeight };
    const auto exportX = l.copyResultButton.getRight() + bar.take (16);
    l.exportCsvButton = { exportX, barY, bar.take (118), barHeight };
    // The musical mode button is right-aligned in whatever the panel has past the group, up to 144
    // px.
    const auto musicalWidth = std::min (l.panelWidth - group, 144);
    l.musicalModeButton = { l.panelX + l.panelWidth - musicalWidth, barY, musicalWidth, barHeight };

    l.saveToast = { (W - 128) / 2, (H - 46) / 2, 128, 46 };

    // Last, since it copies the segment list and bottom-bar buttons placed above.
    placeCalculatorTargets (l);
    return l;
}

juce::Rectangle<int> toOverlayBounds (int originX, int originY, int overlayTop, juce::Rectangle<int> bounds)
{
    // Origin (10, 200) with the overlay top at 150 shifts the rectangle by (10, 50).
    return bounds.translated (originX, originY - overlayTop);
}
} // namespace vellumar
