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

inline ToolRun runTool (const juce::StringArray& arguments)
{
    juce::ChildProcess process;
    ToolRun run;

    if (! process.start (arguments, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
    {
        run.output = "could not start " + arguments[0].toStdString();
        return run;
    }

    run.output = process.readAllProcessOutput().toStdString();
    process.waitForProcessToFinish (30000);
    run.exitCode = static_cast<int> (process.getExitCode());
    return run;
}
} // namespace vellumar::test
