#include "app/Settings.h"
#include "app/StressExportSmokeTest.h"
#include "export/CueSheetWorkbook.h"
#include "export/MidiTempoMap.h"
#include "export/ProjectCueList.h"
#include "export/report/ProjectReport.h"
#include "platform/FileNameLength.h"
#include "platform/FileSystemCalls.h"
#include "project/ProjectFileStore.h"
#include "project/ProjectFixtures.h"
#include "support/FaultyFileSystemCalls.h"
#include "support/ResultCodes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#if ! JUCE_WINDOWS
 #include <csignal>
 #include <sys/resource.h>
#endif

namespace vellumar
{
namespace
{
// Every writer of the program, each writing a fresh file over an old one.
struct WriterRow
{
    const char* name;
    const char* fileName;
    std::function<OperationResult (const juce::File&)> write;

    // The message for a failure of each call; a call not listed is not checked.
    std::map<std::string, std::string> messages;
    // Where they differ, the messages when there is no old file.
    std::map<std::string, std::string> newFileMessages = {};

    std::string messageFor (const std::string& call, bool oldFile) const
    {
        if (! oldFile)
            if (const auto found = newFileMessages.find (call); found != newFileMessages.end())
                return found->second;
        const auto found = messages.find (call);
        return found != messages.end() ? found->second : std::string();
    }
};

std::map<std::string, std::string> byStep (const std::string& create, const std::string& write, const std::string& replace)
{
    return { { "createFolder", create }, { "createNewFile", create }, { "write", write }, { "syncFile", write },
             { "close", write }, { "replace", replace }, { "syncFolder", replace } };
}

ExportDetails makeDetails()
{
    ExportDetails details;
    details.composer = "Composer";
    details.producer = "Producer";
    details.darkMode = true;
    return details;
}

std::vector<WriterRow> allWriters()
{
    const auto project = std::make_shared<ProjectData> (test::makeFullProject());
    const auto replaceProject = std::string ("Project file could not be safely replaced.");
    const auto temporaryProject = std::string ("Temporary project file could not be written.");
    auto projectMessages = byStep (temporaryProject, temporaryProject, replaceProject);
    projectMessages["createFolder"] = "Project file directory could not be created.";

    return {
        { "project", "score.vellumar",
          [project] (const juce::File& target) { return saveProjectFile (*project, target); },
          projectMessages },
        { "cue list", "list.txt",
          [project] (const juce::File& target) { return exportProjectCueList (*project, target, juce::Time::getCurrentTime()); },
          byStep ("Could not write the Project Cue List file.", "Could not write the Project Cue List file.",
                  "Could not write the Project Cue List file.") },
        { "cue sheet", "sheet.xlsx",
          [project] (const juce::File& target) { return exportCueSheetWorkbook (*project, makeDetails(), target, juce::Time::getCurrentTime()); },
          byStep ("Could not create the temporary Cue Sheet file.", "Could not finish writing the Cue Sheet workbook.",
                  "Could not safely replace the Cue Sheet file.") },
        { "report", "report.pdf",
          [project] (const juce::File& target) { return exportProjectReportPdf (*project, makeDetails(), target, juce::Time::getCurrentTime()); },
          byStep ("Could not create the PDF file.", "Could not write the PDF file.", "Could not write the PDF file.") },
        { "MIDI tempo map", "map.mid",
          [project] (const juce::File& target) {
              const auto& cue = *std::find_if (project->cues.begin(), project->cues.end(),
                                                [] (const Cue& c) { return c.hasMusicalStructure(); });
              return exportMidiTempoMap (cue, target, { true, true, true });
          },
          byStep ("The existing MIDI file could not be replaced.", "The MIDI file could not be written.",
                  "The existing MIDI file could not be replaced."),
          { { "createFolder", "The MIDI file could not be created." },
            { "createNewFile", "The MIDI file could not be created." },
            { "replace", "The MIDI file could not be created." },
            { "syncFolder", "The MIDI file could not be created." } } },
        { "status file", "stress-test-status.txt",
          [] (const juce::File& target) {
              return writeStressTestStatus (target, "FAIL\nThe message\nof a failed run.")
                         ? OperationResult()
                         : OperationResult (ResultCode::writeFailed, {});
          },
          {} },
        // The settings file reports no failure; it keeps the old file and
        // the values, and tries again later.
        { "settings", "Vellumar.settings",
          [] (const juce::File& target) {
              SettingsFile settings (target, makeSettingsOptions());
              settings.setValue (settingsKeys::exportMarkers, true); // written at once
              const bool saved = ! settings.needsToBeSaved();

              // One write a run: the one the file tries again as it closes is another.
              settings.setNeedsToBeSaved (false);
              return saved ? OperationResult() : OperationResult (ResultCode::writeFailed, {});
          },
          {} },
    };
}

class WriterFaultTableTest : public ::testing::Test
{
protected:
    static std::string readBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return std::string (static_cast<const char*> (block.getData()), block.getSize());
    }

    static juce::StringArray namesIn (const juce::File& folder)
    {
        juce::StringArray names;
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
            names.add (entry.getFile().getFileName());
        return names;
    }

