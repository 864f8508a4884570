// The calendar's mouse: selecting cues, blocks and days, and moving and
// resizing a block. A drag writes each step straight into the project (no
// undo step) so the block follows the pointer; the release records the whole
// gesture as one undo step, or puts the block back and asks what to do with
// the blocks of its cue that it ran into.
#include "ui/calendar/CalendarScheduleComponent.h"

#include "common/Utf8Text.h"
#include "project/WorkingDayRuns.h"
#include "ui/calendar/BlockConflicts.h"
#include "ui/calendar/BlockPlacement.h"

#include <algorithm>

namespace vellumar
{
namespace
{
using namespace calendarGeometry;
} // namespace

// The canvases hold no mouse logic of their own; each event goes straight to the owning component.
void CalendarScheduleComponent::TimelineCanvas::mouseMove (const juce::MouseEvent& event)
{
    owner->hoverTimeline (event);
}

void CalendarScheduleComponent::TimelineCanvas::mouseDown (const juce::MouseEvent& event)
{
    owner->pressTimeline (event);
}

void CalendarScheduleComponent::TimelineCanvas::mouseDrag (const juce::MouseEvent& event)
{
    owner->dragTimeline (event);
}

// Every release commits; commitBlockDrag returns at once when no gesture is under way.
void CalendarScheduleComponent::TimelineCanvas::mouseUp (const juce::MouseEvent&)
{
    owner->commitBlockDrag();
}

void CalendarScheduleComponent::CueLabelCanvas::mouseDown (const juce::MouseEvent& event)
{
    owner->pressLabelColumn (event);
}

//==============================================================================
void CalendarScheduleComponent::pressLabelColumn (const juce::MouseEvent& event)
{
    const auto y = event.getPosition().y;
    // Presses on the label column's header do nothing.
    if (y < headerHeight)
        return;

    // Rows count from just below the header, one per rowHeight; a row with no cue ends the press.
    const auto row = (y - headerHeight) / rowHeight;
    const auto* cue = getCueForRow (row);
    if (cue == nullptr)
        return;

    // A row the user points at is on screen: choosing it scrolls nothing.
    revealedCueId = cue->id.text();
    revealedRow = row;
    selectCue (cue->id.text());

    // The context menu opens only after the row has been selected.
    if (event.mods.isPopupMenu())
        showCueContextMenu (*cue, event.getScreenPosition(), false, 0);
}

void CalendarScheduleComponent::pressTimeline (const juce::MouseEvent& event)
{
    const auto position = event.getPosition();
    const auto viewY = getTimelineViewY();

    // The timeline's header band picks days, and the day is the x position over the pixels per
    // day, truncated. The x >= 0 test is needed because truncation toward zero would turn a point
    // just left of the canvas into day 0.
    if (position.y >= viewY && position.y < viewY + headerHeight)
    {
        const auto day = (int) ((double) position.x / (double) getPixelsPerDay());
        if (position.x >= 0 && day < (int) days.size())
            selectDay (day, event.mods.isShiftDown());
        return;
    }

    const Cue* pressedCue = nullptr;
    int blockIndex = -1;

    // Rows are searched in order, and the first cue with a block under the pointer wins.
    for (int row = 0; row < (int) rows.size() && pressedCue == nullptr; ++row)
    {
        if (const auto* cue = getCueForRow (row))
        {
            if (const auto index = getBlockIndexAt (*cue, position); index >= 0)
            {
                pressedCue = cue;
                blockIndex = index;
            }
        }
    }

    // A press on empty timeline drops any selection.
    if (pressedCue == nullptr)
    {
        clearSelection();
        return;
    }

    // Copied: a selection callback may refresh the screen.
    const auto cue = *pressedCue;
    selectBlock (cue.id.text(), blockIndex);

    if (event.mods.isPopupMenu())
    {
        showCueContextMenu (cue, event.getScreenPosition(), true, blockIndex);
        return;
    }

    // The visible blocks are read again after the selection, and the press ends if the pressed
    // index is no longer among them.
    const auto blocks = getVisibleBlocks (cue.id);
    if (blockIndex >= (int) blocks.size())
        return;

    const auto pressed = *blocks[(size_t) blockIndex];
    // The pressed block is found in the project by value, so when two entries are equal the first
    // one is taken.
    const auto assignmentIndex = findAssignmentIndex (pressed);
    const auto mode = getBlockDragMode (cue, blockIndex, position);

    // A gesture starts only when the block is in the project's list and the pointer is on a part
    // of it that can be dragged.
    if (assignmentIndex < 0 || mode == BlockDragMode::none)
        return;

    // This is the gesture's snapshot. dragOriginal is the block at the press and dragPreview the
    // entry as last written. The cue's blocks and the whole schedule before the press give the
    // release its undo step and its conflict check. dragModifiedBefore lets an unchanged project
    // keep its saved state.
    dragMode = mode;
    dragMoved = false;
    dragCueId = cue.id.text();
    dragBlockIndex = blockIndex;
    dragAssignmentIndex = assignmentIndex;
    // Unlike the day in dragTimeline, this one is not clamped to the shown days, so deltas are
    // measured from where the press really was.
    dragStartDay = (int) ((double) position.x / (double) getPixelsPerDay());
    dragOriginal = dragPreview = model->data.scheduleAssignments[(size_t) assignmentIndex];
    dragCueBlocksBefore = getCueAssignments (cue.id);
    dragScheduleBefore = model->data.scheduleAssignments;
    dragModifiedBefore = model->isModified();
}

void CalendarScheduleComponent::hoverTimeline (const juce::MouseEvent& event)
{
    const auto position = event.getPosition();

    // The cursor shows the drag mode only over the selected block; over anything else it goes back
    // to the default.
    for (int row = 0; row < (int) rows.size(); ++row)
    {
        const auto* cue = getCueForRow (row);
        if (cue == nullptr || cue->id.text() != selectedCueId)
            continue;

        const auto index = getBlockIndexAt (*cue, position);
        if (index < 0 || index != selectedBlockIndex)
            continue;

        switch (getBlockDragMode (*cue, index, position))
        {
            case BlockDragMode::resizeStart:
            case BlockDragMode::resizeEnd: timelineCanvas->setMouseCursor (juce::MouseCursor::LeftRightResizeCursor); break;
            case BlockDragMode::move: timelineCanvas->setMouseCursor (juce::MouseCursor::DraggingHandCursor); break;
            case BlockDragMode::none: timelineCanvas->setMouseCursor (juce::MouseCursor::NormalCursor); break;
        }

        return;
    }

    timelineCanvas->setMouseCursor (juce::MouseCursor());
}

void CalendarScheduleComponent::dragTimeline (const juce::MouseEvent& event)
{
    // Drag events without a gesture, or with no days shown, change nothing.
    if (dragMode == BlockDragMode::none || dragAssignmentIndex < 0 || days.empty())
        return;

    const auto dayCount = (int) days.size();
    // The pointer is held to the shown days, so dragging past either end stops at the first or
    // last day.
    const auto day = std::clamp ((int) ((double) event.getPosition().x / (double) getPixelsPerDay()), 0, dayCount - 1);
    const auto delta = day - dragStartDay;
    const CueId cueId (dragCueId);

    if (dragMode == BlockDragMode::move)
    {
        // The length is inclusive: a block from day 10 to day 12 is 3 days long, and a move keeps
        // that length.
        const auto length = daysSinceEpoch (dragOriginal.endDate) - daysSinceEpoch (dragOriginal.startDate) + 1;
        if (length <= 0)
            return;

        // The search starts at the original start plus the pointer's delta and covers at most the
        // shown days. When no place fits, the preview stays where it was last written.
        if (const auto placed = findFreeBlockPlacement (*model, cueId, addDays (dragOriginal.startDate, delta), length, dayCount))
            applyDragPreview (placed->startDate, placed->endDate);

        return;
    }

    const auto resized = resizeBlock (dragOriginal, dragMode, delta);

    // An invalid resize is not written, so the block keeps its last valid size.
    if (isBlockPlacementValid (*model, cueId, resized.startDate, resized.endDate))
        applyDragPreview (resized.startDate, resized.endDate);
}

//==============================================================================
void CalendarScheduleComponent::selectBlock (const std::string& cueId, int index)
{
    // A negative index selects the first block.
    selectedBlockIndex = std::max (index, 0);
    setSelectedCueId (cueId);

    // Pressed on the timeline, so on screen: choosing it scrolls nothing.
    revealedCueId = cueId;
    const auto* cue = findCue (CueId (cueId));
    // When no such cue exists, revealedRow is -1.
    revealedRow = cue != nullptr ? getRowForCue (*cue) : -1;

    if (onSelectionChanged)
        onSelectionChanged (CueId (cueId), selectedBlockIndex);
}

void CalendarScheduleComponent::applyDragPreview (CalendarDate start, CalendarDate end)
{
    auto& list = model->data.scheduleAssignments;

    // The preview may only overwrite the entry it wrote last. Anything else
    // means the project changed under the drag: the index may now name
    // another cue's block, so the gesture ends and the calendar shows the
    // project as it is.
    if (dragAssignmentIndex < 0 || dragAssignmentIndex >= (int) list.size()
        || ! (list[(size_t) dragAssignmentIndex] == dragPreview))
    {
        endGesture();
        refreshCalendar();
        return;
    }

    auto& entry = list[(size_t) dragAssignmentIndex];
    // If the entry already has these dates, nothing is written and dragMoved stays as it was.
    if (entry.startDate == start && entry.endDate == end)
        return;

    // The dates go straight into the project, which is marked modified with no undo step; the
    // release records the gesture.
    entry.startDate = start;
    entry.endDate = end;
    dragPreview = entry;
    dragMoved = true;
    model->markModified();

    rebuildFromModel();

    // Rebuilding may reorder the cue's visible blocks, so the dragged one is found again by its
    // new dates. When it is not found, the old index stays, kept at zero or above.
    if (const auto index = findVisibleBlockIndex (CueId (dragCueId), start, end); index >= 0)
        dragBlockIndex = selectedBlockIndex = index;

    dragBlockIndex = std::max (dragBlockIndex, 0);
    selectedBlockIndex = std::max (selectedBlockIndex, 0);
    timelineCanvas->repaint();

    if (onSelectionChanged)
        onSelectionChanged (CueId (dragCueId), dragBlockIndex);
}

void CalendarScheduleComponent::restoreDraggedBlock()
{
    auto& list = model->data.scheduleAssignments;

    // The original is put back only over the entry the drag last wrote. The modified flag is then
    // restored if that leaves the schedule as it was at the press.
    if (dragAssignmentIndex >= 0 && dragAssignmentIndex < (int) list.size()
        && list[(size_t) dragAssignmentIndex] == dragPreview)
    {
        list[(size_t) dragAssignmentIndex] = dragOriginal;
        model->markModified();
        keepModifiedFlagIfUnchanged();
    }

    // The mode is cleared even when nothing was put back, but dragMoved and the snapshot are left
    // as they are.
    dragMode = BlockDragMode::none;
    rebuildFromModel();

    if (const auto index = findVisibleBlockIndex (CueId (dragCueId), dragOriginal.startDate, dragOriginal.endDate); index >= 0)
        dragBlockIndex = selectedBlockIndex = index;

    timelineCanvas->repaint();

    if (onSelectionChanged)
        onSelectionChanged (CueId (dragCueId), dragBlockIndex);
}

// Only the mode and the moved flag are reset; the other drag fields keep their values, which
// commitBlockDrag and the conflict handlers still read.
void CalendarScheduleComponent::endGesture()
{
    dragMode = BlockDragMode::none;
    dragMoved = false;
}

void CalendarScheduleComponent::keepModifiedFlagIfUnchanged()
{
    // A gesture that leaves the project as it found it must not leave it
    // asking to be saved.
    if (scheduleAssignmentsEqual (model->data.scheduleAssignments, dragScheduleBefore))
        model->modified = dragModifiedBefore;
}

void CalendarScheduleComponent::commitBlockDrag()
{
    if (dragMode == BlockDragMode::none)
        return;

    const auto mode = dragMode;

    // A drag that never wrote, or that ended back on its original dates, records nothing.
    if (! dragMoved || (dragPreview.startDate == dragOriginal.startDate && dragPreview.endDate == dragOriginal.endDate))
    {
        endGesture();
        keepModifiedFlagIfUnchanged();
        return;
    }

    const auto& list = model->data.scheduleAssignments;
    if (dragAssignmentIndex >= (int) list.size() || ! (list[(size_t) dragAssignmentIndex] == dragPreview))
    {
        // The project changed under the drag; there is nothing to record.
        endGesture();
        refreshCalendar();
        return;
    }

    const bool resizing = mode == BlockDragMode::resizeStart || mode == BlockDragMode::resizeEnd;
    // Conflicts are sought in the schedule as it was at the press, skipping the dragged entry, so
    // their indexes point into dragScheduleBefore.
    auto conflicts = findBlockConflicts (dragScheduleBefore, dragPreview, dragAssignmentIndex, resizing);
    endGesture();

    if (conflicts.empty())
    {
        const CueId cueId (dragCueId);
        // One call gets the cue's blocks before the press and as the drag left them, named after
        // the gesture, so the whole drag becomes one undo step.
        const auto result = model->replaceCueSchedule (cueId, dragCueBlocksBefore, getCueAssignments (cueId),
                                                       resizing ? "Resize Schedule Block" : "Move Schedule Block");

        // On failure the block goes back before the alert; the calendar is refreshed either way.
        if (! result.isOk())
        {
            restoreDraggedBlock();
            showBlockAlert ("Schedule Block", result.message, "Schedule block could not be updated.");
        }

        refreshAfterScheduleChange();

        return;
    }

    // The prompt takes the preview before restoreDraggedBlock writes the original back. Unless
    // something else changed the project, it then matches dragScheduleBefore again, which both
    // handlers check before acting.
    BlockConflictPrompt prompt { this, dragAssignmentIndex, dragPreview, std::move (conflicts) };
    restoreDraggedBlock();

    UiServices::QuestionBox question;
    question.icon = juce::MessageBoxIconType::QuestionIcon;
    question.buttons = okCancelButtons ("Yes", "Cancel");
    question.owner = this;

    if (resizing)
    {
        question.title = "Merge schedule blocks?";
        question.text = "The resized schedule block touches or overlaps another schedule block.";
    }
    else
    {
        question.title = "Replace existing scheduled cue?";
        question.text = "The selected schedule block overlaps another scheduled block.";
    }

    // The answer arrives later, and both handlers treat a result of 0 as refusal and change
    // nothing.
    services.askQuestion (question, [prompt, resizing] (int result) {
        if (prompt.calendar == nullptr)
            return;

        if (resizing)
            prompt.calendar->mergeTouchingBlocks (prompt, result);
        else
            prompt.calendar->applyMoveReplacingOverlaps (prompt, result);
    });
}

//==============================================================================
void CalendarScheduleComponent::applyMoveReplacingOverlaps (const BlockConflictPrompt& prompt, int result)
{
    // The question was asked about the project as it was at the press; if it
    // has changed since, the indexes no longer say which blocks to drop.
    if (result == 0 || ! scheduleAssignmentsEqual (model->data.scheduleAssignments, dragScheduleBefore))
        return;

    // The current list equals dragScheduleBefore here, so the replacement is built from it: the
    // candidate at its index and the conflicting entries dropped, recorded as one step.
    auto moved = model->replaceProjectSchedule (dragScheduleBefore,
                                                replaceOverlappedBlocks (model->data.scheduleAssignments, prompt.assignmentIndex,
                                                                         prompt.candidate, prompt.conflicts),
                                                "Move Schedule Block");

    if (! moved.isOk())
    {
        showBlockAlert ("Replace existing scheduled cue", moved.message, "Schedule block could not be moved.");
        return;
    }

    refreshAfterScheduleChange();
}

void CalendarScheduleComponent::mergeTouchingBlocks (const BlockConflictPrompt& prompt, int result)
{
    const auto& list = model->data.scheduleAssignments;

    // Besides the answer and the unchanged schedule, the index must still lie within the list
    // before the span is read.
    if (result == 0 || prompt.assignmentIndex < 0 || prompt.assignmentIndex >= (int) list.size()
        || ! scheduleAssignmentsEqual (list, dragScheduleBefore))
        return;

    // A candidate from day 6 to 8 that touches a block from day 3 to 5 merges into 3 to 8.
    const auto merged = mergedBlockSpan (prompt.candidate, list, prompt.conflicts);

    // The merged span can take in days that neither block covered, so it is validated before
    // anything is written.
    if (! isBlockPlacementValid (*model, merged.cueId, merged.startDate, merged.endDate))
    {
        services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "Merge schedule blocks",
                                   "The merged schedule block would include unavailable dates." });
        return;
    }

    const auto cueId = merged.cueId;
    // Only the cue's own blocks are replaced: the merged one at the dragged index, with the
    // conflicting ones dropped.
    auto mergedResult = model->replaceCueSchedule (cueId, dragCueBlocksBefore,
                                                   mergedCueBlocks (list, prompt.assignmentIndex, merged, prompt.conflicts),
                                                   "Merge Schedule Blocks");

    if (! mergedResult.isOk())
    {
        showBlockAlert ("Merge schedule blocks", mergedResult.message, "Schedule blocks could not be merged.");
        return;
    }

    refreshCalendar();
    // The merged block is selected, or the first block when it cannot be found.
    selectedBlockIndex = std::max (0, findVisibleBlockIndex (cueId, merged.startDate, merged.endDate));

    if (onSelectionChanged)
        onSelectionChanged (cueId, selectedBlockIndex);

    if (onScheduleChanged)
        onScheduleChanged();
}

//==============================================================================
int CalendarScheduleComponent::findAssignmentIndex (const ScheduleAssignment& block) const
{
    const auto& list = model->data.scheduleAssignments;

    // Returns the first entry equal by value, or -1 when there is none.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == block)
            return (int) i;

    return -1;
}

int CalendarScheduleComponent::findVisibleBlockIndex (const CueId& cueId, const CalendarDate& start, const CalendarDate& end) const
{
    const auto blocks = getVisibleBlocks (cueId);

    // Blocks are matched by dates among the cue's visible blocks; the result is -1 when none
    // matches.
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i]->startDate == start && blocks[i]->endDate == end)
            return (int) i;

    return -1;
}

void CalendarScheduleComponent::showBlockAlert (const juce::String& title, const std::string& message, const juce::String& fallback)
{
    // An empty message shows the fallback text instead.
    services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, title, message.empty() ? fallback : toJuceString (message) });
}

void CalendarScheduleComponent::refreshAfterScheduleChange()
{
    refreshCalendar();

    if (onScheduleChanged)
        onScheduleChanged();
}
} // namespace vellumar
