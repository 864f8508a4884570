/*
 * Checks computeProjectScreenLayout, which maps a screen width and height to a rectangle for each
 * control, caption and section of the Project screen. The tests pin exact rectangles at 1240 x 800
 * and find the width at which the header splits into two rows. They also cover the timeline's
 * share of the height, containment of every part at sizes down to 0 x 0, and which rows short
 * panels give up first. Two helpers get tests of their own: layoutCaptionedRow, which splits a row
 * into captioned slots, and guideTargetAround, which bounds a set of parts.
 */
#include "ui/project/ProjectScreenLayout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

TEST (ProjectScreenLayout, A1240By800Screen)
{
    // The same size the screen fixture lays out at, so these rectangles are where the UI tests
    // look for controls.
    const auto l = computeProjectScreenLayout (1240, 800);

    EXPECT_TRUE (l.wideHeader);
    // A 4 px margin all round; the height is 68 % of 792, that is 538.56, rounded down to 538.
    EXPECT_EQ (l.timelineSection, R (4, 4, 1232, 538));
    // Inset 4 px from the section's sides; its bottom at 539 ends 3 px above the section's bottom
    // at 542.
    EXPECT_EQ (l.calendar, R (8, 47, 1224, 492));
    EXPECT_EQ (l.focusCaption, R (1156, 7, 76, 11));
    EXPECT_EQ (l.zoomCombo, R (1156, 18, 76, 26));
    EXPECT_EQ (l.viewCaption, R (36, 8, 214, 11));
    EXPECT_EQ (l.cueOrderButton, R (36, 19, 102, 26));
    EXPECT_EQ (l.scheduleOrderButton, R (142, 19, 102, 26));
    EXPECT_EQ (l.newShellCueButton, R (273, 18, 86, 26));
    EXPECT_EQ (l.scheduleBlock.caption, R (388, 10, 108, 11));
    EXPECT_EQ (l.scheduleBlock.field, R (388, 21, 108, 26));
    // Each control starts 6 px after the one before: 388 + 108 + 6 = 502, then 638, 774 and 906.
    EXPECT_EQ (l.scheduleStart.field, R (502, 21, 130, 26));
    // The block, start and end fields end at y 47, which is the calendar's top.
    EXPECT_EQ (l.scheduleEnd.field, R (638, 21, 130, 26));
    EXPECT_EQ (l.assignScheduleButton, R (774, 18, 126, 28));
    EXPECT_EQ (l.removeScheduleButton, R (906, 18, 126, 28));
    // Too little room after the group for the whole button: it starts 6 px
    // after "Remove Schedule" and ends 6 px before FOCUS.
    EXPECT_EQ (l.workingDaysButton, R (1038, 18, 112, 28));

    // The four panels start at y 546 (4 + 538 + 4), with 5 px gaps: 221 + 369 + 394 + 233 plus 15
    // px of gaps fill the 1232 px width.
    EXPECT_EQ (l.infoPanel, R (4, 546, 221, 250));
    EXPECT_EQ (l.detailsPanel, R (230, 546, 369, 250));
    EXPECT_EQ (l.summaryPanel, R (604, 546, 394, 250));
    EXPECT_EQ (l.exportPanel, R (1003, 546, 233, 250));

    // PROJECT INFO: four captioned rows, FPS and REELS side by side.
    EXPECT_EQ (l.projectInfoCaption, R (10, 551, 209, 16));
    EXPECT_EQ (l.projectName.caption, R (10, 571, 209, 12));
    // Captioned rows repeat every 40 px: fields at 583, 623, 663 and 703.
    EXPECT_EQ (l.projectName.field, R (10, 583, 209, 25));
    EXPECT_EQ (l.startDate.field, R (10, 623, 209, 25));
    EXPECT_EQ (l.deadline.field, R (10, 663, 209, 25));
    EXPECT_EQ (l.fps.field, R (10, 703, 102, 25));
    // FPS and REELS split the 209 px as 102 + 5 + 102.
    EXPECT_EQ (l.reels.field, R (117, 703, 102, 25));

    // CUE DETAILS: name, number and identity; three columns; notes and the
    // drag button at the bottom with the badge on the button's corner.
    EXPECT_EQ (l.cueName.field, R (236, 582, 191, 25));
    EXPECT_EQ (l.cueNumber.field, R (432, 582, 78, 25));
    EXPECT_EQ (l.identityLabel, R (515, 570, 78, 37));
    EXPECT_EQ (l.reel.field, R (236, 622, 115, 25));
    EXPECT_EQ (l.difficulty.field, R (356, 622, 116, 25));
    EXPECT_EQ (l.status.field, R (477, 622, 116, 25));
    EXPECT_EQ (l.duration.field, R (477, 662, 116, 25));
    EXPECT_EQ (l.notesCaption, R (236, 690, 357, 12));
    EXPECT_EQ (l.notesEditor, R (236, 761, 209, 30));
    EXPECT_EQ (l.dragToDawButton, R (451, 761, 142, 30));
    // The badge sits 4 px inside the drag button's right edge (589 against 593) and 2 px below its
    // top.
    EXPECT_EQ (l.infoBadge, R (573, 763, 16, 16));

    // The summary row spans 610 to 992, the same 382 px split into 127, 125 and 122 that
    // CaptionedRowSharesTheWidthLeftToRight traces.
    EXPECT_EQ (l.totalMusic.caption, R (610, 571, 127, 11));
    EXPECT_EQ (l.remainingMusic.field, R (870, 582, 122, 31));
    EXPECT_EQ (l.completionCaption, R (610, 621, 382, 13));
    EXPECT_EQ (l.completionBar, R (610, 634, 382, 13));
    EXPECT_EQ (l.averagePerDay.field, R (903, 673, 89, 31));

    EXPECT_EQ (l.exportFormatCombo, R (1009, 572, 221, 26));
    EXPECT_EQ (l.newProjectButton, R (1009, 605, 108, 24));
    EXPECT_EQ (l.openButton, R (1122, 605, 108, 24));
    EXPECT_EQ (l.saveButton, R (1009, 634, 108, 24));
    EXPECT_EQ (l.saveAsButton, R (1122, 634, 108, 24));
    EXPECT_EQ (l.workingDaysLeft.caption, R (1009, 674, 110, 11));
    EXPECT_EQ (l.summaryDeadline.field, R (1123, 685, 107, 27));
}

