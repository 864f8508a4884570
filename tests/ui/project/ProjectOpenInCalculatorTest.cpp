#include "ui/project/ProjectModeComponent.h"

#include "support/FakeUiServices.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
// "Open in Calculator" in the timeline's cue menu reaches the screen's
// onOpenCueInCalculator with the cue as it is when the item is chosen.
TEST (ProjectOpenInCalculator, TheMenuItemHandsOverTheCueStillThere)
{
    ProjectData project;
    for (const auto* id : { "a", "b" })
    {
        Cue cue;
        cue.id = CueId (id);
        cue.cueNumber = id;
        cue.cueName = std::string ("Cue ") + id;
        project.cues.push_back (cue);
    }

    ProjectModel model;
    model.resetToNewProject (project);
    test::FakeUiServices services;
    ProjectModeComponent screen (model, services);

    std::vector<std::string> opened;
    auto& calendar = screen.getCalendar();

    // Without a handler nothing happens.
    calendar.showCueContextMenu (model.data.cues[0], {}, false, 0);
    services.answerMenu (1);

    screen.onOpenCueInCalculator = [&opened] (const Cue& cue) { opened.push_back (cue.cueName); };

    model.data.cues[0].cueName = "Renamed";
    calendar.showCueContextMenu (model.data.cues[0], {}, false, 0);
    services.answerMenu (1);

    // A cue deleted while the menu is open is not opened.
    calendar.showCueContextMenu (model.data.cues[1], {}, false, 0);
    ASSERT_TRUE (model.deleteCue (CueId ("b")).isOk());
    services.answerMenu (1);

    EXPECT_EQ (opened, std::vector<std::string> { "Renamed" });
}
} // namespace
} // namespace vellumar
