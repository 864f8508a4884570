// The Project screen's layout and painting, and the sections the guide points at.
#include "ui/project/ProjectModeComponent.h"

#include "theme/CardPainter.h"
#include "theme/Palette.h"
#include "ui/project/CompletionBar.h"
#include "ui/project/ProjectScreenLayout.h"

namespace vellumar
{
void ProjectModeComponent::resized()
{
    // The same layout that paint computes again, so the children and the painted cards agree for
    // the current size.
    const auto l = computeProjectScreenLayout (getWidth(), getHeight());

    // Children that never show, or show nothing of their own, take no room.
    for (auto* child : std::initializer_list<juce::Component*> { &cueListCaption, &cueList, &timelineCaption,
                                                                 &timelineRangeLabel, &projectNameLabel,
                                                                 &projectTypeCaption, &projectTypeEditor,
                                                                 &directorCaption, &directorEditor, &composerCaption,
                                                                 &composerEditor, &exportFormatCaption })
        child->setBounds ({});

    calendar.setBounds (l.calendar);
    focusCaption.setBounds (l.focusCaption);
    zoomCombo.setBounds (l.zoomCombo);
    viewCaption.setBounds (l.viewCaption);
    cueOrderButton.setBounds (l.cueOrderButton);
    scheduleOrderButton.setBounds (l.scheduleOrderButton);
    newShellCueButton.setBounds (l.newShellCueButton);
    workingDaysButton.setBounds (l.workingDaysButton);
    scheduleBlockCaption.setBounds (l.scheduleBlock.caption);
    scheduleBlockCombo.setBounds (l.scheduleBlock.field);
    scheduleStartCaption.setBounds (l.scheduleStart.caption);
    scheduleStartEditor.setBounds (l.scheduleStart.field);
    scheduleEndCaption.setBounds (l.scheduleEnd.caption);
    scheduleEndEditor.setBounds (l.scheduleEnd.field);
    assignScheduleButton.setBounds (l.assignScheduleButton);
    removeScheduleButton.setBounds (l.removeScheduleButton);

    // Places one caption and its field from one slot of the layout.
    auto place = [] (juce::Label& caption, juce::Component& field, const CaptionedSlot& slot) {
        caption.setBounds (slot.caption);
        field.setBounds (slot.field);
    };

    projectInfoCaption.setBounds (l.projectInfoCaption);
    place (projectNameCaption, projectNameEditor, l.projectName);
    place (startDateCaption, startDateEditor, l.startDate);
    place (deadlineCaption, deadlineEditor, l.deadline);
    place (fpsCaption, fpsCombo, l.fps);
    place (reelsCaption, reelsEditor, l.reels);

    cueDetailsCaption.setBounds (l.cueDetailsCaption);
    place (cueNameCaption, cueNameEditor, l.cueName);
    place (cueNumberCaption, cueNumberEditor, l.cueNumber);
    identityLabel.setBounds (l.identityLabel);
    place (reelCaption, reelEditor, l.reel);
    place (difficultyCaption, difficultyCombo, l.difficulty);
    place (statusCaption, statusCombo, l.status);
    place (timecodeInCaption, timecodeInEditor, l.timecodeIn);
    place (timecodeOutCaption, timecodeOutEditor, l.timecodeOut);
    place (durationCaption, durationEditor, l.duration);
    notesCaption.setBounds (l.notesCaption);
    notesEditor.setBounds (l.notesEditor);
    dragToDawButton.setBounds (l.dragToDawButton);
    infoBadge.setBounds (l.infoBadge);
    // Brought to the front of its siblings so it draws over the drag button it sits on, without
    // taking keyboard focus.
    infoBadge.toFront (false);

    projectSummaryCaption.setBounds (l.projectSummaryCaption);
    place (totalMusicCaption, totalMusicValue, l.totalMusic);
    place (completedMusicCaption, completedMusicValue, l.completedMusic);
    place (remainingMusicCaption, remainingMusicValue, l.remainingMusic);
    completionCaption.setBounds (l.completionCaption);
    // Kept for paint, which draws the bar itself, and for the guide targets; the value label lies
    // over the same area, in front of its siblings.
    completionBarBounds = l.completionBar;
    completionValue.setBounds (completionBarBounds);
    completionValue.toFront (false);
    place (totalCuesCaption, totalCuesValue, l.totalCues);
    place (completedCuesCaption, completedCuesValue, l.completedCues);
    place (remainingCuesCaption, remainingCuesValue, l.remainingCues);
    place (averagePerDayCaption, averagePerDayValue, l.averagePerDay);

    exportCaption.setBounds (l.exportCaption);
    exportFormatCombo.setBounds (l.exportFormatCombo);
    newProjectButton.setBounds (l.newProjectButton);
    openButton.setBounds (l.openButton);
    saveButton.setBounds (l.saveButton);
    saveAsButton.setBounds (l.saveAsButton);
    place (workingDaysLeftCaption, workingDaysLeftValue, l.workingDaysLeft);
    place (summaryDeadlineCaption, summaryDeadlineValue, l.summaryDeadline);
}

void ProjectModeComponent::paint (juce::Graphics& g)
{
    // The window background at 0xf5 alpha fills the whole component before the cards are drawn on
    // it.
    g.setColour (theme::windowBackground.withAlpha ((juce::uint8) 0xf5));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 1.6f);

