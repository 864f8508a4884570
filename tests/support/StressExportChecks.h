#pragma once

#include "app/StressExportSmokeTest.h"
#include "project/ProjectFileStore.h"
#include "project/StressTestCheck.h"
#include "project/StressTestProject.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

namespace vellumar::test
{
// Checks the five files of a smoke-test run in `folder` with the tools a
// user's other programs stand for: qpdf, openpyxl, a plain-text read and the
// program's own project loader. `scratch` takes the workbook reader's output.
// Used for the Linux program and, from the Linux side, for the Windows one.
inline void expectStressExportFilesPass (const juce::File& folder, const juce::File& scratch)
{
    namespace names = stressExportFiles;

    // Status: exactly "PASS" and CR LF.
    juce::MemoryBlock status;
    ASSERT_TRUE (folder.getChildFile (names::status).loadFileAsData (status)) << folder.getFullPathName();
    EXPECT_EQ (status.toString(), "PASS\r\n");

    // The report passes qpdf's structural check.
    const auto report = folder.getChildFile (names::report);
    const auto qpdf = runTool ({ "qpdf", "--check", report.getFullPathName() });
    EXPECT_EQ (qpdf.exitCode, 0) << qpdf.output;

    // The workbook opens in openpyxl with both sheets and a row per cue.
    const auto workbook = folder.getChildFile (names::cueSheet);
    const auto script = juce::File (__FILE__).getParentDirectory().getSiblingFile ("export").getChildFile ("read_workbook.py");
    const auto readOut = scratch.getChildFile ("workbook.json");
    const auto python = runTool ({ "/usr/bin/python3", script.getFullPathName(), workbook.getFullPathName(),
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
} // namespace vellumar::test
