// One keystroke in a Calculator field, the whole road: the edit of the
// selected segment through the session, its change message, the refresh of
// every control of the screen, the result box's layout in its viewport and
// its paint as its viewport shows it, with 100 segments in the session. Typing must never lag a
// 60 Hz frame, also with a tempo of twelve nines, whose bar count saturates
// (a refresh must not walk those bars one by one). Run under a display
// (xvfb-run -a).
#include "BenchmarkDesktop.h"
#include "app/Settings.h"
#include "ui/calculator/MainComponent.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace vellumar
{
namespace
{
using bench::Desktop;
using bench::QuietServices;

void keystrokeInAFullSession (benchmark::State& state, CalcMode mode, double firstTempo)
{
    Desktop::instance();
    const juce::TemporaryFile settingsFile (".settings");
    const ScopedSettingsFile settings (settingsFile.getFile());
    QuietServices services;
    MainComponent main (services);
    main.setSize (1280, 860);

    auto& session = main.getAppState();
    while (session.getSegments().size() < 100)
        session.addSegment();
    session.setSelectedIndex (50);
    session.updateSelectedSegment ([mode] (SegmentData& s) {
        s.mode = mode;
        s.endTimecode = "00:00:47:12";
    });
    session.dispatchPendingMessages();

    // What the window repaints of the box: the part its viewport shows.
    auto& viewport = main.getResultViewport();
    juce::Image image (juce::Image::ARGB, viewport.getWidth(), viewport.getHeight(), true);
    int heightChanges = 0;
    int lastHeight = main.getResultBox().getHeight();

    int keystroke = 0;
    for (auto _ : state)
    {
        // The tempo typed one digit further each time, as the editor stores it.
        const auto tempo = firstTempo + (double) (keystroke++ % 60);
        session.updateSelectedSegment ([tempo] (SegmentData& s) { s.tempo = tempo; });
        session.dispatchPendingMessages(); // the change message: refreshFromState

        juce::Graphics g (image);
        viewport.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (40, 40));

        heightChanges += main.getResultBox().getHeight() != lastHeight ? 1 : 0;
        lastHeight = main.getResultBox().getHeight();
    }

    // How often the box changed its height, which repaints its frame anew.
    state.counters["heightChanges"] = benchmark::Counter ((double) heightChanges, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE (keystrokeInAFullSession, barsBeats, CalcMode::barsBeats, 100.0)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (keystrokeInAFullSession, perfectFit, CalcMode::perfectFit, 100.0)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (keystrokeInAFullSession, cueOptimiser, CalcMode::cueOptimiser, 100.0)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (keystrokeInAFullSession, barsBeatsHugeTempo, CalcMode::barsBeats, 999999999999.0)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (keystrokeInAFullSession, cueOptimiserHugeTempo, CalcMode::cueOptimiser, 999999999999.0)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace vellumar
