#pragma once

#include <vector>

namespace vellumar
{
// The controls of the Project screen that Tab stops at, the window's header
// among them.
enum class ProjectControl
{
    projectName,
    startDate,
    deadline,
    frameRate,
    reels,
    scheduleBlock,
    scheduleStart,
    scheduleEnd,
    assignSchedule,
    removeSchedule,
    cueName,
    cueNumber,
    reel,
    difficulty,
    status,
    notes,
    cueOrder,
    scheduleOrder,
    newShellCue,
    workingDays,
    zoom,
    exportFormat,
    newProject,
    open,
    save,
    saveAs,
    calculatorScreen,
    projectScreen,
    guide
};

// The Project screen's Tab order: PROJECT INFO's fields as they stand, then
// the schedule fields with Assign and Remove Schedule, CUE DETAILS top to
// bottom (the read-only timecodes and duration take no input and are left
// out), then the rest of the timeline's header, EXPORT and the window's
// header. Without a selected cue its fields are left out, and Remove
// Schedule without a selected block.
std::vector<ProjectControl> projectTabOrder (bool cueSelected, bool blockSelected);
} // namespace vellumar
