#pragma once

#include "calculator/OperationResult.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <iosfwd>

namespace vellumar
{
// Names inside the system's temporary folder (see SystemTemporaryFolder.h).
namespace stressExportFiles
{
inline constexpr const char* folderName = "Vellumar2 Stress Test Exports";
inline constexpr const char* report = "Vellumar2 Stress Project Report.pdf";
inline constexpr const char* cueList = "Vellumar2 Stress Project Cue List.txt";
inline constexpr const char* cueSheet = "Vellumar2 Stress Cue Sheet.xlsx";
inline constexpr const char* project = "Vellumar2 Stress Test Project.vellumar";
inline constexpr const char* status = "stress-test-status.txt";
} // namespace stressExportFiles

// "Vellumar2 Stress Test Exports" in the system's temporary folder.
juce::File getStressExportOutputFolder();

// The smoke test's steps in order: build and check the stress-test project,
// write its report, cue list and cue sheet, save it, reopen the saved file and
// check the reopened project. The first failing step ends the run and its
// result is returned; success when every step passed.
OperationResult runStressExportSteps (const juce::File& outputFolder);

// "PASS\n" or "FAIL\n" followed by the result's message.
juce::String makeStressTestStatusText (const OperationResult& result);

// Writes the status text with the safe writer, every lone line feed as CR LF.
bool writeStressTestStatus (const juce::File& statusFile, const juce::String& text);

using StressTestStatusWriter = std::function<bool (const juce::File&, const juce::String&)>;

// One whole run in the given folder: removes an earlier run's status file
// first (so that a run whose verdict cannot be written never leaves an old
// "PASS" behind), runs the steps, writes the status file and prints the
// verdict line to the given stream. Returns the final result.
OperationResult runStressExportSmokeTestIn (const juce::File& outputFolder,
                                            std::ostream& verdictStream,
                                            const StressTestStatusWriter& writeStatus = writeStressTestStatus);

// The "--vellumar2-stress-export-smoke" run of the application: the whole run
// in the default folder with the verdict on standard error, then the request
// to quit. The exit code stays 0 whatever the verdict.
void runStressExportSmokeTest();
} // namespace vellumar
