// Painting the main window with the guide open at 1280 x 920 into an ARGB
// image, as the window draws into its back buffer on X11: once in full (what
// a repaint of the open guide costs), a frame of the slide itself (drawn over
// the picture of the window taken as the slide starts, which is also timed),
// and only the pulsing selection frame (what each tick costs at rest).
// Needs an X display for the framework's GUI layer: run under xvfb-run.
#include "BenchmarkDesktop.h"
#include "app/GuideSlide.h"
#include "ui/calculator/MainComponent.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace vellumar
{
namespace
{
constexpr int windowWidth = 1280;
constexpr int windowHeight = 920;

juce::MouseEvent clickAt (juce::Component& c, juce::Point<int> p)
{
    const auto pos = p.toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos, {},
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                             &c, &c, now, pos, now, 1, false);
}

// The main component with the guide slid fully open, on a clock of its own.
struct OpenGuide
{
    OpenGuide()
    {
        services.millisecondCounter = 1000.0;
        main = std::make_unique<MainComponent> (services);
        main->setSize (windowWidth, windowHeight);
        main->toggleGuide();
        services.millisecondCounter += guideSlideDurationMs;
        main->timerCallback();
    }

    ~OpenGuide()
    {
        main->stopTimer();
    }

    GuideOverlayComponent& overlay() { return main->getGuideOverlay(); }

    // The first paint after the slide keeps the unchanging backgrounds as
    // images; every later one draws from them.
    juce::Image paintOnce()
    {
        juce::Image image (juce::Image::ARGB, windowWidth, windowHeight, true);
        juce::Graphics g (image);
        main->paintEntireComponent (g, true);
        return image;
    }

    void select (int targetId)
    {
        auto& o = overlay();
        const auto bounds = o.getCalculatorTargets()[(size_t) targetId - 1].bounds;
        o.mouseDown (clickAt (o, bounds.getCentre()));
    }

    bench::Desktop& desktop = bench::Desktop::instance();
    bench::QuietServices services;
    std::unique_ptr<MainComponent> main;
};

void paintAll (benchmark::State& state, OpenGuide& guide)
{
    auto image = guide.paintOnce();

    for (auto _ : state)
    {
        juce::Graphics g (image);
        guide.main->paintEntireComponent (g, true);
    }
}

void fullPaintPrompt (benchmark::State& state)
{
    OpenGuide guide;
    paintAll (state, guide);
}

void fullPaintSelectedSection (benchmark::State& state)
{
    OpenGuide guide;
    guide.select (4); // the calculation modes: the longest section text
    paintAll (state, guide);
}

void fullPaintWorkflow (benchmark::State& state)
{
    OpenGuide guide;
    guide.overlay().setActiveTab (GuideTab::workflows);
    guide.overlay().stepWorkflow (2); // 14 steps: the column scrolls
    paintAll (state, guide);
}

// A frame of the slide, half-way through its 220 ms (open to 0.875): the
// overlay changes size and opacity on every frame, over the picture of what
// lies beneath, taken as the slide began.
void slideFrameHalfway (benchmark::State& state)
{
    bench::Desktop::instance();
    bench::QuietServices services;
    services.millisecondCounter = 1000.0;
    MainComponent main (services);
    main.setSize (windowWidth, windowHeight);
    main.toggleGuide();
    services.millisecondCounter += guideSlideDurationMs / 2.0;
    main.timerCallback();
    juce::Image image (juce::Image::ARGB, windowWidth, windowHeight, true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        main.paintEntireComponent (g, true);
    }

    main.stopTimer();
}

// The Guide click that starts the slide: it paints what lies beneath the
// overlay once, for the slide's frames to draw from.
void slideStart (benchmark::State& state)
{
    bench::Desktop::instance();
    bench::QuietServices services;
    services.millisecondCounter = 1000.0;
    MainComponent main (services);
    main.setSize (windowWidth, windowHeight);

    for (auto _ : state)
    {
        main.toggleGuide();

        // Closed again and at rest, off the clock.
        state.PauseTiming();
        main.toggleGuide();
        services.millisecondCounter += guideSlideDurationMs;
        main.timerCallback();
        state.ResumeTiming();
    }

    main.stopTimer();
}

// One tick of the pulse at rest: the window repaints only the frame's bands.
void pulseTickLargestSection (benchmark::State& state)
{
    OpenGuide guide;
    guide.select (5); // the results section, the largest frame
    juce::RectangleList<int> bands;
    for (const auto& band : guide.overlay().getSelectionFrameBands())
        bands.add (band.translated (0, guideOverlayTop));
    auto image = guide.paintOnce();

    for (auto _ : state)
    {
        juce::Graphics g (image);
        g.reduceClipRegion (bands);
        guide.main->paintEntireComponent (g, true);
    }
}
} // namespace
} // namespace vellumar

BENCHMARK (vellumar::fullPaintPrompt)->Unit (benchmark::kMillisecond);
BENCHMARK (vellumar::fullPaintSelectedSection)->Unit (benchmark::kMillisecond);
BENCHMARK (vellumar::fullPaintWorkflow)->Unit (benchmark::kMillisecond);
BENCHMARK (vellumar::slideFrameHalfway)->Unit (benchmark::kMillisecond);
BENCHMARK (vellumar::slideStart)->Unit (benchmark::kMillisecond);
BENCHMARK (vellumar::pulseTickLargestSection)->Unit (benchmark::kMillisecond);
