#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <initializer_list>
#include <vector>

namespace vellumar
{
// A caption over its field.
struct CaptionedSlot
{
    juce::Rectangle<int> caption;
    juce::Rectangle<int> field;
};

// Splits the row into `count` columns 4 px apart, each a caption (11 px
// unless given) over its field; the last column takes what the others leave.
// Empty for no columns.
std::vector<CaptionedSlot> layoutCaptionedRow (juce::Rectangle<int> row, int count, int captionHeight = 11);

// Where everything of the Project screen goes for a given size, in the
// screen's pixels: the timeline section on top (68 % of the height, 350 to
// 540 px) with its own header rows over the calendar, and the four panels side
// by side below it. Every part takes at most what is left of its row or
// panel, so a small screen empties the last parts first and no part lies
// outside its section. Children not listed here get empty bounds.
struct ProjectScreenLayout
{
    // The five cards.
    juce::Rectangle<int> timelineSection;
    juce::Rectangle<int> infoPanel, detailsPanel, summaryPanel, exportPanel;

    // One header row (39 px) when the timeline is wide enough for all of
    // its controls side by side, else two rows (70 px) with the schedule
    // fields on the second.
    bool wideHeader = false;

    // Timeline section
    juce::Rectangle<int> calendar;
    juce::Rectangle<int> focusCaption, zoomCombo;
    juce::Rectangle<int> viewCaption, cueOrderButton, scheduleOrderButton;
    juce::Rectangle<int> newShellCueButton, workingDaysButton;
    CaptionedSlot scheduleBlock, scheduleStart, scheduleEnd;
    juce::Rectangle<int> assignScheduleButton, removeScheduleButton;

    // PROJECT INFO
    juce::Rectangle<int> projectInfoCaption;
    CaptionedSlot projectName, startDate, deadline, fps, reels;

    // CUE DETAILS
    juce::Rectangle<int> cueDetailsCaption;
    CaptionedSlot cueName, cueNumber;
    juce::Rectangle<int> identityLabel;
    CaptionedSlot reel, difficulty, status, timecodeIn, timecodeOut, duration;
    juce::Rectangle<int> notesCaption, notesEditor, dragToDawButton, infoBadge;

    // PROJECT SUMMARY
    juce::Rectangle<int> projectSummaryCaption;
    CaptionedSlot totalMusic, completedMusic, remainingMusic;
    juce::Rectangle<int> completionCaption, completionBar;
    CaptionedSlot totalCues, completedCues, remainingCues, averagePerDay;

    // EXPORT
    juce::Rectangle<int> exportCaption, exportFormatCombo;
    juce::Rectangle<int> newProjectButton, openButton, saveButton, saveAsButton;
    CaptionedSlot workingDaysLeft, summaryDeadline;
};

ProjectScreenLayout computeProjectScreenLayout (int width, int height);

// A guide target around the given parts: the union of those with a width and
// a height above 0, grown by 8 px on every side; (-8, -8, 16, 16) when all
// are empty.
juce::Rectangle<int> guideTargetAround (std::initializer_list<juce::Rectangle<int>> parts);
} // namespace vellumar
