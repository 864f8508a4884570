/*
 * Builds the Project screen's Tab order as a list of controls. Optional groups are appended in
 * screen order, depending on whether a cue and a block are selected.
 */
#include "ui/project/ProjectTabOrder.h"

namespace vellumar
{
std::vector<ProjectControl> projectTabOrder (bool cueSelected, bool blockSelected)
{
    using P = ProjectControl;
    std::vector<ProjectControl> order { P::projectName, P::startDate, P::deadline, P::frameRate, P::reels };

    // Appends a group at the end only when its condition holds, so the groups keep their relative
    // order.
    const auto add = [&order] (std::initializer_list<P> controls, bool when) {
        if (when)
            order.insert (order.end(), controls);
    };

    // Stop counts: with neither a cue nor a block, 5 + 13 = 18 stops; with a cue but no block, 5 +
    // 4 + 6 + 13 = 28; with both, 29.
    add ({ P::scheduleBlock, P::scheduleStart, P::scheduleEnd, P::assignSchedule }, cueSelected);
    add ({ P::removeSchedule }, blockSelected);
    add ({ P::cueName, P::cueNumber, P::reel, P::difficulty, P::status, P::notes }, cueSelected);
    add ({ P::cueOrder, P::scheduleOrder, P::newShellCue, P::workingDays, P::zoom, P::exportFormat, P::newProject,
           P::open, P::save, P::saveAs, P::calculatorScreen, P::projectScreen, P::guide },
         true);
    return order;
}
} // namespace vellumar
