/*
 * Records the schedule, calendar and information edits for juce::UndoManager. Each perform runs
 * twice in two different ways. The first call validates through the model's apply operation and
 * stores the extra state undo needs only if that succeeds. Later calls are redos, which restore
 * the recorded new state directly. Undo restores the recorded old state, and every path returns
 * what reportActionResult gives, where an empty result means success.
 */
#include "project/ScheduleUndoableActions.h"

#include "project/ProjectModel.h"

#include <utility>

namespace vellumar
{
UpdateProjectInfoUndoableAction::UpdateProjectInfoUndoableAction (ProjectModel* owner, ProjectInfo previousInfo,
                                                                  ProjectInfo updatedInfo)
    : model (owner), oldInfo (std::move (previousInfo)), newInfo (std::move (updatedInfo))
{
}

bool UpdateProjectInfoUndoableAction::perform()
{
    // A loaded project may carry calendar dates that differ from its
    // information; undo must give those back, not the information's.
    const auto calendarStart = model->data.scheduleCalendar.startDate;
    const auto calendarDeadline = model->data.scheduleCalendar.deadline;

    // On redo the calendar dates are set to the new information's own dates.
    if (performedBefore)
    {
        model->restoreProjectInfo (newInfo, newInfo.startDate, newInfo.deadline);
        return model->reportActionResult ({});
    }

    // If apply fails, returning false tells the undo manager the action failed, and nothing below
    // is recorded.
    if (! model->reportActionResult (model->applyProjectInfo (newInfo)))
        return false;

    // These were read before apply ran, so they are the calendar's dates from before the change.
    oldCalendarStart = calendarStart;
    oldCalendarDeadline = calendarDeadline;
    performedBefore = true;
    return true;
}

bool UpdateProjectInfoUndoableAction::undo()
{
    // Restores the information together with the calendar dates it had before the first perform.
    model->restoreProjectInfo (oldInfo, oldCalendarStart, oldCalendarDeadline);
    return model->reportActionResult ({});
}

//==============================================================================
UpdateScheduleCalendarUndoableAction::UpdateScheduleCalendarUndoableAction (ProjectModel* owner,
                                                                            ScheduleCalendar previousCalendar,
                                                                            ScheduleCalendar updatedCalendar)
    : model (owner), oldCalendar (std::move (previousCalendar)), newCalendar (std::move (updatedCalendar))
{
}

bool UpdateScheduleCalendarUndoableAction::perform()
{
    // Read before apply for the same reason as in the information action: undo gives these dates
    // back to the information.
    const auto infoStart = model->data.info.startDate;
    const auto infoDeadline = model->data.info.deadline;

    if (performedBefore)
    {
        // On redo the information's dates are set to the new calendar's own dates.
        model->restoreScheduleCalendar (newCalendar, newCalendar.startDate, newCalendar.deadline);
        return model->reportActionResult ({});
    }

    if (! model->reportActionResult (model->applyScheduleCalendar (newCalendar)))
        return false;

    oldInfoStart = infoStart;
    oldInfoDeadline = infoDeadline;
    performedBefore = true;
    return true;
}

bool UpdateScheduleCalendarUndoableAction::undo()
{
    // Puts back the old calendar and the information dates taken before the first perform.
    model->restoreScheduleCalendar (oldCalendar, oldInfoStart, oldInfoDeadline);
    return model->reportActionResult ({});
}

//==============================================================================
ReplaceCueScheduleUndoableAction::ReplaceCueScheduleUndoableAction (ProjectModel* owner,
                                                                    std::string&& cueIdText,
                                                                    std::vector<ScheduleAssignment>&& previousBlocks,
                                                                    std::vector<ScheduleAssignment>&& updatedBlocks)
    : model (owner),
      cueId (std::move (cueIdText)),
      oldBlocks (std::move (previousBlocks)),
      newBlocks (std::move (updatedBlocks))
{
    // A moved-from string or vector is valid but unspecified, so clearing is what leaves the
    // arguments empty.
    cueIdText.clear();
    previousBlocks.clear();
    updatedBlocks.clear();
}

bool ReplaceCueScheduleUndoableAction::perform()
{
    // The id is rebuilt from its stored text on every call.
    const CueId id { cueId };

    // Where the cue's blocks stand now is where undo puts the old ones back.
    // During a drag these are the preview entries, which occupy the places the
    // blocks had at the press.
    auto positions = model->getCueBlockPositions (id);

    if (performedBefore)
    {
        // Redo replaces the blocks without validating them. It still records positions again, so
        // the next undo restores the places the blocks had just before this redo.
        model->replaceCueBlocks (id, newBlocks);
        oldPositions = std::move (positions);
        return model->reportActionResult ({});
    }

    if (! model->reportActionResult (model->applyCueSchedule (id, newBlocks)))
        return false;

    // Positions are kept only after the validated apply succeeded.
    oldPositions = std::move (positions);
    performedBefore = true;
    return true;
}

bool ReplaceCueScheduleUndoableAction::undo()
{
    // Puts the old blocks back at the recorded positions, not at the end of the list.
    model->restoreCueBlocks (CueId { cueId }, oldBlocks, oldPositions);
    return model->reportActionResult ({});
}

//==============================================================================
ReplaceProjectScheduleUndoableAction::ReplaceProjectScheduleUndoableAction (ProjectModel* owner,
                                                                            std::vector<ScheduleAssignment>&& previousAssignments,
                                                                            std::vector<ScheduleAssignment>&& updatedAssignments)
    : model (owner),
      oldAssignments (std::move (previousAssignments)),
      newAssignments (std::move (updatedAssignments))
{
    // Clearing makes the arguments empty, as the declaration promises.
    previousAssignments.clear();
    updatedAssignments.clear();
}

bool ReplaceProjectScheduleUndoableAction::perform()
{
    // The whole list is swapped, so no positions are needed; redo restores the new list without
    // validating it.
    if (performedBefore)
    {
        model->restoreProjectSchedule (newAssignments);
        return model->reportActionResult ({});
    }

    if (! model->reportActionResult (model->applyProjectSchedule (newAssignments)))
        return false;

    performedBefore = true;
    return true;
}

bool ReplaceProjectScheduleUndoableAction::undo()
{
    // Restores the full list as it was before the first perform.
    model->restoreProjectSchedule (oldAssignments);
    return model->reportActionResult ({});
}
} // namespace vellumar
