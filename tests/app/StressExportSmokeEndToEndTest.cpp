#include "app/CommandLineSwitch.h"
#include "app/StressExportSmokeTest.h"
#include "project/ProjectFileStore.h"
#include "project/StressTestCheck.h"
#include "project/StressTestProject.h"
#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
namespace names = stressExportFiles;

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
    juce::File folder = tmp.getChildFile ("Vellumar2 Stress Test Exports");
};

TEST_F (StressExportSmokeEndToEndTest, SwitchWritesFiveCheckedFilesAndPass)
{
    const auto run = runProgram ({ "--some-other-flag", stressExportSmokeSwitch });

    EXPECT_EQ (run.exitCode, 0) << run.output;
    EXPECT_NE (run.output.find ("Vellumar2 stress-export smoke test: PASS"), std::string::npos) << run.output;

    // Status: exactly "PASS" and CR LF.
    juce::MemoryBlock status;
    ASSERT_TRUE (folder.getChildFile (names::status).loadFileAsData (status)) << run.output;
    EXPECT_EQ (status.toString(), "PASS\r\n");

    // The report passes qpdf's structural check.
    const auto report = folder.getChildFile (names::report);
    const auto qpdf = test::runTool ({ "qpdf", "--check", report.getFullPathName() });
    EXPECT_EQ (qpdf.exitCode, 0) << qpdf.output;

    // The workbook opens in openpyxl with both sheets and a row per cue.
    const auto workbook = folder.getChildFile (names::cueSheet);
    const auto script = juce::File (__FILE__).getParentDirectory().getSiblingFile ("export").getChildFile ("read_workbook.py");
    const auto readOut = tmp.getChildFile ("workbook.json");
    const auto python = test::runTool ({ "/usr/bin/python3", script.getFullPathName(), workbook.getFullPathName(),
                                         readOut.getFullPathName() });
    ASSERT_EQ (python.exitCode, 0) << python.output;
    const auto read = juce::JSON::parse (readOut);
    const auto* sheetNames = read["sheetNames"].getArray();
    ASSERT_NE (sheetNames, nullptr);
    ASSERT_EQ (sheetNames->size(), 2);
    EXPECT_EQ ((*sheetNames)[0].toString(), "Cue Sheet");
    EXPECT_EQ ((*sheetNames)[1].toString(), "Cue Sheet Guide");
    EXPECT_GT (read["sheets"]["Cue Sheet"]["cells"].getDynamicObject()->getProperties().size(), 100 * 4);

    // The cue list is CR LF text naming the project's cues.
    const auto cueList = folder.getChildFile (names::cueList).loadFileAsString();
    EXPECT_TRUE (cueList.contains ("\r\n"));
    EXPECT_FALSE (cueList.replace ("\r\n", "").containsChar ('\n'));

    // The project file reopens through the program's own loader as the same
    // project, which still passes the stress checks.
    auto reopened = loadProjectFile (folder.getChildFile (names::project));
    ASSERT_TRUE (reopened.result.isOk()) << reopened.result.message;
    EXPECT_TRUE (checkStressTestProject (reopened.project).isOk());
    const auto built = buildStressTestProject();
    EXPECT_TRUE (reopened.project.info == built.info);
    EXPECT_TRUE (reopened.project.cues == built.cues);
    EXPECT_TRUE (reopened.project.scheduleAssignments == built.scheduleAssignments);
}
} // namespace
} // namespace vellumar