TEST (ProjectScreenLayout, OneHeaderRowOnlyWhereItHoldsEverySchedulingControl)
{
    // A 1180 px timeline holds the whole group and the narrowest "Working
    // Days v" that still shows its caption, between "Remove Schedule" and FOCUS.
    const auto wide = computeProjectScreenLayout (1196, 800);
    EXPECT_TRUE (wide.wideHeader);
    EXPECT_EQ (wide.calendar.getY(), 47);
    EXPECT_EQ (wide.removeScheduleButton, R (906, 18, 126, 28));
    // It starts 6 px after "Remove Schedule" and ends 6 px before the zoom combo.
    EXPECT_EQ (wide.workingDaysButton, R (1038, 18, 68, 28));
    EXPECT_EQ (wide.zoomCombo, R (1112, 18, 76, 26));

    // With room to spare the button keeps its place, centred in what the group leaves.
    const auto wider = computeProjectScreenLayout (1400, 800);
    EXPECT_EQ (wider.workingDaysButton, R (1102, 18, 126, 28));

    // One pixel less: two rows, the schedule group on the second.
    const auto narrow = computeProjectScreenLayout (1195, 800);
    EXPECT_FALSE (narrow.wideHeader);
    // The calendar drops from y 47 to y 78 and still ends at 539, so it loses 31 px of height.
    EXPECT_EQ (narrow.calendar, R (8, 78, 1179, 461));
    // In two-row mode the header controls are 22 px high instead of 26 or 28.
    EXPECT_EQ (narrow.zoomCombo, R (1111, 18, 76, 22));
    EXPECT_EQ (narrow.newShellCueButton, R (875, 18, 86, 22));
    // Follows "New Shell Cue" with a 6 px gap: 875 + 86 + 6 = 967.
    EXPECT_EQ (narrow.workingDaysButton, R (967, 18, 126, 22));
    EXPECT_EQ (narrow.zoomCombo.getX() - narrow.workingDaysButton.getRight(), 18);
    // The schedule group's second row starts at y 55.
    EXPECT_EQ (narrow.assignScheduleButton, R (394, 55, 126, 22));
    EXPECT_EQ (narrow.removeScheduleButton, R (526, 55, 126, 22));

    // The fields move up by the 2 px that reached into the calendar.
    EXPECT_EQ (narrow.scheduleBlock.caption, R (8, 45, 108, 11));
    EXPECT_EQ (narrow.scheduleBlock.field, R (8, 56, 108, 22));
    EXPECT_EQ (narrow.scheduleStart.field.getX(), 122);
    // The schedule fields end exactly on the calendar's top, as they do in the one-row header.
    EXPECT_EQ (narrow.scheduleEnd.field.getBottom(), narrow.calendar.getY());
}

