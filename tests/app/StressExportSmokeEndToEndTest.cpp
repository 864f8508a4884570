#include "app/CommandLineSwitch.h"
#include "support/StressExportChecks.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// The program as built, started the way a user or a CI job starts it: with
// the switch, and TMPDIR pointing at a folder of the test's own.
class StressExportSmokeEndToEndTest : public ::testing::Test
{
protected:
    test::ToolRun runProgram (const juce::StringArray& arguments) const
    {
        juce::StringArray command { "/usr/bin/env", "TMPDIR=" + tmp.getFile().getFullPathName() };

        // The program brings up the GUI layer even for the headless run.
        if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty()
            && juce::File ("/usr/bin/xvfb-run").existsAsFile())
            command.addArray ({ "/usr/bin/xvfb-run", "-a" });

        // A program that missed the switch would open its window and wait:
        // end it rather than the test run.
        command.addArray ({ "/usr/bin/timeout", "120" });
        command.add (VELLUMAR_APP_PATH);
        command.addArray (arguments);
        return test::runTool (command);
    }

    test::TemporaryFolder tmp { "smoke-e2e" };
    juce::File folder = tmp.getChildFile (stressExportFiles::folderName);
};

TEST_F (StressExportSmokeEndToEndTest, SwitchWritesFiveCheckedFilesAndPass)
{
    const auto run = runProgram ({ "--some-other-flag", stressExportSmokeSwitch });

    EXPECT_EQ (run.exitCode, 0) << run.output;
    EXPECT_NE (run.output.find ("Vellumar2 stress-export smoke test: PASS"), std::string::npos) << run.output;

    test::expectStressExportFilesPass (folder, tmp);
}
} // namespace
} // namespace vellumar
