#include "app/CommandLineSwitch.h"
#include "calculator/CalcMode.h"
#include "support/StressExportChecks.h"
#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"
#include "support/X11Windows.h"
#include "ui/calculator/MainLayout.h"
#include "ui/calculator/ModeSelectorComponent.h"
#include "ui/calculator/ResultBoxGeometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace vellumar
{
namespace
{
// The Windows program, Vellumar.exe, run under Wine and checked from here
// with the Linux tools. scripts/test names it in $VELLUMAR_WINDOWS_APP once
// scripts/build-windows has built it; without it these tests are skipped.
class WindowsProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windowsApp = juce::File (juce::SystemStats::getEnvironmentVariable ("VELLUMAR_WINDOWS_APP", {}));
        if (! windowsApp.existsAsFile())
            GTEST_SKIP() << "VELLUMAR_WINDOWS_APP does not name Vellumar.exe: build it with scripts/build-windows";
    }

    // A Windows program (or one of Wine's own) under Wine, given a hard limit.
    static juce::StringArray underWine (const juce::StringArray& command, int timeoutSeconds = 300)
    {
        juce::StringArray line { "/usr/bin/env", "VELLUMAR_WINE_TIMEOUT=" + juce::String (timeoutSeconds), VELLUMAR_WINE_RUN };
        line.addArray (command);
        return line;
    }

    // What Wine's own programs print comes last, after anything Wine says.
    static juce::String lastLineOf (const std::string& output)
    {
        const auto lines = juce::StringArray::fromLines (juce::String (output).trim());
        return lines[lines.size() - 1].trim();
    }

    juce::File windowsApp;
    test::TemporaryFolder scratch { "windows" };
};

TEST_F (WindowsProgramTest, SmokeSwitchWritesFiveCheckedFilesIntoTheWindowsTemporaryFolder)
{
    // The folder Windows gives the user for temporary files, and where it is here.
    const auto windowsTemp = test::runTool (underWine ({ "cmd", "/c", "echo %TEMP%" }, 60));
    ASSERT_EQ (windowsTemp.exitCode, 0) << windowsTemp.output;
    const auto tempFolder = lastLineOf (windowsTemp.output);
    ASSERT_TRUE (tempFolder.matchesWildcard ("?:\\*", true)) << tempFolder;
    const auto unixTemp = test::runTool (underWine ({ "winepath", "-u", tempFolder }, 60));
    ASSERT_EQ (unixTemp.exitCode, 0) << unixTemp.output;
    const auto folder = juce::File (lastLineOf (unixTemp.output)).getChildFile (stressExportFiles::folderName);
    ASSERT_TRUE (folder.deleteRecursively());

    const auto run = test::runTool (underWine ({ windowsApp.getFullPathName(), stressExportSmokeSwitch }));

    EXPECT_EQ (run.exitCode, 0) << run.output;
    const auto verdict = juce::String ("Vellumar2 stress-export smoke test: PASS (") + tempFolder + "\\"
                         + stressExportFiles::folderName + ")";
    EXPECT_TRUE (juce::String (run.output).contains (verdict)) << run.output;

    test::expectStressExportFilesPass (folder, scratch);
}

// Starts a program, waits for its window, reads the window's top band once
// it has stopped changing, then closes the window the way a window manager
// would and waits for the program to end.
struct ShownWindow
{
    bool appeared = false;
    bool ended = false;
    test::WindowPixels header;
};

ShownWindow showWindow (const juce::StringArray& command)
{
    constexpr int bandHeight = 160; // the header and the line above it
    ShownWindow shown;
    test::X11Desktop desktop;
    if (! desktop.isOpen())
        return shown;

    juce::ChildProcess program;
    if (! program.start (command, 0))
        return shown;

    Window window = 0;
    const auto deadline = juce::Time::getMillisecondCounter() + 120000;
    while (juce::Time::getMillisecondCounter() < deadline && program.isRunning())
    {
        if (window == 0)
            window = desktop.findViewableWindow ("Vellumar 2");

        if (window != 0)
        {
            auto pixels = desktop.capture (window, bandHeight);
            if (! pixels.rgb.empty() && pixels == shown.header)
                break;
            shown.header = std::move (pixels);
        }
        juce::Thread::sleep (500);
    }

    shown.appeared = window != 0 && ! shown.header.rgb.empty();
    if (window != 0)
        desktop.requestClose (window);
    shown.ended = program.waitForProcessToFinish (60000);
    if (! shown.ended)
        program.kill();
    return shown;
}