TEST (ProjectScreenLayout, NarrowSummaryGivesTheCountsTwoLineCaptions)
{
    // 1044 px (the smallest window's screen): the last column is 73 px wide.
    const auto narrow = computeProjectScreenLayout (1044, 732);
    // The caption is too narrow for one line, so it gets two lines, 27 px, and its field keeps 15
    // px: 42 px in all, the same as 11 + 31 in the wide layout.
    EXPECT_EQ (narrow.averagePerDay.caption.getWidth(), 73);
    EXPECT_EQ (narrow.averagePerDay.caption.getHeight(), 27);
    EXPECT_EQ (narrow.averagePerDay.field.getHeight(), 15);
    EXPECT_EQ (narrow.totalCues.caption.getHeight(), 27) << "the whole row alike";
    EXPECT_EQ (narrow.totalMusic.caption.getHeight(), 11) << "the music row keeps one line";

    const auto wide = computeProjectScreenLayout (1240, 800);
    EXPECT_EQ (wide.averagePerDay.caption.getHeight(), 11);
    EXPECT_EQ (wide.averagePerDay.field, R (903, 673, 89, 31));
}

TEST (ProjectScreenLayout, TimelineSectionTakes68PercentWithin350And540)
{
    struct Case
    {
        int height, timeline, panelsHeight;
    };
    // Traced: 68 % of (height - 8), clamped between 350 and 540. The panels get what remains after
    // the margins and the 4 px gap, for example 800 - 4 - 538 - 4 - 4 = 250.
    const Case cases[] = {
        { 400, 350, 38 },  // 68 % of 392 is 266
        { 800, 538, 250 },
        { 1000, 540, 448 }, // 68 % of 992 is 674
        { 300, 292, 0 },   // less than 350 to give: the area, and no panels
        { 8, 0, 0 },
    };

    for (const auto& c : cases)
    {
        const auto l = computeProjectScreenLayout (1240, c.height);
        EXPECT_EQ (l.timelineSection.getHeight(), c.timeline) << c.height;
        EXPECT_EQ (l.infoPanel.getHeight(), c.panelsHeight) << c.height;
        // The panels end at the bottom margin; at a height of 8 they are empty, and then only
        // their position is compared.
        EXPECT_EQ (l.exportPanel.getBottom(), c.height > 8 ? c.height - 4 : l.exportPanel.getY()) << c.height;
    }
}

