// Painting the cue timeline of a large project: 500 cues over one year at
// the week zoom (48 px a day), weekends off, one or two blocks a cue. Each
// iteration paints what one repaint of the calendar on a 1280 x 860 window
// paints: the label column and the timeline view, scrolled to the middle of
// the year and of the rows. Run under a display (xvfb-run -a).
#include "BenchmarkDesktop.h"
#include "BenchmarkProjects.h"
#include "ui/calendar/CalendarScheduleComponent.h"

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
        model.resetToNewProject (bench::yearOfCues());
        calendar = std::make_unique<CalendarScheduleComponent> (model, services);
        calendar->setSize (1280, 560); // the calendar's share of the Project screen
        calendar->selectCue (model.data.cues[250].id.text());
        calendar->selectDay (180, false);
        calendar->selectDay (186, true);

        auto& view = calendar->getTimelineViewport();
        view.setViewPosition (180 * 48, 250 * 38);
    }

    std::unique_ptr<CalendarScheduleComponent> calendar;
};

Scene& scene()
{
    static Scene s;
    return s;
}

// The whole calendar as a window repaint draws it: both viewports' views.
void paintCalendar (benchmark::State& state)
{
    auto& calendar = *scene().calendar;
    juce::Image image (juce::Image::RGB, calendar.getWidth(), calendar.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        calendar.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (400, 300));
    }

    state.counters["cues"] = (double) scene().model.data.cues.size();
    state.counters["days"] = (double) calendar.getDays().size();
}

// Only the timeline canvas's view, as after a horizontal scroll.
void paintTimelineView (benchmark::State& state)
{
    auto& calendar = *scene().calendar;
    auto& view = calendar.getTimelineViewport();
    auto& canvas = calendar.getTimelineCanvas();
    juce::Image image (juce::Image::RGB, view.getViewWidth(), view.getViewHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        g.setOrigin (-view.getViewPosition());
        g.reduceClipRegion (view.getViewArea());
        canvas.paint (g);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}

BENCHMARK (paintCalendar)->Unit (benchmark::kMillisecond);
BENCHMARK (paintTimelineView)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace vellumar