    test::TemporaryFolder root { "fault-table" };
};

const std::string oldBytes = "the previous file, which must survive\r\n";

enum class Start
{
    oldFileInPlace,
    folderMissing
};

struct Fault
{
    const char* name;
    std::function<void (test::FaultyFileSystemCalls&, int)> inject;
};

const Fault faults[] = {
    { "ENOSPC", [] (auto& calls, int n) { calls.failCall (n, std::make_error_code (std::errc::no_space_on_device)); } },
    { "EIO", [] (auto& calls, int n) { calls.failCall (n, std::make_error_code (std::errc::io_error)); } },
    { "short write", [] (auto& calls, int n) { calls.shortenWrite (n); } },
};

// Each writer, from an old file in place and from a missing folder, with each
// call failing in turn (and each write coming up short in turn) until a run
// gets through: every failure is reported, leaves the old file byte for byte
// and no temporary file behind. Only when the folder cannot be synced after
// the rename does the target hold the new file, complete.
TEST_F (WriterFaultTableTest, EveryWriterSurvivesEveryFailingCall)
{
    int runs = 0;

    for (const auto& row : allWriters())
        for (const auto start : { Start::oldFileInPlace, Start::folderMissing })
            for (const auto& fault : faults)
                for (int n = 1;; ++n)
                {
                    ASSERT_LT (n, 100) << row.name << ": the writer never finished";
                    ++runs;

                    const auto folder = root.getChildFile (juce::String (runs));
                    const auto target = start == Start::folderMissing ? folder.getChildFile ("new").getChildFile (row.fileName)
                                                                      : folder.getChildFile (row.fileName);
                    if (start == Start::oldFileInPlace)
                    {
                        ASSERT_TRUE (folder.createDirectory().wasOk());
                        ASSERT_TRUE (target.replaceWithData (oldBytes.data(), oldBytes.size()));
                    }

                    test::FaultyFileSystemCalls calls;
                    fault.inject (calls, n);
                    OperationResult result;
                    {
                        ScopedFileSystemCalls inPlace (calls);
                        result = row.write (target);
                    }

                    SCOPED_TRACE (std::string (row.name) + (start == Start::folderMissing ? ", missing folder, " : ", old file, ")
                                  + fault.name + " at " + std::to_string (n) + " (" + calls.getFailedCall() + ")");

                    if (! calls.faultHappened())
                    {
                        // Past the last call: this run must succeed.
                        ASSERT_TRUE (result.isOk()) << result.message;
                        EXPECT_EQ (readBytes (target), calls.getWrittenBytes());
                        EXPECT_EQ (namesIn (target.getParentDirectory()), juce::StringArray (row.fileName));
                        break;
                    }

                    EXPECT_EQ (test::codeOf (result), ResultCode::writeFailed) << result.message;
                    if (const auto message = row.messageFor (calls.getFailedCall(), start == Start::oldFileInPlace); ! message.empty())
                        EXPECT_EQ (result.message, message);

                    const auto expectedNames = calls.getFailedCall() == "syncFolder" || start == Start::oldFileInPlace
                                                   ? juce::StringArray (row.fileName)
                                                   : juce::StringArray();
                    EXPECT_EQ (namesIn (target.getParentDirectory()), expectedNames);

                    if (calls.getFailedCall() == "syncFolder")
                        EXPECT_EQ (readBytes (target), calls.getWrittenBytes());
                    else if (start == Start::oldFileInPlace)
                        EXPECT_EQ (readBytes (target), oldBytes);
                }

    RecordProperty ("runs", runs);
}

// A name no file system takes, as a user may type it into a save dialog,
// is refused by every writer with the same plain message, and nothing is made.
TEST_F (WriterFaultTableTest, EveryWriterRefusesANameTooLongForTheFileSystem)
{
    for (const auto& row : allWriters())
    {
        SCOPED_TRACE (row.name);
        const auto target = root.getChildFile (juce::String::repeatedString ("n", maxFileNameLength) + row.fileName);
        const auto result = row.write (target);

        EXPECT_EQ (test::codeOf (result), ResultCode::writeFailed);
        if (! row.messages.empty())
            EXPECT_EQ (result.message, "The file name is too long.");
        EXPECT_TRUE (namesIn (root).isEmpty()) << namesIn (root).joinIntoString (", ");
    }
}

#if ! JUCE_WINDOWS
// The same on a real device that fills up: a file size limit makes the
// system's own writes come up short, then fail, as on a full disk.
TEST_F (WriterFaultTableTest, ARealShortWriteIsAFailure)
{
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit previous {};
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);

    for (const auto& row : allWriters())
    {
        const auto target = root.getChildFile (row.fileName);
        ASSERT_TRUE (target.replaceWithData (oldBytes.data(), oldBytes.size()));

        auto limited = previous;
        limited.rlim_cur = 16;
        ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &limited), 0);
        const auto result = row.write (target);
        setrlimit (RLIMIT_FSIZE, &previous);

        EXPECT_EQ (test::codeOf (result), ResultCode::writeFailed) << row.name;
        EXPECT_EQ (readBytes (target), oldBytes) << row.name;
        EXPECT_EQ (namesIn (root), juce::StringArray (row.fileName)) << row.name;
        target.deleteFile();
    }

    std::signal (SIGXFSZ, previousHandler);
}
#endif
} // namespace
} // namespace vellumar