    const auto l = computeProjectScreenLayout (getWidth(), getHeight());

    // Every card uses the same corner and border sizes; the colours are packed ARGB values as
    // juce::Colour takes them.
    auto card = [&g] (juce::Rectangle<int> area, juce::uint32 top, juce::uint32 bottom, juce::uint32 border) {
        theme::drawCard (g, area.toFloat(), juce::Colour (top), juce::Colour (bottom), juce::Colour (border), 1.6f, 0.65f);
    };

    card (l.timelineSection, 0xc70d1d2a, 0xc7161d1f, 0x8520313d);
    card (l.infoPanel, 0xa8141b1d, 0x6b0d1d2a, 0x6b20313d);
    card (l.detailsPanel, 0xa8192123, 0x700d1d2a, 0x6620313d);
    card (l.summaryPanel, 0x94141b1d, 0x610d1d2a, 0x6120313d);
    card (l.exportPanel, 0x8a141b1d, 0x5c0d1d2a, 0x5c20313d);

    // Drawn last, so the bar lies on top of the summary card.
    drawCompletionBar (g, completionBarBounds, completionRatio);
}

// Built from the children's current bounds, so it reflects the last resized; the areas come in a
// fixed order, one per slot. A group whose children all have empty bounds yields (-8, -8, 16, 16).
std::array<juce::Rectangle<int>, 17> ProjectModeComponent::getGuideTargetBounds() const
{
    auto b = [] (const juce::Component& c) { return c.getBounds(); };

    // The timeline's section is its cue label column only.
    const auto cal = calendar.getBounds();

    // The calendar entry does not go through guideTargetAround: it covers the calendar's left 270
    // px and full height with the same 8 px margin, and still has a size when the calendar is
    // empty.
    return { guideTargetAround ({ b (projectInfoCaption), b (projectNameCaption), b (projectNameEditor),
                                  b (startDateCaption), b (startDateEditor), b (deadlineCaption), b (deadlineEditor),
                                  b (fpsCaption), b (fpsCombo), b (reelsCaption), b (reelsEditor) }),
             juce::Rectangle<int> (cal.getX() - 8, cal.getY() - 8, 286, cal.getHeight() + 16),
             guideTargetAround ({ b (viewCaption), b (cueOrderButton), b (scheduleOrderButton) }),
             guideTargetAround ({ b (newShellCueButton) }),
             guideTargetAround ({ b (cueDetailsCaption), b (cueNameCaption), b (cueNameEditor), b (cueNumberCaption),
                                  b (cueNumberEditor), b (reelCaption), b (reelEditor) }),
             guideTargetAround ({ b (difficultyCaption), b (difficultyCombo) }),
             guideTargetAround ({ b (statusCaption), b (statusCombo) }),
             guideTargetAround ({ b (dragToDawButton) }),
             guideTargetAround ({ b (scheduleBlockCaption), b (scheduleBlockCombo) }),
             guideTargetAround ({ b (scheduleStartCaption), b (scheduleStartEditor), b (scheduleEndCaption),
                                  b (scheduleEndEditor) }),
             guideTargetAround ({ b (workingDaysButton) }),
             guideTargetAround ({ b (focusCaption), b (zoomCombo) }),
             guideTargetAround ({ b (projectSummaryCaption), b (totalMusicCaption), b (totalMusicValue),
                                  b (completedMusicCaption), b (completedMusicValue), b (remainingMusicCaption),
                                  b (remainingMusicValue), completionBarBounds, b (totalCuesCaption),
                                  b (totalCuesValue), b (completedCuesCaption), b (completedCuesValue),
                                  b (remainingCuesCaption), b (remainingCuesValue) }),
             guideTargetAround ({ b (averagePerDayCaption), b (averagePerDayValue) }),
             guideTargetAround ({ b (exportCaption), b (exportFormatCombo) }),
             guideTargetAround ({ b (workingDaysLeftCaption), b (workingDaysLeftValue) }),
             guideTargetAround ({ b (summaryDeadlineCaption), b (summaryDeadlineValue) }) };
}
} // namespace vellumar
