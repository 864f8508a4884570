// Refreshing the Project screen, as after every cue edit, over a large
// project: 500 cues over one year (the calendar benchmark's project), the
// screen on the desktop at 1280 x 860 with the middle cue selected. Besides
// the time, each refresh's resizes of the calendar's two canvases are
// counted: each makes the timeline's viewport lay out its bars and repaint
// again. Run under a display (xvfb-run -a).
#include "BenchmarkDesktop.h"
#include "BenchmarkProjects.h"
#include "ui/project/ProjectModeComponent.h"

// From the tests' support: the resize count, and the lenient X error handler
// that keeps the process alive where, without a window manager, the framework
// names window properties that do not exist yet.
#include "../tests/support/ResizeCounter.h"
#include "../tests/support/X11Errors.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace vellumar
{
namespace
{
struct Scene : bench::ProjectScene
{
    Scene()
    {
        auto project = bench::yearOfCues();
        project.info.projectName = "A Year of Cues";
        project.info.projectType = "Series";
        project.info.director = "A. Director";
        project.info.composer = "A. Composer";
        project.info.fps = { "24", 24.0, false };
        project.info.reels = 8;
        project.info.startDate = project.scheduleCalendar.startDate;
        project.info.deadline = project.scheduleCalendar.deadline;
        model.resetToNewProject (std::move (project));

        screen = std::make_unique<ProjectModeComponent> (model, services);
        screen->setBounds (0, 0, 1280, 860);
        test::ignoreX11Errors();
        screen->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        screen->setVisible (true);
        screen->selectedRowsChanged (250);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    }

    ~Scene() { screen->removeFromDesktop(); }

    std::unique_ptr<ProjectModeComponent> screen;
};

Scene& scene()
{
    static Scene s;
    return s;
}

// One refresh with nothing changed in the project, as the screen runs it
// after an edit that leaves the rows as they were.
void refreshProjectScreen (benchmark::State& state)
{
    auto& screen = *scene().screen;
    test::ResizeCounter timelineCanvas (screen.getCalendar().getTimelineCanvas());
    test::ResizeCounter labelCanvas (screen.getCalendar().getLabelCanvas());

    for (auto _ : state)
        screen.refreshFromModel();

    state.counters["timelineCanvasResizes"] = benchmark::Counter ((double) timelineCanvas.resizes, benchmark::Counter::kAvgIterations);
    state.counters["labelCanvasResizes"] = benchmark::Counter ((double) labelCanvas.resizes, benchmark::Counter::kAvgIterations);
    state.counters["cues"] = (double) scene().model.data.cues.size();
}

BENCHMARK (refreshProjectScreen)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace vellumar
