#include "app/CommandLineSwitch.h"
#include "support/StressExportChecks.h"
#include "support/TemporaryFolder.h"
#include "windows/X11Windows.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

    int differing = 0;
    for (int y = 0; y < onWindows.header.height; ++y)
        for (int x = 0; x < onWindows.header.width; ++x)
        {
            const auto a = onWindows.header.at (x, y);
            const auto b = onLinux.header.at (x, y);
            for (int shift : { 0, 8, 16 })
                if (std::abs ((int) ((a >> shift) & 0xff) - (int) ((b >> shift) & 0xff)) > 40)
                {
                    ++differing;
                    break;
                }
        }
    // About 170 of the 204,800 pixels differ here; without the title some 900
    // would, without the Calculator button some 1,800.
    EXPECT_LT (differing, onWindows.header.width * onWindows.header.height / 400) << differing << " pixels differ";
}
} // namespace
} // namespace vellumar