// Every part with an area, listed with the section it belongs to.
std::vector<std::pair<R, std::vector<R>>> partsBySection (const ProjectScreenLayout& l)
{
    // Flattens each slot into its caption and its field so that both are checked.
    auto slots = [] (std::initializer_list<CaptionedSlot> list) {
        std::vector<R> parts;
        for (const auto& s : list)
        {
            parts.push_back (s.caption);
            parts.push_back (s.field);
        }
        return parts;
    };
    // Appends the section's unslotted parts to the flattened slots.
    auto join = [] (std::vector<R> a, std::initializer_list<R> b) {
        a.insert (a.end(), b);
        return a;
    };

    return {
        { l.timelineSection,
          join (slots ({ l.scheduleBlock, l.scheduleStart, l.scheduleEnd }),
                { l.calendar, l.focusCaption, l.zoomCombo, l.viewCaption, l.cueOrderButton, l.scheduleOrderButton,
                  l.newShellCueButton, l.workingDaysButton, l.assignScheduleButton, l.removeScheduleButton }) },
        { l.infoPanel, join (slots ({ l.projectName, l.startDate, l.deadline, l.fps, l.reels }), { l.projectInfoCaption }) },
        { l.detailsPanel,
          join (slots ({ l.cueName, l.cueNumber, l.reel, l.difficulty, l.status, l.timecodeIn, l.timecodeOut, l.duration }),
                { l.cueDetailsCaption, l.identityLabel, l.notesCaption, l.notesEditor, l.dragToDawButton, l.infoBadge }) },
        { l.summaryPanel,
          join (slots ({ l.totalMusic, l.completedMusic, l.remainingMusic, l.totalCues, l.completedCues, l.remainingCues,
                         l.averagePerDay }),
                { l.projectSummaryCaption, l.completionCaption, l.completionBar }) },
        { l.exportPanel,
          join (slots ({ l.workingDaysLeft, l.summaryDeadline }),
                { l.exportCaption, l.exportFormatCombo, l.newProjectButton, l.openButton, l.saveButton, l.saveAsButton }) },
    };
}

TEST (ProjectScreenLayout, NoPartLeavesItsSectionHoweverSmallTheScreen)
{
    // Sizes from the reference size down to 0 x 0; 1045 x 380 and 1046 x 360 sit near the
    // narrow-width and short-height limits.
    const std::pair<int, int> sizes[] = { { 1240, 800 }, { 1045, 380 }, { 1046, 360 }, { 2000, 60 },
                                          { 600, 420 },  { 300, 200 },  { 120, 30 },   { 13, 9 },
                                          { 0, 0 } };

    for (const auto& [w, h] : sizes)
    {
        const auto l = computeProjectScreenLayout (w, h);
        const R screen (0, 0, w, h);

        for (const auto& [section, parts] : partsBySection (l))
        {
            // A section may collapse to empty; otherwise it must lie within the screen.
            EXPECT_TRUE (section.isEmpty() || screen.contains (section)) << w << " x " << h << ": " << section.toString();

            for (const auto& part : parts)
            {
                // Parts may be empty, but their widths and heights must never go negative.
                EXPECT_GE (part.getWidth(), 0);
                EXPECT_GE (part.getHeight(), 0);
                // Empty parts are skipped, since their position carries no area.
                if (! part.isEmpty())
                    EXPECT_TRUE (section.contains (part)) << w << " x " << h << ": " << part.toString() << " outside "
                                                          << section.toString();
            }
        }
    }
}

