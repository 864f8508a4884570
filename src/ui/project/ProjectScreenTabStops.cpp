// Where Tab stops on the Project screen.
#include "ui/project/ProjectModeComponent.h"

namespace vellumar
{
// Passes two live facts to projectTabOrder: whether a cue is selected, and whether Remove Schedule
// is enabled, which stands for a selected block. The returned list then drops the cue fields,
// Remove Schedule, or both.
std::vector<ProjectControl> ProjectModeComponent::getTabOrder() const
{
    // Remove Schedule is open exactly while the selected cue has a block.
    return projectTabOrder (selectedCue() != nullptr, removeScheduleButton.isEnabled());
}

// Maps each Tab stop to the member control that should take focus. Callers must handle a nullptr
// result, because some stops have no control here.
juce::Component* ProjectModeComponent::findTabControl (ProjectControl control) noexcept
{
    using P = ProjectControl;

    switch (control)
    {
        case P::projectName: return &projectNameEditor;
        case P::startDate: return &startDateEditor;
        case P::deadline: return &deadlineEditor;
        case P::frameRate: return &fpsCombo;
        case P::reels: return &reelsEditor;
        case P::scheduleBlock: return &scheduleBlockCombo;
        case P::scheduleStart: return &scheduleStartEditor;
        case P::scheduleEnd: return &scheduleEndEditor;
        case P::assignSchedule: return &assignScheduleButton;
        case P::removeSchedule: return &removeScheduleButton;
        case P::cueName: return &cueNameEditor;
        case P::cueNumber: return &cueNumberEditor;
        case P::reel: return &reelEditor;
        case P::difficulty: return &difficultyCombo;
        case P::status: return &statusCombo;
        case P::notes: return &notesEditor;
        case P::cueOrder: return &cueOrderButton;
        case P::scheduleOrder: return &scheduleOrderButton;
        case P::newShellCue: return &newShellCueButton;
        case P::workingDays: return &workingDaysButton;
        case P::zoom: return &zoomCombo;
        case P::exportFormat: return &exportFormatCombo;
        case P::newProject: return &newProjectButton;
        case P::open: return &openButton;
        case P::save: return &saveButton;
        case P::saveAs: return &saveAsButton;
        // The two screen switches and the guide have no control in this component, so these three
        // stops fall through to a null result.
        case P::calculatorScreen:
        case P::projectScreen:
        case P::guide: return nullptr;
    }

    // Reached only for a value outside the enum's named members, because every named member
    // returns inside the switch.
    return nullptr;
}
} // namespace vellumar