// Pixels of the colour of the title's letters.
int countTitleInk (const test::WindowPixels& pixels)
{
    int count = 0;
    for (auto rgb : pixels.rgb)
        if (((rgb >> 16) & 0xff) > 200 && ((rgb >> 8) & 0xff) > 200 && (rgb & 0xff) > 200)
            ++count;
    return count;
}

TEST_F (WindowsProgramTest, WindowAppearsWithItsHeaderDrawnAsOnLinux)
{
    test::X11Desktop desktop;
    ASSERT_TRUE (desktop.isOpen()) << "no X display: run under xvfb-run";

    const auto onLinux = showWindow ({ VELLUMAR_APP_PATH });
    ASSERT_TRUE (onLinux.appeared);
    const auto onWindows = showWindow (underWine ({ windowsApp.getFullPathName() }));
    ASSERT_TRUE (onWindows.appeared) << "no window \"Vellumar 2\" from Vellumar.exe";
    EXPECT_TRUE (onWindows.ended) << "Vellumar.exe did not quit when its window was closed";

    // The header's card, buttons and title are drawn, with the same embedded
    // fonts as on Linux: the two bands differ only at a few glyph edges.
    ASSERT_EQ (onWindows.header.width, onLinux.header.width);
    EXPECT_GT (countTitleInk (onWindows.header), 300);

    const auto differing = test::countDifferingPixels (onWindows.header, onLinux.header,
                                                 { onWindows.header.width, onWindows.header.height });
    // About 170 of the 204,800 pixels differ here; without the title some 900
    // would, without the Calculator button some 1,800.
    EXPECT_LT (differing, onWindows.header.width * onWindows.header.height / 400) << differing << " pixels differ";
}

// Where the calculator's parts are in the main window, from the program's own
// layout of its content, which sits under the framework's menu bar.
struct CalculatorPlaces
{
    juce::Rectangle<int> durationModeButton, durationField, tempoModeButton, barsField, projectModeButton;
    juce::Rectangle<int> inputModeButtons, calculationModeButtons, headline, projectScreen;
};

CalculatorPlaces calculatorPlaces (juce::Rectangle<int> window)
{
    const auto menuBarHeight = juce::LookAndFeel_V4().getDefaultMenuBarHeight();
    const auto l = computeMainLayout (window.getWidth(), window.getHeight() - menuBarHeight);
    const auto modes = layoutModeSelector (l.modeSelector.getWidth(), l.modeSelector.getHeight());
    const auto inWindow = [menuBarHeight] (juce::Rectangle<int> r) { return r.translated (0, menuBarHeight); };

    CalculatorPlaces p;
    p.durationModeButton = inWindow (l.durationModeButton);
    p.durationField = inWindow (l.durationEditor);
    p.tempoModeButton = inWindow (modes.buttons[(std::size_t) CalcMode::tempo] + l.modeSelector.getPosition());
    p.barsField = inWindow (l.barsEditor);
    p.projectModeButton = inWindow (l.projectModeButton);
    p.inputModeButtons = inWindow (l.timecodeModeButton.getUnion (l.tapTempoModeButton));
    p.calculationModeButtons = inWindow (l.modeSelector);
    // The RESULTS box fills its viewport while it needs no scrolling.
    const auto results = l.resultViewport;
    p.headline = inWindow (getHeadlineBounds (results.getWidth(), results.getHeight()) + results.getPosition());
    p.projectScreen = inWindow (l.projectScreen);
    return p;
}

// The window at each stage of the drive below, or what went wrong: most
// often a step whose effect never showed on the screen.
struct DrivenWindow
{
    juce::String failure;
    CalculatorPlaces places;
    test::WindowPixels start, calculated, projectScreen;
};

bool xdotool (const juce::StringArray& arguments)
{
    juce::StringArray line { "xdotool" };
    line.addArray (arguments);
    return test::runTool (line).exitCode == 0;
}