TEST (ProjectScreenLayout, ShortPanelsEmptyTheirLastRowsFirst)
{
    // The timeline keeps its 350 px, so the panels get 50 px: 40 inside.
    const auto l = computeProjectScreenLayout (1240, 412);
    ASSERT_EQ (l.infoPanel.getHeight(), 50);

    // The first row keeps what room is left, 8 px, while the rows below it are emptied.
    EXPECT_EQ (l.projectName.field.getHeight(), 8);
    EXPECT_TRUE (l.startDate.caption.isEmpty());
    EXPECT_TRUE (l.fps.field.isEmpty());

    EXPECT_EQ (l.cueName.field.getHeight(), 9);
    EXPECT_EQ (l.identityLabel.getHeight(), 21);
    EXPECT_TRUE (l.timecodeIn.field.isEmpty());
    EXPECT_TRUE (l.notesEditor.isEmpty());
    EXPECT_TRUE (l.dragToDawButton.isEmpty());
    EXPECT_TRUE (l.infoBadge.isEmpty());

    EXPECT_EQ (l.totalMusic.field.getHeight(), 9);
    EXPECT_TRUE (l.completionBar.isEmpty());
    EXPECT_TRUE (l.averagePerDay.field.isEmpty());

    // The export panel keeps its format combo at 19 px, and the buttons and rows below it go
    // first.
    EXPECT_EQ (l.exportFormatCombo.getHeight(), 19);
    EXPECT_TRUE (l.newProjectButton.isEmpty());
    EXPECT_TRUE (l.workingDaysLeft.caption.isEmpty());
}

TEST (ProjectScreenLayout, CaptionedRowSharesTheWidthLeftToRight)
{
    // Asking for zero slots returns an empty list.
    EXPECT_TRUE (layoutCaptionedRow ({ 0, 0, 100, 40 }, 0).empty());

    // 382 wide: 127, then 125 of the 251 left, then the last 122.
    const auto three = layoutCaptionedRow ({ 10, 20, 382, 42 }, 3);
    // Each slot takes the remaining width divided by the slots still to place, rounded down,
    // followed by a 4 px gap: 382 / 3 gives 127, 251 / 2 gives 125, and the last slot takes 122.
    ASSERT_EQ (three.size(), 3u);
    EXPECT_EQ (three[0].caption, R (10, 20, 127, 11));
    // The caption takes 11 px of the 42 px height and the field takes the 31 px below it.
    EXPECT_EQ (three[0].field, R (10, 31, 127, 31));
    EXPECT_EQ (three[1].caption, R (141, 20, 125, 11));
    EXPECT_EQ (three[2].field, R (270, 31, 122, 31));

    // Too narrow for the gaps and too low for a field.
    const auto squeezed = layoutCaptionedRow ({ 0, 0, 5, 8 }, 3);
    // 5 / 3 gives 1 px. The 8 px height cannot hold the 11 px caption, so the caption takes all 8
    // px and the field is left 0 px high at the bottom.
    EXPECT_EQ (squeezed[0].caption, R (0, 0, 1, 8));
    EXPECT_EQ (squeezed[0].field, R (0, 8, 1, 0));
    // After the 4 px gap the second slot starts at x 5 with nothing left, so it and the third slot
    // are 0 px wide.
    EXPECT_EQ (squeezed[1].caption, R (5, 0, 0, 8));
    EXPECT_EQ (squeezed[2].caption.getWidth(), 0);
}

TEST (ProjectScreenLayout, GuideTargetJoinsTheNonEmptyPartsAndGrowsBy8)
{
    // With nothing to join, the result is the empty rectangle at the origin grown by 8 px on each
    // side.
    EXPECT_EQ (guideTargetAround ({}), R (-8, -8, 16, 16));
    // Empty parts, including the zero-width one at (50, 60), are ignored.
    EXPECT_EQ (guideTargetAround ({ R(), R (50, 60, 0, 10) }), R (-8, -8, 16, 16));
    EXPECT_EQ (guideTargetAround ({ R (50, 60, 0, 10), R (10, 20, 30, 5) }), R (2, 12, 46, 21));
    // The union spans 10 to 110 and 20 to 50, a 100 x 30 rectangle; growing it by 8 px on each
    // side gives (2, 12, 116, 46).
    EXPECT_EQ (guideTargetAround ({ R (10, 20, 30, 5), R (), R (100, 40, 10, 10) }), R (2, 12, 116, 46));
}
} // namespace
} // namespace vellumar
