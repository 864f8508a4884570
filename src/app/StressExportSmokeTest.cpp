/*
 * Runs a headless export check: it builds the stress-test project, checks it, writes a PDF report,
 * a cue list and a workbook into one folder, saves the project, reopens it and checks the reopened
 * copy. runStressExportSteps stops at the first failing step and returns that step's result.
 * runStressExportSmokeTestIn wraps those steps: it first deletes the old status file, then writes
 * the new status text through a writer that callers can swap, and prints one verdict line.
 * runStressExportSmokeTest runs this in the temporary-folder location with the verdict on standard
 * error, then asks the application to quit.
 */
#include "app/StressExportSmokeTest.h"

#include "common/Utf8Text.h"
#include "export/CueSheetWorkbook.h"
#include "export/ExportDetails.h"
#include "export/ProjectCueList.h"
#include "export/report/ProjectReport.h"
#include "platform/SafeFileWriter.h"
#include "platform/SystemTemporaryFolder.h"
#include "project/ProjectFileStore.h"
#include "project/StressTestCheck.h"
#include "project/StressTestProject.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace vellumar
{
juce::File getStressExportOutputFolder()
{
    return getSystemTemporaryFolder().getChildFile (stressExportFiles::folderName);
}

OperationResult runStressExportSteps (const juce::File& outputFolder)
{
    const auto project = buildStressTestProject();

    // A folder that cannot be made shows up as the first writer's own failure.
    (void) outputFolder.createDirectory();

    // The built project is checked before anything is written, so a project that fails the check
    // ends the run before any export file is made.
    if (auto checked = checkStressTestProject (project); ! checked.isOk())
        return checked;

    ExportDetails details;
    details.composer = toJuceString (project.info.composer);
    details.director = toJuceString (project.info.director);
    details.producer = "QA Producer";
    details.darkMode = true;

    // One timestamp is taken once and passed to all three exports, so they all carry the same
    // generation time.
    const auto generatedAt = juce::Time::getCurrentTime();

    if (auto written = exportProjectReportPdf (project, details, outputFolder.getChildFile (stressExportFiles::report),
                                               generatedAt);
        ! written.isOk())
        return written;

    if (auto written = exportProjectCueList (project, outputFolder.getChildFile (stressExportFiles::cueList), generatedAt);
        ! written.isOk())
        return written;

    if (auto written = exportCueSheetWorkbook (project, details, outputFolder.getChildFile (stressExportFiles::cueSheet),
                                               generatedAt);
        ! written.isOk())
        return written;

    const auto projectFile = outputFolder.getChildFile (stressExportFiles::project);

    if (auto saved = saveProjectFile (project, projectFile); ! saved.isOk())
        return saved;

    // The check at the end runs on the reopened copy, not the built one, so the run fails when
    // saving and loading do not give back a project that passes the check.
    auto reopened = loadProjectFile (projectFile);
    if (! reopened.result.isOk())
        return std::move (reopened.result);

    return checkStressTestProject (reopened.project);
}

juce::String makeStressTestStatusText (const OperationResult& result)
{
    return juce::String (result.isOk() ? "PASS\n" : "FAIL\n") + toJuceString (result.message);
}

bool writeStressTestStatus (const juce::File& statusFile, const juce::String& text)
{
    return writeFileSafely (statusFile, withWindowsLineEnds (text.toStdString())).isOk();
}

OperationResult runStressExportSmokeTestIn (const juce::File& outputFolder,
                                            std::ostream& verdictStream,
                                            const StressTestStatusWriter& writeStatus)
{
    const auto statusFile = outputFolder.getChildFile (stressExportFiles::status);
    (void) statusFile.deleteFile();

    auto result = runStressExportSteps (outputFolder);
    // The writer's success only decides whether the extra warning line is printed; it never
    // changes the result returned.
    const auto written = writeStatus (statusFile, makeStressTestStatusText (result));

    // Each CR and each LF becomes one space, and trim drops any outer spaces, so the verdict stays
    // on a single line; e.g. "a\r\nb" becomes "a  b".
    const auto message = toJuceString (result.message).replaceCharacters ("\r\n", "  ").trim();
    verdictStream << "Vellumar2 stress-export smoke test: "
                  << (result.isOk() ? juce::String ("PASS") : "FAIL: " + message) << " ("
                  << outputFolder.getFullPathName() << ")" << std::endl;

    if (! written)
        verdictStream << "Could not write the status file " << statusFile.getFullPathName() << "." << std::endl;

    return result;
}

void runStressExportSmokeTest()
{
    (void) runStressExportSmokeTestIn (getStressExportOutputFolder(), std::cerr);
    juce::JUCEApplicationBase::quit();
}
} // namespace vellumar