// The window's picture once it has stood still for stillMs: captures taken
// one after another showed no change for that long. Empty when the window
// went away, or kept changing until the cap.
test::WindowPixels waitUntilStill (const test::X11Desktop& desktop, Window window, int capMs)
{
    constexpr juce::uint32 stillMs = 1000;
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) capMs;
    test::WindowPixels last;
    auto unchangedSince = juce::Time::getMillisecondCounter();
    while (juce::Time::getMillisecondCounter() < deadline)
    {
        auto now = desktop.capture (window);
        if (now.rgb.empty())
            return {};
        if (! (now == last))
        {
            last = std::move (now);
            unchangedSince = juce::Time::getMillisecondCounter();
        }
        else if (juce::Time::getMillisecondCounter() - unchangedSince >= stillMs)
        {
            return last;
        }
        juce::Thread::sleep (50);
    }
    return {};
}

// The window's picture once the given area differs from `before` and the
// window has then stood still; empty when that did not happen before the cap.
test::WindowPixels waitForChangeIn (const test::X11Desktop& desktop, Window window, const test::WindowPixels& before,
                                    juce::Rectangle<int> area, int capMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) capMs;
    while (juce::Time::getMillisecondCounter() < deadline)
    {
        const auto now = desktop.capture (window);
        if (now.rgb.empty() || now.width != before.width || now.height != before.height)
            return {};
        if (test::countDifferingPixels (now, before, area) > 0)
            return waitUntilStill (desktop, window, (int) (deadline - juce::Time::getMillisecondCounter()));
        juce::Thread::sleep (50);
    }
    return {};
}

// Starts the program and works its calculator as a user would, with the
// mouse and keys of the display: "Duration", 30 and Return into DURATION
// (SECONDS), "Tempo", 16 and Return into BARS (128 BPM for 16 bars of 4/4 in
// 30 s), then the Project screen. Each step must change the area it works
// on: the input-mode buttons, the field, the calculation-mode buttons, the
// headline, the screen.
DrivenWindow driveCalculator (const juce::StringArray& command)
{
    DrivenWindow run;
    test::X11Desktop desktop;
    juce::ChildProcess program;
    if (! xdotool ({ "version" }))
    {
        run.failure = "xdotool does not run: scripts/build-windows installs it";
        return run;
    }
    // A window an earlier program left on the display, while it closes, is
    // not this program's.
    const auto earlier = desktop.isOpen() ? desktop.findViewableWindow ("Vellumar 2") : 0;
    if (! desktop.isOpen() || ! program.start (command, 0))
    {
        run.failure = "the program did not start";
        return run;
    }

    Window window = 0;
    const auto deadline = juce::Time::getMillisecondCounter() + 120000;
    while (window == 0 && juce::Time::getMillisecondCounter() < deadline && program.isRunning())
    {
        window = desktop.findViewableWindow ("Vellumar 2", earlier);
        juce::Thread::sleep (100);
    }

    // The first paint, with its header's title.
    while (window != 0 && juce::Time::getMillisecondCounter() < deadline && program.isRunning())
    {
        run.start = waitUntilStill (desktop, window, 5000);
        if (! run.start.rgb.empty() && countTitleInk (run.start) > 300)
            break;
        juce::Thread::sleep (100);
    }

    const auto windowId = juce::String ((juce::int64) window);
    const auto click = [&] (juce::Rectangle<int> place) {
        xdotool ({ "mousemove", "--window", windowId, juce::String (place.getCentreX()),
                   juce::String (place.getCentreY()), "click", "1" });
    };
    // A click puts the caret where it lands: the field's text is cleared
    // first with plain keys: Ctrl+A sent this way is now and then lost under
    // Wine.
    const auto typeInto = [&] (juce::Rectangle<int> field, const juce::String& text) {
        click (field);
        juce::Thread::sleep (300);
        xdotool ({ "key", "End" });
        xdotool ({ "key", "--repeat", "12", "BackSpace" });
        xdotool ({ "type", "--delay", "50", text });
        xdotool ({ "key", "Return" });
    };

    // Each step starts from a window that has stood still, so that a late
    // repaint of the step before (a loaded machine, Wine) is not taken for
    // its own, and ends once the area it works on has changed and the window
    // has stood still again. The caps only end a step that never shows.
    constexpr int capMs = 30000;
    test::WindowPixels shown;
    const auto step = [&] (const juce::String& name, juce::Rectangle<int> area, std::function<void()> act) {
        if (run.failure.isNotEmpty())
            return;
        const auto before = waitUntilStill (desktop, window, capMs);
        if (before.rgb.empty())
        {
            run.failure = "the window never stood still before " + name;
            return;
        }
        act();
        shown = waitForChangeIn (desktop, window, before, area, capMs);
        if (shown.rgb.empty())
            run.failure = "the window never showed " + name;
    };

    if (window == 0)
        run.failure = program.isRunning() ? "no window \"Vellumar 2\" within two minutes"
                                          : "the program ended before its window showed";
    else if (run.start.rgb.empty())
        run.failure = "the window was never drawn with its title";
    else
        run.places = calculatorPlaces (desktop.bounds (window));

    const auto& places = run.places;
    step ("a click on \"Duration\"", places.inputModeButtons, [&] { click (places.durationModeButton); });
    step ("30 and Return into DURATION (SECONDS)", places.durationField, [&] { typeInto (places.durationField, "30"); });
    step ("a click on \"Tempo\"", places.calculationModeButtons, [&] { click (places.tempoModeButton); });
    step ("16 and Return into BARS", places.headline, [&] { typeInto (places.barsField, "16"); });
    run.calculated = shown;
    step ("a click on \"Project\"", places.projectScreen, [&] { click (places.projectModeButton); });
    run.projectScreen = shown;

    if (window != 0)
        desktop.requestClose (window);
    if (! program.waitForProcessToFinish (30000))
        program.kill();
    return run;
}

