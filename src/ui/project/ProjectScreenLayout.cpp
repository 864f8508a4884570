/*
 * Computes the pixel rectangle of every Project screen control from nothing but the screen's width
 * and height, so resized and paint can both call it and get the same answer.
 * computeProjectScreenLayout splits the height into the timeline section and a row of four panels,
 * then hands each area to a helper that fills its part of ProjectScreenLayout. The helpers take
 * their widths and heights from a LayoutBudget, which hands out at most what is left, so once a
 * budget runs out the later parts get less, down to zero. guideTargetAround turns control bounds
 * into the areas the guide points at.
 */
#include "ui/project/ProjectScreenLayout.h"

#include "ui/LayoutBudget.h"

#include <algorithm>

namespace vellumar
{
namespace
{
// One header row holds, before FOCUS: VIEW and "+ New Shell Cue" (the
// schedule group starts 380 px in), the schedule group with both buttons
// whole, and "Working Days v" 6 px after it and 6 px before FOCUS, at least
// as wide as the framework needs to draw its caption whole (narrowed to its
// minimum horizontal scale). A narrower timeline takes two header rows.
constexpr int scheduleGroupWidth = 108 + 6 + 130 + 6 + 130 + 6 + 126 + 6 + 126;
// The narrowest "Working Days v" the one-row header allows; the layout below gives it at least
// this much before it chooses that header.
constexpr int workingDaysMinimumWidth = 68;
// With the group at 644 px this is 380 + 644 + 6 + 68 + 6 + 76 = 1180 px of content width, so the
// header stays on one row from a window width of 1196 px.
constexpr int wideHeaderMinimumWidth = 380 + scheduleGroupWidth + 6 + workingDaysMinimumWidth + 6 + 76;

// "AVG OUTPUT / DAY" needs a caption this wide on one line; a narrower
// summary gives the row of counts captions of two lines.
constexpr int averagePerDayOneLineWidth = 82;
// Used in place of the default 11 px caption when the summary's last count column is narrower than
// 82 px.
constexpr int twoLineCaptionHeight = 27;

// A caption of at most 12 px over a field of at most 25 px, in a row.
CaptionedSlot fieldInRow (int x, int y, int width, int rowHeight)
{
    // For a 37 px row this gives a 12 px caption over a 25 px field; a 20 px row gives 12 over 8,
    // and a 10 px row gives 10 over 0.
    const auto captionHeight = std::min (12, rowHeight);
    const auto fieldHeight = std::min (25, rowHeight - captionHeight);
    return { layoutBox (x, y, width, captionHeight), layoutBox (x, y + captionHeight, width, fieldHeight) };
}

// Three columns 5 px apart: the first about a third of the panel, the other
// two sharing the rest.
struct Columns
{
    int width1 = 0, gap1 = 0, width2 = 0, gap2 = 0, width3 = 0;
};

// The first column is sized from the panel width: taking 12 px of padding and the two 5 px gaps
// off leaves thirds, so a 400 px panel (388 px of content) gives 126 + 5 + 126 + 5 + 126.
Columns threeColumns (int contentWidth, int panelWidth)
{
    Columns c;
    LayoutBudget across { contentWidth };
    c.width1 = across.take ((panelWidth - 22) / 3);
    c.gap1 = across.take (5);
    c.width2 = across.take ((across.left - 5) / 2);
    c.gap2 = across.take (5);
    c.width3 = across.left;
    return c;
}

struct PanelContent
{
    int x = 0, y = 0, width = 0, height = 0;
};

PanelContent contentOf (juce::Rectangle<int> panel)
{
    // Insets the panel by 6 px on the left and right and 5 px on the top and bottom, with no size
    // below 0.
    return { panel.getX() + 6, panel.getY() + 5, std::max (0, panel.getWidth() - 12), std::max (0, panel.getHeight() - 10) };
}

// W is the whole screen width and t the section height; the controls sit 8 px in from the screen's
// left edge and 7 px down from its top.
void layoutTimelineSection (ProjectScreenLayout& l, int W, int t)
{
    const auto cw = std::max (0, W - 16);
    const auto tch = std::max (0, t - 6);

    l.wideHeader = cw >= wideHeaderMinimumWidth;
    // The header takes 39 px on one row or 70 px on two, but never more than the section holds;
    // the calendar starts 1 px below it and takes the rest.
    const auto header = std::min (l.wideHeader ? 39 : 70, tch);
    const auto gap1 = std::min (1, tch - header);
    const auto calendarTop = 7 + header + gap1;
    l.calendar = layoutBox (8, calendarTop, cw, tch - header - gap1);

    // With one row, both rows are the same row at y 7. With two, the first is 33 px and the second
    // starts 4 px lower, at y 44 and 33 px high.
    int row1H = header, row2Y = 7, row2H = header;
    if (! l.wideHeader)
    {
        row1H = std::min (33, header);
        const auto gap2 = std::min (4, header - row1H);
        row2Y = 7 + row1H + gap2;
        row2H = header - row1H - gap2;
    }

    // FOCUS at the right end of the first row.
    const auto focusW = std::min (76, cw);
    // FOCUS sits at the right end of the first row.
    const auto fx = 8 + cw - focusW;
    const auto capH = std::min (11, row1H);
    const auto comboH = std::min (26, row1H - capH);
    l.focusCaption = layoutBox (fx, 7, focusW, capH);
    l.zoomCombo = layoutBox (fx, 7 + capH, focusW, comboH);

    // Before FOCUS the row keeps an 18 px margin and up to 270 px for the VIEW slot; free is what
    // is left for the other buttons.
    LayoutBudget row { cw - focusW };
    row.take (18);
    const auto viewW = row.take (270);
    const auto free = row.left;

    // VIEW: two row-order buttons centred in their slot.
    const auto groupW = std::min (214, viewW);
    // In a full slot the group starts at 8 + (270 - 214) / 2 = 36, and its two 102 px buttons 4 px
    // apart fill 208 of its 214 px.
    const auto vx = 8 + (viewW - groupW) / 2;
    LayoutBudget view { groupW };
    const auto cueOrderW = view.take (102);
    const auto viewGap = view.take (4);
    const auto scheduleW = view.take (102);
    l.viewCaption = layoutBox (vx, 8, groupW, capH);
    l.cueOrderButton = layoutBox (vx, 8 + capH, cueOrderW, comboH);
    l.scheduleOrderButton = layoutBox (vx + cueOrderW + viewGap, 8 + capH, scheduleW, comboH);

    int x0 = 8, budget = cw, groupH = row2H;

    if (l.wideHeader)
    {
        const auto sr = l.scheduleOrderButton.getRight();
        // The button is centred between the schedule-order button's right edge and viewW + 32:
        // with a full VIEW slot that edge is 244, so it starts at 244 + (302 - 244) / 2 = 273. The
        // group then starts at 8 + 380 = 388 and gets free less 110 px.
        l.newShellCueButton = layoutBox (sr + std::max (0, (viewW + 32 - sr) / 2), 18, 86, std::min (26, header - 11));
        x0 = viewW + 118;
        budget = std::max (0, free - 110);
        groupH = header;
    }
    else
    {
        // "+ New Shell Cue" and "Working Days v" right-aligned before FOCUS.
        LayoutBudget buttons { free };
        // Each button is placed from the right end of free, "Working Days v" first, so a short row
        // narrows "+ New Shell Cue" before it.
        const auto wdW = buttons.take (126);
        l.workingDaysButton = layoutBox (8 + viewW + free - wdW, 18, wdW, row1H - 11);
        buttons.take (6);
        const auto rest = buttons.left;
        const auto nscW = std::min (86, rest);
        l.newShellCueButton = layoutBox (8 + viewW + rest - nscW, 18, nscW, row1H - 11);
    }

    // The schedule group: block, start and end over their fields, then the
    // two buttons, 6 px apart.
    LayoutBudget group { budget };
    const auto blockW = group.take (108);
    const auto startX = x0 + blockW + group.take (6);
    const auto startW = group.take (130);
    const auto endX = startX + startW + group.take (6);
    const auto endW = group.take (130);
    const auto assignX = endX + endW + group.take (6);
    const auto assignW = group.take (126);
    const auto removeX = assignX + assignW + group.take (6);
    const auto removeW = group.take (126);

    // The buttons start 11 px below the row's top, level with the fields under their 11 px
    // captions.
    const auto buttonH = groupH - 11;
    l.assignScheduleButton = layoutBox (assignX, row2Y + 11, assignW, buttonH);
    l.removeScheduleButton = layoutBox (removeX, row2Y + 11, removeW, buttonH);

    // The fields end where the calendar begins: in the two-row header they
    // move up as far as that takes.
    const auto capH2 = std::min (11, groupH);
    const auto fieldH = std::min (26, groupH - capH2);
    // The fields sit from 0 to 3 px below their captions, as near as that allows to ending on the
    // calendar's top. Two rows: fields of 22 px, calendar at 78, so y is 56. One row: fields of 26
    // px, calendar at 47, so y is 21.
    const auto fieldY = std::max (row2Y + capH2, std::min (row2Y + 3 + capH2, calendarTop - fieldH));
    auto slot = [&] (int x, int w) {
        return CaptionedSlot { layoutBox (x, fieldY - capH2, w, capH2), layoutBox (x, fieldY, w, fieldH) };
    };
    l.scheduleBlock = slot (x0, blockW);
    l.scheduleStart = slot (startX, startW);
    l.scheduleEnd = slot (endX, endW);

    // Wide: "Working Days v" centred in what the group leaves. Where that
    // leaves less than the button, it starts 6 px after "Remove Schedule" and
    // ends 6 px before FOCUS.
    if (l.wideHeader)
    {
        // Centred in what the group left. At the narrowest one-row width, 1180, that is 62 px, so
        // the centred button would start 32 px inside "Remove Schedule"; it starts at 1038 instead
        // and ends at 1106, 68 px wide.
        auto x = removeX + removeW + (group.left - 126) / 2;
        auto right = x + 126;

        if (x < removeX + removeW || right > fx)
        {
            x = std::max (x, removeX + removeW + 6);
            right = std::min (x + 126, fx - 6);
        }

        l.workingDaysButton = layoutBox (x, 18, right - x, header - 11);
    }
}

void layoutProjectInfo (ProjectScreenLayout& l, const PanelContent& c)
{
    // Rows of 37 px, 3 px apart, under a 16 px caption and a 4 px gap; rows the budget cannot
    // reach get no height.
    LayoutBudget down { c.height };
    auto y = c.y;

    const auto capS = down.take (16);
    l.projectInfoCaption = layoutBox (c.x, y, c.width, capS);
    y += capS + down.take (4);

    // Only rows after the first are preceded by the 3 px gap.
    auto nextRow = [&] (bool first) {
        if (! first)
            y += down.take (3);
        const auto rowY = y;
        const auto rowH = down.take (37);
        y += rowH;
        return std::make_pair (rowY, rowH);
    };

    auto [nameY, nameH] = nextRow (true);
    l.projectName = fieldInRow (c.x, nameY, c.width, nameH);
    auto [startY, startH] = nextRow (false);
    l.startDate = fieldInRow (c.x, startY, c.width, startH);
    auto [deadlineY, deadlineH] = nextRow (false);
    l.deadline = fieldInRow (c.x, deadlineY, c.width, deadlineH);

    auto [fpsY, fpsH] = nextRow (false);
    LayoutBudget across { c.width };
    // FPS gets half of the row but at least 58 px, and the reels field takes what is left after
    // the 5 px gap.
    const auto fpsW = across.take (std::max (58, (c.width - 5) / 2));
    const auto gap = across.take (5);
    l.fps = fieldInRow (c.x, fpsY, fpsW, fpsH);
    l.reels = fieldInRow (c.x + fpsW + gap, fpsY, across.left, fpsH);
}

void layoutCueDetails (ProjectScreenLayout& l, const PanelContent& c, int detailsW)
{
    LayoutBudget down { c.height };
    auto y = c.y;

    const auto capS = down.take (16);
    l.cueDetailsCaption = layoutBox (c.x, y, c.width, capS);
    y += capS + down.take (3);

    // Name, number and the cue's identity.
    const auto row1H = down.take (37);
    LayoutBudget across { c.width };
    // The name takes 55 % of the content width less the 5 px gap: a 400 px panel gives 388 * 11 /
    // 20 - 5 = 208. The number then takes half of the rest less a gap, and the identity label the
    // remainder.
    const auto nameW = across.take ((detailsW - 12) * 11 / 20 - 5);
    const auto gapA = across.take (5);
    const auto numberW = across.take ((across.left - 5) / 2);
    const auto gapB = across.take (5);
    l.cueName = fieldInRow (c.x, y, nameW, row1H);
    l.cueNumber = fieldInRow (c.x + nameW + gapA, y, numberW, row1H);
    l.identityLabel = layoutBox (c.x + nameW + gapA + numberW + gapB, y, across.left, row1H);
    y += row1H + down.take (3);

    // Takes the panel width, since threeColumns takes its first column from the panel's width.
    const auto columns = threeColumns (c.width, detailsW);
    const auto x2 = c.x + columns.width1 + columns.gap1;
    const auto x3 = x2 + columns.width2 + columns.gap2;

    const auto row2H = down.take (37);
    l.reel = fieldInRow (c.x, y, columns.width1, row2H);
    l.difficulty = fieldInRow (x2, y, columns.width2, row2H);
    l.status = fieldInRow (x3, y, columns.width3, row2H);
    y += row2H + down.take (3);

    const auto row3H = down.take (37);
    l.timecodeIn = fieldInRow (c.x, y, columns.width1, row3H);
    l.timecodeOut = fieldInRow (x2, y, columns.width2, row3H);
    l.duration = fieldInRow (x3, y, columns.width3, row3H);
    y += row3H + down.take (3);

    l.notesCaption = layoutBox (c.x, y, c.width, down.take (12));

    // Notes and the drag button share the bottom row of the panel.
    const auto notesH = down.take (30);
    // Notes and the drag button are pinned to the panel's bottom edge whatever height the rows
    // above took; the notes end 6 px before the 142 px drag button, as detailsW - 160 = (detailsW
    // - 12) - 142 - 6.
    const auto notesY = c.y + c.height - notesH;
    l.notesEditor = layoutBox (c.x, notesY, detailsW - 160, notesH);
    const auto dragW = std::min (142, c.width);
    l.dragToDawButton = layoutBox (c.x + c.width - dragW, notesY, dragW, notesH);

    // The badge sits on the button's top-right corner and never outside it.
    l.infoBadge = layoutBox (l.dragToDawButton.getRight() - 20, notesY + 2, 16, 16)
                      .getIntersection (l.dragToDawButton);
}

void layoutSummary (ProjectScreenLayout& l, const PanelContent& c)
{
    LayoutBudget down { c.height };
    auto y = c.y;

    const auto capS = down.take (16);
    l.projectSummaryCaption = layoutBox (c.x, y, c.width, capS);
    y += capS + down.take (4);

    const auto rowA = down.take (42);
    const auto music = layoutCaptionedRow ({ c.x, y, c.width, rowA }, 3);
    l.totalMusic = music[0];
    l.completedMusic = music[1];
    l.remainingMusic = music[2];
    y += rowA + down.take (8);

    const auto completionH = down.take (13);
    l.completionCaption = layoutBox (c.x, y, c.width, completionH);
    y += completionH;
    const auto barH = down.take (13);
    l.completionBar = layoutBox (c.x, y, c.width, barH);
    y += barH + down.take (15);

    const juce::Rectangle<int> countsRow { c.x, y, c.width, down.take (42) };
    auto cues = layoutCaptionedRow (countsRow, 4);
    // Laid out first with 11 px captions; only when the last column then falls under 82 px is the
    // row laid out again with two-line captions.
    if (cues[3].caption.getWidth() < averagePerDayOneLineWidth)
        cues = layoutCaptionedRow (countsRow, 4, twoLineCaptionHeight);

    l.totalCues = cues[0];
    l.completedCues = cues[1];
    l.remainingCues = cues[2];
    l.averagePerDay = cues[3];
}

void layoutExport (ProjectScreenLayout& l, const PanelContent& c)
{
    LayoutBudget down { c.height };
    auto y = c.y;

    const auto capS = down.take (16);
    l.exportCaption = layoutBox (c.x, y, c.width, capS);
    y += capS + down.take (5);

    const auto comboH = down.take (26);
    l.exportFormatCombo = layoutBox (c.x, y, c.width, comboH);
    y += comboH + down.take (7);

    // Two buttons, each half of the width less the 5 px gap between them, the right one taking any
    // odd pixel; the shared y moves down past the row.
    auto buttonRow = [&] (juce::Rectangle<int>& leftButton, juce::Rectangle<int>& rightButton) {
        const auto h = down.take (24);
        LayoutBudget across { c.width };
        const auto halfW = across.take ((c.width - 5) / 2);
        const auto gap = across.take (5);
        leftButton = layoutBox (c.x, y, halfW, h);
        rightButton = layoutBox (c.x + halfW + gap, y, across.left, h);
        y += h;
    };

    buttonRow (l.newProjectButton, l.openButton);
    y += down.take (5);
    buttonRow (l.saveButton, l.saveAsButton);
    y += down.take (16);

    const auto figures = layoutCaptionedRow ({ c.x, y, c.width, down.take (38) }, 2);
    l.workingDaysLeft = figures[0];
    l.summaryDeadline = figures[1];
}
} // namespace

// Each column takes an equal share of what is still left, so rounding ends up in the last one: 300
// px in 3 columns gives 100, 98 and 94 with the two 4 px gaps.
std::vector<CaptionedSlot> layoutCaptionedRow (juce::Rectangle<int> row, int count, int captionHeight)
{
    std::vector<CaptionedSlot> slots;
    if (count <= 0)
        return slots;

    // The caption is never taller than the row; the field takes the rest, which may be nothing.
    const auto captionH = std::min (captionHeight, row.getHeight());
    LayoutBudget across { row.getWidth() };
    auto x = row.getX();

    for (int i = 0; i < count; ++i)
    {
        const bool last = i == count - 1;
        const auto w = last ? across.left : across.take (across.left / (count - i));
        const auto gap = last ? 0 : across.take (4);

        slots.push_back ({ layoutBox (x, row.getY(), w, captionH),
                           layoutBox (x, row.getY() + captionH, w, row.getHeight() - captionH) });
        x += w + gap;
    }

    return slots;
}

ProjectScreenLayout computeProjectScreenLayout (int width, int height)
{
    ProjectScreenLayout l;
    const auto W = width;
    const auto H = height;

    const auto aw = std::max (0, W - 8);
    const auto ah = std::max (0, H - 8);

    // 68 % of the available height, kept between 350 and 540 px but never above the height there
    // is: 700 px gives 470, 400 px gives 350, and 300 px gives all 292 px to the timeline, leaving
    // the panels none.
    const auto t = std::min (std::clamp (H > 8 ? ah * 68 / 100 : 0, 350, 540), ah);
    const auto g = std::min (4, ah - t);
    const auto panelsY = 4 + t + g;
    const auto panelsH = ah - t - g;

    l.timelineSection = layoutBox (4, 4, aw, t);
    layoutTimelineSection (l, W, t);

    LayoutBudget across { aw };
    // Info takes 18 %, details 30 % and the summary 32 % of the width, at least 190, 260 and 300
    // px; export gets the rest. At 1400 px that is 252, 420 and 448, leaving 265.
    const auto infoW = across.take (std::max (190, aw * 18 / 100));
    const auto gap1 = across.take (5);
    const auto detailsW = across.take (std::max (260, aw * 30 / 100));
    const auto gap2 = across.take (5);
    const auto summaryW = across.take (std::max (300, aw * 32 / 100));
    const auto gap3 = across.take (5);
    const auto exportW = across.left;

    l.infoPanel = layoutBox (4, panelsY, infoW, panelsH);
    l.detailsPanel = layoutBox (l.infoPanel.getRight() + gap1, panelsY, detailsW, panelsH);
    l.summaryPanel = layoutBox (l.detailsPanel.getRight() + gap2, panelsY, summaryW, panelsH);
    l.exportPanel = layoutBox (l.summaryPanel.getRight() + gap3, panelsY, exportW, panelsH);

    layoutProjectInfo (l, contentOf (l.infoPanel));
    // The panel width is passed on, as the cue details take their column widths from it.
    layoutCueDetails (l, contentOf (l.detailsPanel), detailsW);
    layoutSummary (l, contentOf (l.summaryPanel));
    layoutExport (l, contentOf (l.exportPanel));

    return l;
}

juce::Rectangle<int> guideTargetAround (std::initializer_list<juce::Rectangle<int>> parts)
{
    juce::Rectangle<int> area;
    // any records whether area holds a real part yet, so the empty starting rectangle at the
    // origin never joins the union.
    bool any = false;

    for (const auto& part : parts)
    {
        if (part.getWidth() <= 0 || part.getHeight() <= 0)
            continue;

        area = any ? area.getUnion (part) : part;
        any = true;
    }

    return area.expanded (8);
}
} // namespace vellumar
