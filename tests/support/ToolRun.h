#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace vellumar::test
{
// The exit code and combined output of a command-line tool that checks a
// written file (qpdf, pdftotext, midicsv, ...).
struct ToolRun
{
    int exitCode = -1;
    std::string output;
};

// Checks that read a written file back with one of those Linux tools run on
// the Linux side only: a Windows test program under Wine cannot start them
// (it hangs or fails). This line goes before the first tool run; on Windows
// the test ends there as skipped, after the checks that need no tool.
#ifdef _WIN32
 #define VELLUMAR_LINUX_TOOLS_ONLY(tools) \
     GTEST_SKIP() << "reads the file back with " tools ": checked by the Linux test run only"
#else
 #define VELLUMAR_LINUX_TOOLS_ONLY(tools) static_cast<void> (0)
#endif

inline ToolRun runTool (const juce::StringArray& arguments)
{
    ToolRun run;
   #ifdef _WIN32
    run.output = "Linux tools are not started from a Windows test program: " + arguments[0].toStdString();
    return run;
   #else
    juce::ChildProcess process;

    if (! process.start (arguments, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
    {
        run.output = "could not start " + arguments[0].toStdString();
        return run;
    }

    run.output = process.readAllProcessOutput().toStdString();
    process.waitForProcessToFinish (30000);
    run.exitCode = static_cast<int> (process.getExitCode());
    return run;
   #endif
}
} // namespace vellumar::test