TEST_F (WindowsProgramTest, WindowAnswersClicksAndKeysAsOnLinux)
{
    test::X11Desktop desktop;
    ASSERT_TRUE (desktop.isOpen()) << "no X display: run under xvfb-run";

    const auto onLinux = driveCalculator ({ VELLUMAR_APP_PATH });
    ASSERT_TRUE (onLinux.failure.isEmpty()) << "Linux program: " << onLinux.failure;
    const auto onWindows = driveCalculator (underWine ({ windowsApp.getFullPathName() }));
    ASSERT_TRUE (onWindows.failure.isEmpty()) << "Vellumar.exe: " << onWindows.failure;
    ASSERT_EQ (onWindows.start.width, onLinux.start.width);
    ASSERT_EQ (onWindows.start.height, onLinux.start.height);

    const auto& places = onLinux.places;
    const auto areaOf = [] (juce::Rectangle<int> r) { return r.getWidth() * r.getHeight(); };

    // The steps did what they should on both: other input-mode and
    // calculation-mode buttons marked, a new headline, then another screen.
    for (const auto* run : { &onLinux, &onWindows })
    {
        EXPECT_GT (test::countDifferingPixels (run->start, run->calculated, places.inputModeButtons), 1000);
        EXPECT_GT (test::countDifferingPixels (run->start, run->calculated, places.calculationModeButtons), 1000);
        EXPECT_GT (test::countDifferingPixels (run->start, run->calculated, places.headline), 500);
        EXPECT_GT (test::countDifferingPixels (run->calculated, run->projectScreen, places.projectScreen),
                   areaOf (places.projectScreen) / 20);
    }

    // And the same on both. Small text differs at a few glyph edges (some 0.3 %
    // of the Project screen, 0.15 % of the button rows), a button marked or not
    // in some 2,500 pixels, a screen not shown in some 7 %. The headline is
    // drawn alike to the pixel: one digit more or less ("128" against "120")
    // differs in some 60.
    const struct
    {
        const char* what;
        const test::WindowPixels& fromWindows;
        const test::WindowPixels& fromLinux;
        juce::Rectangle<int> area;
        int allowed;
    } compared[] = {
        { "input-mode buttons", onWindows.calculated, onLinux.calculated, places.inputModeButtons,
          areaOf (places.inputModeButtons) / 100 },
        { "calculation-mode buttons", onWindows.calculated, onLinux.calculated, places.calculationModeButtons,
          areaOf (places.calculationModeButtons) / 100 },
        { "headline (128.000 BPM)", onWindows.calculated, onLinux.calculated, places.headline, 20 },
        { "Project screen", onWindows.projectScreen, onLinux.projectScreen, places.projectScreen,
          areaOf (places.projectScreen) / 100 },
    };
    for (const auto& c : compared)
    {
        const auto differing = test::countDifferingPixels (c.fromWindows, c.fromLinux, c.area);
        EXPECT_LE (differing, c.allowed) << c.what << ": " << differing << " pixels differ";
    }
}
} // namespace
} // namespace vellumar
