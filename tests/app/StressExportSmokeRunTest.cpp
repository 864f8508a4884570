/*
 * Tests runStressExportSmokeTestIn, which writes the stress-export files into a given folder,
 * prints a one-line verdict to a stream, writes a status file and returns an OperationResult. Each
 * test runs against a folder inside its own temporary folder and checks which files exist, the
 * status file's bytes and the verdict text. Failure cases block the folder or one of its files so
 * that a step fails. The helpers that build and write the status text, and the default output
 * folder, are also checked on their own.
 */
#include "app/StressExportSmokeTest.h"

#include "platform/SystemTemporaryFolder.h"
#include "support/ResultCodes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vellumar
{
namespace
{
namespace names = stressExportFiles;

// Raw file bytes, compared as memory so that CR LF line ends are checked exactly.
juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return block;
}

juce::MemoryBlock bytesOf (const char* text)
{
    // The text's bytes, without the terminating zero.
    return juce::MemoryBlock (text, std::strlen (text));
}

class StressExportSmokeRunTest : public ::testing::Test
{
protected:
    // Names of the folder's direct entries, files and folders alike, sorted case-sensitively so
    // that the result does not depend on the order the directory lists them in.
    juce::StringArray filesIn (const juce::File& folder) const
    {
        juce::StringArray found;
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
            found.add (entry.getFile().getFileName());
        found.sort (false);
        return found;
    }

    test::TemporaryFolder root { "smoke-run-test" };
    juce::File folder = root.getChildFile (names::folderName);
    // Collects what the run prints as its verdict.
    std::ostringstream verdict;
};

TEST_F (StressExportSmokeRunTest, OutputFolderIsTheNamedChildOfTheSystemTemporaryFolder)
{
    EXPECT_EQ (getStressExportOutputFolder(), getSystemTemporaryFolder().getChildFile ("Vellumar2 Stress Test Exports"));
}

TEST_F (StressExportSmokeRunTest, CleanRunWritesFiveFilesAndPass)
{
    // Files of an earlier run are replaced, not appended to.
    ASSERT_TRUE (folder.createDirectory());
    // A stale status and an oversized cue list, which the run must overwrite.
    ASSERT_TRUE (folder.getChildFile (names::status).replaceWithText ("FAIL\nold"));
    ASSERT_TRUE (folder.getChildFile (names::cueList).replaceWithText (juce::String::repeatedString ("x", 300000)));

    const auto result = runStressExportSmokeTestIn (folder, verdict);

    EXPECT_TRUE (result.isOk()) << result.message;
    // The expected list is written in the same sorted order that filesIn returns.
    EXPECT_EQ (filesIn (folder),
               juce::StringArray ({ names::cueSheet, names::cueList, names::report, names::project, names::status }));
    // On disk each status line ends in CR LF.
    EXPECT_EQ (bytesOf (folder.getChildFile (names::status)), bytesOf ("PASS\r\n"));
    // Smaller than the 300000-byte stale file, so the old content was replaced rather than
    // extended.
    EXPECT_LT (folder.getChildFile (names::cueList).getSize(), 300000);
    EXPECT_EQ (verdict.str(), "Vellumar2 stress-export smoke test: PASS (" + folder.getFullPathName().toStdString() + ")\n");
}

TEST_F (StressExportSmokeRunTest, FolderThatCannotBeMadeStopsAtTheReport)
{
    // A plain file where the parent folder should be.
    const auto blocker = root.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));
    // Its parent is a file, so this folder cannot be created.
    const auto unreachable = blocker.getChildFile (names::folderName);

    const auto result = runStressExportSmokeTestIn (unreachable, verdict);

    // The failure comes back as a write failure with the PDF step's message, not as a folder
    // error.
    EXPECT_EQ (test::codeOf (result), ResultCode::writeFailed);
    EXPECT_EQ (result.message, "Could not create the PDF file.");
    // No folder is left behind.
    EXPECT_FALSE (unreachable.exists());
    // The verdict line carries the message and the folder, and a second line reports that the
    // status file could not be written either.
    EXPECT_EQ (verdict.str(),
               "Vellumar2 stress-export smoke test: FAIL: Could not create the PDF file. (" + unreachable.getFullPathName().toStdString()
                   + ")\nCould not write the status file " + unreachable.getChildFile (names::status).getFullPathName().toStdString()
                   + ".\n");
}

TEST_F (StressExportSmokeRunTest, FailingStepEndsTheRunAndItsMessageIsTheVerdict)
{
    // A folder in place of the cue sheet makes that step fail; the project is
    // then neither saved nor reopened.
    ASSERT_TRUE (folder.getChildFile (names::cueSheet).createDirectory());

    const auto result = runStressExportSmokeTestIn (folder, verdict);

    EXPECT_EQ (test::codeOf (result), ResultCode::writeFailed);
    // The steps before the cue sheet ran and left their files, while the project that comes after
    // it was never written.
    EXPECT_TRUE (folder.getChildFile (names::report).existsAsFile());
    EXPECT_TRUE (folder.getChildFile (names::cueList).existsAsFile());
    EXPECT_FALSE (folder.getChildFile (names::project).exists());
    // The status file holds FAIL and the result's message, with CR LF after FAIL.
    EXPECT_EQ (folder.getChildFile (names::status).loadFileAsString(), "FAIL\r\n" + juce::String (result.message));
    EXPECT_NE (verdict.str().find ("FAIL: " + result.message), std::string::npos);
}

TEST_F (StressExportSmokeRunTest, UnwritableVerdictNeverLeavesAnOldPassBehind)
{
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (folder.getChildFile (names::status).replaceWithText ("PASS\n"));

    juce::String attempted;
    // A status writer that always fails and records the text it was given.
    const auto result = runStressExportSmokeTestIn (folder, verdict, [&] (const juce::File&, const juce::String& text) {
        attempted = text;
        return false;
    });

    // The run itself still passes; only the status write failed.
    EXPECT_TRUE (result.isOk());
    EXPECT_EQ (attempted, "PASS\n");
    // The earlier PASS file is gone even though the new one could not be written.
    EXPECT_FALSE (folder.getChildFile (names::status).exists());
    EXPECT_NE (verdict.str().find ("PASS"), std::string::npos);
    EXPECT_NE (verdict.str().find ("Could not write the status file"), std::string::npos);
}

TEST_F (StressExportSmokeRunTest, StatusTextPutsCrLfForEveryLineFeed)
{
    // On success the status text is PASS followed by a line feed; on failure it is FAIL, a line
    // feed and the message, and the detail list is left out.
    EXPECT_EQ (makeStressTestStatusText (OperationResult()), "PASS\n");
    EXPECT_EQ (makeStressTestStatusText (OperationResult (ResultCode::invalidData, "Cue count\nis 99.", { "detail" })),
               "FAIL\nCue count\nis 99.");

    const auto status = root.getChildFile (names::status);
    ASSERT_TRUE (writeStressTestStatus (status, "FAIL\nCue count\nis 99."));
    // writeStressTestStatus turns each line feed into CR LF as it writes.
    EXPECT_EQ (bytesOf (status), bytesOf ("FAIL\r\nCue count\r\nis 99."));
}
} // namespace
} // namespace vellumar
