// Painting the cue timeline of a large project: 500 cues over one year at
// the week zoom (48 px a day), weekends off, one or two blocks a cue. Each
// iteration paints what one repaint of the calendar on a 1280 x 860 window
// paints: the label column and the timeline view, scrolled to the middle of
// the year and of the rows. Run under a display (xvfb-run -a).
#include "BenchmarkDesktop.h"
#include "project/WorkingDayRuns.h"
#include "ui/calendar/CalendarScheduleComponent.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace vellumar
{
namespace
{
using bench::Desktop;
using bench::QuietServices;

ProjectData yearOfCues()
{
    std::mt19937 random (500);
    ProjectData project;
    const CalendarDate start { 2026, 1, 5 };
    const CalendarDate deadline = addDays (start, 364);
    project.scheduleCalendar.setStartDate (start);
    project.scheduleCalendar.setDeadline (deadline);

    std::vector<CalendarDate> weekends;
    for (const auto& day : datesInRange (start, deadline))
        if (isWeekend (day))
            weekends.push_back (day);
    project.scheduleCalendar.setNonWorkingDays (weekends);

    for (int i = 0; i < 500; ++i)
    {
        Cue cue;
        cue.id = CueId ("cue-" + std::to_string (100000 + i * 7919 % 100000));
        cue.reelNumber = 1 + i % 8;
        cue.cueNumber = std::to_string (cue.reelNumber) + "M" + std::to_string (i / 8 + 1);
        cue.cueName = "Cue number " + std::to_string (i);
        cue.durationSeconds = 20.0 + (double) (random() % 2000) / 10.0;
        cue.difficulty = static_cast<CueDifficulty> (i % 3);
        cue.status = static_cast<CueStatus> (i % 4 == 0 ? 1 : 0);
        if (i % 3 != 0)
            cue.musicalStructure = MusicalStructure { "00:00:00:00", "00:01:00:00", 60.0, { MusicalStructureSegment() } };

        // Blocks on working days only: Monday to Wednesday or Thursday.
        for (int b = 0; b < 1 + i % 2; ++b)
        {
            const auto monday = addDays (start, 7 * (int) (random() % 50) + 7 * 26 * b % 364);
            project.scheduleAssignments.push_back ({ cue.id, monday, addDays (monday, 2 + (int) (random() % 2)) });
        }

        project.cues.push_back (std::move (cue));
    }

    return project;
}

struct Scene
{
    Scene()
    {
        model.resetToNewProject (yearOfCues());
        calendar = std::make_unique<CalendarScheduleComponent> (model, services);
        calendar->setSize (1280, 560); // the calendar's share of the Project screen
        calendar->selectCue (model.data.cues[250].id.text());
        calendar->selectDay (180, false);
        calendar->selectDay (186, true);

        auto& view = calendar->getTimelineViewport();
        view.setViewPosition (180 * 48, 250 * 38);
    }

    Desktop& desktop = Desktop::instance();
    ProjectModel model;
    QuietServices services;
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
