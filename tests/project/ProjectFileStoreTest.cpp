/*
 * Tests how project files are saved and loaded: a save checks the data, writes a temporary file
 * beside the target, checks that file as a document and only then replaces the target, while a
 * load refuses by path, file kind, extension, size, encoding and the parse step that failed. Each
 * outcome is an OperationResult whose code, message and details the tests compare exactly. Each
 * test gets a fresh temporary folder from the fixture, and namesInFolder lists it afterwards so
 * that any temporary file a save left behind would show. Write faults are injected by installing
 * FaultyFileSystemCalls with ScopedFileSystemCalls for the length of a block.
 */
#include "ProjectFixtures.h"

#include "common/DocumentText.h"
#include "common/JsonReader.h"
#include "project/ProjectFileStore.h"
#include "project/ProjectJson.h"
#include "support/FaultyFileSystemCalls.h"
#include "support/PlatformSupport.h"
#include "support/RecordingInputStream.h"
#include "support/ResultCodes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vellumar
{
namespace
{
using Messages = std::vector<std::string>;

// Details are compared as std::string, so the full path is turned into one here for the cases
// whose detail names a file.
std::string pathOf (const juce::File& file)
{
    return file.getFullPathName().toStdString();
}

// gtest builds a new fixture for each test, so every test writes into its own empty "store-test"
// folder.
class ProjectFileStoreTest : public ::testing::Test
{
protected:
    // Everything in the folder, by name, so that a left-over temporary file
    // shows up.
    juce::StringArray namesInFolder (const juce::File& dir) const
    {
        juce::StringArray names;
        // Lists only the direct children, files and folders alike, which is the level where a
        // save's temporary file would be left.
        for (const auto& entry : dir.findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (entry.getFileName());
        // Sorted so that the comparison with the expected lists does not depend on the order in
        // which the file system returns its entries.
        names.sort (false);
        return names;
    }

    juce::File writeFile (const juce::String& name, const juce::String& text)
    {
        auto file = folder.getChildFile (name);
        // Written as 8-bit text without a byte-order mark.
        file.replaceWithText (text, false, false, "\n");
        return file;
    }

    juce::File writeProjectText (const juce::String& text)
    {
        // Every parse-failure case overwrites this one file, so the cases cannot see each other's
        // leftovers.
        return writeFile ("doc.vellumar", text);
    }

    test::TemporaryFolder folder { "store-test" };
};

TEST_F (ProjectFileStoreTest, SavedProjectLoadsEqualAndTwiceTheSame)
{
    const auto project = test::makeFullProject();
    // Neither "new" nor "sub" exists yet, so the save has to create both folders.
    const auto file = folder.getChildFile ("new/sub/score.vellumar");

    const auto saved = saveProjectFile (project, file);
    ASSERT_TRUE (saved.isOk()) << saved.message;
    EXPECT_TRUE (saved.message.empty());
    EXPECT_TRUE (saved.details.empty());
    // The file must hold exactly the text of projectToJsonText, byte for byte.
    EXPECT_EQ (file.loadFileAsString(), projectToJsonText (project));
    // Only the target remains in its folder, so the temporary file is gone after a successful
    // save.
    EXPECT_EQ (namesInFolder (file.getParentDirectory()), juce::StringArray { "score.vellumar" });

    // Two loads of the same file must give equal projects, so a load does not change what it
    // reads.
    const auto first = loadProjectFile (file);
    const auto second = loadProjectFile (file);
    ASSERT_TRUE (first.result.isOk()) << first.result.message;
    EXPECT_TRUE (first.result.message.empty());
    EXPECT_TRUE (first.result.details.empty());
    EXPECT_TRUE (test::projectsEqual (first.project, project));
    EXPECT_TRUE (test::projectsEqual (first.project, second.project));
}

TEST_F (ProjectFileStoreTest, ExtensionLetterCaseIsIgnored)
{
    // The extension is checked without regard to letter case, both when saving and when loading.
    const auto file = folder.getChildFile ("LOUD.VELLUMAR");
    ASSERT_TRUE (saveProjectFile (test::makeFullProject(), file).isOk());
    EXPECT_TRUE (loadProjectFile (file).result.isOk());
}

TEST_F (ProjectFileStoreTest, SaveRefusesBeforeWriting)
{
    // An empty juce::File stands for no path at all, so the details have no path to name and stay
    // empty.
    const auto noPath = saveProjectFile (test::makeFullProject(), juce::File());
    EXPECT_EQ (test::codeOf (noPath), ResultCode::noFilePath);
    EXPECT_EQ (noPath.message, "No project file path was provided.");
    EXPECT_TRUE (noPath.details.empty());

    const auto json = folder.getChildFile ("score.json");
    const auto wrongExtension = saveProjectFile (test::makeFullProject(), json);
    EXPECT_EQ (test::codeOf (wrongExtension), ResultCode::wrongFileExtension);
    EXPECT_EQ (wrongExtension.message, "Project file must use the .vellumar extension.");
    EXPECT_EQ (wrongExtension.details, Messages { pathOf (json) });

    // "blocker" is a regular file, so no folder can be created beneath it.
    const auto blocker = writeFile ("blocker", "a file where a folder should be");
    const auto underFile = blocker.getChildFile ("x/score.vellumar");
    const auto noFolder = saveProjectFile (test::makeFullProject(), underFile);
    EXPECT_EQ (test::codeOf (noFolder), ResultCode::writeFailed);
    EXPECT_EQ (noFolder.message, "Project file directory could not be created.");
    // The detail names the folder that could not be made ("blocker/x"), not the target file.
    EXPECT_EQ (noFolder.details, Messages { pathOf (underFile.getParentDirectory()) });

    auto project = test::makeFullProject();
    // The director is required by the data check, so this save is refused as invalid data.
    project.info.director = "";
    const auto target = folder.getChildFile ("created/score.vellumar");
    const auto invalid = saveProjectFile (project, target);
    EXPECT_EQ (test::codeOf (invalid), ResultCode::invalidData);
    EXPECT_EQ (invalid.message, "Project data is not valid for saving.");
    EXPECT_EQ (invalid.details, Messages { "Director is required." });
    // The target's folder is still created for this refused save, but nothing is written into it.
    EXPECT_TRUE (target.getParentDirectory().isDirectory());
    EXPECT_TRUE (namesInFolder (target.getParentDirectory()).isEmpty());
}

// Each project passes the data check and fails only when the written temporary file is read back
// as a document, so these cases reach the very last check before the target is replaced.
TEST_F (ProjectFileStoreTest, FailedReadBackLeavesTargetUntouched)
{
    // The data check accepts both projects; only the document check of the
    // written file refuses them.
    auto noCues = test::makeFullProject();
    // The schedule assignments are cleared along with the cues.
    noCues.cues.clear();
    noCues.scheduleAssignments.clear();

    auto blankName = test::makeFullProject();
    // A name of spaces alone passes the data check, but the document check wants a non-empty
    // string.
    blankName.info.projectName = "   ";

    const struct
    {
        ProjectData project;
        std::string detail;
    } cases[] = {
        { noCues, "project.cues must contain at least one cue." },
        { blankName, "project.info.projectName is required and must be a non-empty string." },
    };

    // The old content contains a CR LF, and it is compared byte for byte after each refused save,
    // so a failed read-back must leave every byte of the target as it was.
    const auto target = writeFile ("score.vellumar", "previous content\r\nkept byte for byte");
    juce::MemoryBlock before;
    ASSERT_TRUE (target.loadFileAsData (before));

    for (const auto& c : cases)
    {
        const auto result = saveProjectFile (c.project, target);
        EXPECT_EQ (test::codeOf (result), ResultCode::invalidData);
        EXPECT_EQ (result.message, "Temporary project file failed validation after writing.");
        EXPECT_EQ (result.details, Messages { c.detail });

        juce::MemoryBlock after;
        ASSERT_TRUE (target.loadFileAsData (after));
        EXPECT_EQ (after, before);
        // The rejected temporary file must have been removed.
        EXPECT_EQ (namesInFolder (folder), juce::StringArray { "score.vellumar" });
    }
}

// Failures while writing are in the writers' fault table; here, which file
// the detail names: the temporary file when it could not be made or written,
// the target when it could not be replaced.
TEST_F (ProjectFileStoreTest, WriteFailuresNameTheFileThatFailed)
{
    const auto target = writeFile ("score.vellumar", "previous content");

    // A run without faults records the calls a save makes, in order, so that each case below can
    // fail one chosen call by its number.
    test::FaultyFileSystemCalls clean;
    {
        ScopedFileSystemCalls inPlace (clean);
        ASSERT_TRUE (saveProjectFile (test::makeFullProject(), folder.getChildFile ("clean.vellumar")).isOk());
    }
    // Turns a call name into its 1-based position in the clean run. For example, if "write" were
    // the third call recorded, this gives 3, and failCall makes the third call of the next save
    // fail.
    const auto numberOf = [&clean] (const char* call) {
        const auto& calls = clean.getCalls();
        return static_cast<int> (std::find (calls.begin(), calls.end(), call) - calls.begin()) + 1;
    };
    // Removed so that the folder again holds only score.vellumar for the namesInFolder checks
    // below.
    folder.getChildFile ("clean.vellumar").deleteFile();

    const struct
    {
        const char* call;
        const char* message;
        bool namesTarget;
    } cases[] = {
        { "createNewFile", "Temporary project file could not be written.", false },
        { "write", "Temporary project file could not be written.", false },
        { "replace", "Project file could not be safely replaced.", true },
    };

    for (const auto& c : cases)
    {
        test::FaultyFileSystemCalls calls;
        // Each case fails one call with ENOSPC (no space left on the device).
        calls.failCall (numberOf (c.call), std::make_error_code (std::errc::no_space_on_device));
        OperationResult result;
        {
            // The faulty calls are in force only inside this block, so the checks that follow read
            // the real disk.
            ScopedFileSystemCalls inPlace (calls);
            result = saveProjectFile (test::makeFullProject(), target);
        }
        // Confirms that the failed call really was the named one, so the case tests what it claims
        // to test.
        ASSERT_EQ (calls.getFailedCall(), c.call);

        EXPECT_EQ (test::codeOf (result), ResultCode::writeFailed) << c.call;
        EXPECT_EQ (result.message, c.message) << c.call;
        ASSERT_EQ (result.details.size(), 1u) << c.call;
        const juce::File named (juce::String::fromUTF8 (result.details[0].c_str()));
        if (c.namesTarget)
        {
            EXPECT_EQ (named, target);
        }
        else
        {
            // The temporary file sits beside the target, starts with ".score_temp", keeps the
            // project extension, and has already been deleted when the result comes back.
            EXPECT_EQ (named.getParentDirectory(), folder);
            EXPECT_TRUE (named.getFileName().startsWith (".score_temp")) << named.getFileName();
            EXPECT_TRUE (named.hasFileExtension (".vellumar"));
            EXPECT_FALSE (named.exists());
        }
        EXPECT_EQ (target.loadFileAsString(), "previous content");
        EXPECT_EQ (namesInFolder (folder), juce::StringArray { "score.vellumar" });
    }
}

TEST_F (ProjectFileStoreTest, ProtectedTargetsAreNotReplaced)
{
    const auto readOnly = writeFile ("locked.vellumar", "old");
    // The target is made read-only, so the final replace step fails while the earlier steps
    // succeed.
    ASSERT_TRUE (readOnly.setReadOnly (true));
    const auto locked = saveProjectFile (test::makeFullProject(), readOnly);
    EXPECT_EQ (test::codeOf (locked), ResultCode::writeFailed);
    EXPECT_EQ (locked.message, "Project file could not be safely replaced.");
    EXPECT_EQ (locked.details, Messages { pathOf (readOnly) });
    EXPECT_EQ (readOnly.loadFileAsString(), "old");

    // A folder whose name ends in the project extension cannot be replaced by a file; it is
    // refused at the replace step and stays a folder.
    const auto directory = folder.getChildFile ("folder.vellumar");
    ASSERT_TRUE (directory.createDirectory().wasOk());
    const auto onFolder = saveProjectFile (test::makeFullProject(), directory);
    EXPECT_EQ (test::codeOf (onFolder), ResultCode::writeFailed);
    EXPECT_EQ (onFolder.details, Messages { pathOf (directory) });
    EXPECT_TRUE (directory.isDirectory());

    // Neither refused save leaves a temporary file behind.
    EXPECT_EQ (namesInFolder (folder), (juce::StringArray { "folder.vellumar", "locked.vellumar" }));
}

TEST_F (ProjectFileStoreTest, SavingReplacesAnExistingProject)
{
    const auto target = folder.getChildFile ("score.vellumar");
    auto project = test::makeFullProject();
    ASSERT_TRUE (saveProjectFile (project, target).isOk());

    // The second save over the same target must replace it rather than fail because a file already
    // exists there.
    project.info.projectName = "Renamed";
    ASSERT_TRUE (saveProjectFile (project, target).isOk());
    EXPECT_EQ (loadProjectFile (target).project.info.projectName, "Renamed");
    EXPECT_EQ (namesInFolder (folder), juce::StringArray { "score.vellumar" });
}

TEST_F (ProjectFileStoreTest, LoadFileLevelFailures)
{
    const auto missing = folder.getChildFile ("missing.vellumar");
    const auto directory = folder.getChildFile ("dir.vellumar");
    ASSERT_TRUE (directory.createDirectory().wasOk());
    const auto pipe = folder.getChildFile ("pipe.vellumar");
    // Where there are no pipes the case is one more missing file.
    ASSERT_TRUE (test::makeNamedPipe (pipe) || ! test::fileSystemHasNamedPipes);
    // The content is a valid project, so only the extension can cause the refusal.
    const auto json = writeFile ("valid.json", projectToJsonText (test::makeFullProject()));
    const auto empty = writeFile ("empty.vellumar", "");

    const struct
    {
        juce::File file;
        ResultCode code;
        const char* message;
    } cases[] = {
        { missing, ResultCode::fileNotFound, "Project file was not found." },
        { directory, ResultCode::fileNotFound, "Project file was not found." },
        { pipe, ResultCode::fileNotFound, "Project file was not found." },
        { json, ResultCode::wrongFileExtension, "Project file must use the .vellumar extension." },
        { empty, ResultCode::unreadableFile, "Project file could not be read or is empty." },
    };

    for (const auto& c : cases)
    {
        const auto loaded = loadProjectFile (c.file);
        EXPECT_EQ (test::codeOf (loaded.result), c.code) << c.file.getFileName();
        EXPECT_EQ (loaded.result.message, c.message);
        EXPECT_EQ (loaded.result.details, Messages { pathOf (c.file) });
        // On any failure the returned project is left as a default ProjectData.
        EXPECT_TRUE (test::projectsEqual (loaded.project, ProjectData {}));
    }

    const auto noPath = loadProjectFile (juce::File());
    EXPECT_EQ (test::codeOf (noPath.result), ResultCode::fileNotFound);
    // For a load, an empty path still gives one detail, an empty string, whereas a save with no
    // path gives no details at all.
    EXPECT_EQ (noPath.result.details, Messages { "" });
}

TEST_F (ProjectFileStoreTest, LoadParseFailuresAreClassified)
{
    auto project = test::makeFullProject();
    // Gives the text a "durationSeconds": 75.5 entry, which the case at 862 then rewrites.
    project.cues[1].durationSeconds = 75.5;
    const auto valid = projectToJsonText (project);
    const auto versionTwo = valid.replace ("\"formatVersion\": 1", "\"formatVersion\": 2");
    // A different number and a version written as a string are both refused as an unsupported
    // version.
    const auto versionText = valid.replace ("\"formatVersion\": 1", "\"formatVersion\": \"1\"");
    const auto otherFormat = valid.replace ("\"com.orsolin.vellumar.project\"", "\"x\"")
                                 .replace ("\"director\": \"Zo", "\"director\": 1, \"x\": \"");
    // 1e999 is beyond the range of a double, so it reads as infinite and is refused with the path
    // of the field.
    const auto infinite = valid.replace ("\"durationSeconds\": 75.5", "\"durationSeconds\": 1e999");
    const auto deep = juce::String::repeatedString ("[", 100000);
    // Texts that crashed the framework's parser or got past the check that ran
    // before it: single-quoted strings hiding brackets and digits, a minus
    // sign followed by anything, nesting past the limit.
    const auto deepAfterQuote = "{\"a\": ['\"', " + juce::String::repeatedString ("[", 60000)
                                + juce::String::repeatedString ("]", 60000) + "]}";
    const auto longNumberAfterQuote = juce::String ("{\"a\": ['\"', 123456789012345678901234567890]}");
    const auto minusRuns = juce::String::repeatedString ("[-],", 200000);
    const auto minusQuote = "[-'," + juce::String::repeatedString ("[", 100000);
    const auto minusLetter = valid.replace ("\"reels\": 6", "\"reels\": -z999999999999999999");
    // Replaces the empty notes value with 600 nested arrays, which is deeper than the nesting
    // limit.
    const auto tooDeep = valid.replace ("\"notes\": \"\"", "\"notes\": " + juce::String::repeatedString ("[", 600)
                                                            + juce::String::repeatedString ("]", 600));
    // Makes sure the replacement found its text, since otherwise the case would be the valid
    // project.
    ASSERT_NE (tooDeep, valid);

    const struct
    {
        juce::String text;
        ResultCode code;
        Messages details;
    } cases[] = {
        { "not json at all", ResultCode::invalidData, { "JSON could not be parsed." } },
        { deep, ResultCode::invalidData, { "JSON could not be parsed." } },
        { deepAfterQuote, ResultCode::invalidData, { "JSON could not be parsed." } },
        { longNumberAfterQuote, ResultCode::invalidData, { "JSON could not be parsed." } },
        { minusRuns, ResultCode::invalidData, { "JSON could not be parsed." } },
        { minusQuote, ResultCode::invalidData, { "JSON could not be parsed." } },
        { minusLetter, ResultCode::invalidData, { "JSON could not be parsed." } },
        { tooDeep, ResultCode::invalidData, { "JSON could not be parsed." } },
        { versionTwo, ResultCode::unsupportedFormatVersion, { "No migration path exists for this formatVersion." } },
        { versionText, ResultCode::unsupportedFormatVersion, { "No migration path exists for this formatVersion." } },
        { otherFormat, ResultCode::unsupportedFormat, { "Document format is not supported.",
                                                        "project.info.director is required and must be a non-empty string." } },
        { infinite, ResultCode::invalidData, { "project.cues[1].durationSeconds must be a finite number." } },
    };

    for (const auto& c : cases)
    {
        const auto loaded = loadProjectFile (writeProjectText (c.text));
        EXPECT_EQ (test::codeOf (loaded.result), c.code) << c.text.substring (0, 60);
        // Every parse failure gives the same message; only the code and the details tell the cases
        // apart.
        EXPECT_EQ (loaded.result.message, "Project file could not be loaded.");
        EXPECT_EQ (loaded.result.details, c.details);
        EXPECT_TRUE (test::projectsEqual (loaded.project, ProjectData {}));
    }
}

// A file is UTF-8 text, with or without a byte-order mark, or UTF-16 with one.
// Anything else is refused as it is: read as Latin-1, "C. Omposer é" would
// become "C. Omposer Ã©" and the next save would write the damage.
TEST_F (ProjectFileStoreTest, FilesAreReadAsUtf8OrUtf16Only)
{
    auto project = test::makeFullProject();
    // Gives the text a two-byte UTF-8 letter, which the Latin-1 cases below turn into a single
    // byte.
    project.info.composer = "C. Omposer \xc3\xa9";
    const auto text = projectToJsonText (project).toStdString();

    const auto writeBytes = [this] (const std::string& bytes) {
        auto file = folder.getChildFile ("bytes.vellumar");
        EXPECT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        return file;
    };

    const auto utf16 = [&text] (bool bigEndian) {
        // UTF-16 begins with a byte-order mark in the chosen order, and then each code unit is
        // written as two bytes in that same order.
        std::string bytes = bigEndian ? "\xfe\xff" : "\xff\xfe";
        const auto asString = juce::String::fromUTF8 (text.c_str());
        for (auto p = asString.toUTF16(); ! p.isEmpty(); ++p)
        {
            // Every character of this project lies in the first plane: one unit each.
            const auto unit = (unsigned int) *p;
            const char high = (char) (unit >> 8), low = (char) (unit & 0xff);
            bytes += bigEndian ? std::string { high, low } : std::string { low, high };
        }
        return bytes;
    };

    // Plain UTF-8, UTF-8 with a byte-order mark, UTF-16 LE and UTF-16 BE must all load to the same
    // project.
    for (const auto& bytes : { text, "\xef\xbb\xbf" + text, utf16 (false), utf16 (true) })
    {
        const auto loaded = loadProjectFile (writeBytes (bytes));
        ASSERT_TRUE (loaded.result.isOk()) << loaded.result.message << " " << (loaded.result.details.empty() ? "" : loaded.result.details[0]);
        EXPECT_TRUE (test::projectsEqual (loaded.project, project));
    }

    auto latin1 = text;
    // The two bytes C3 A9 become the single byte E9, which is not valid UTF-8 in that place, with
    // or without a byte-order mark.
    latin1.replace (latin1.find ("\xc3\xa9"), 2, "\xe9");
    for (const auto& bytes : { latin1, "\xef\xbb\xbf" + latin1 })
    {
        const auto file = writeBytes (bytes);
        const auto loaded = loadProjectFile (file);
        EXPECT_EQ (test::codeOf (loaded.result), ResultCode::invalidData);
        EXPECT_EQ (loaded.result.message, "Project file could not be loaded.");
        EXPECT_EQ (loaded.result.details, Messages { "Project file is not valid UTF-8 text." });
        EXPECT_TRUE (test::projectsEqual (loaded.project, ProjectData {}));

        juce::MemoryBlock after;
        ASSERT_TRUE (file.loadFileAsData (after));
        // A refused load must not rewrite the file.
        EXPECT_EQ (std::string (static_cast<const char*> (after.getData()), after.getSize()), bytes);
    }
}

TEST_F (ProjectFileStoreTest, AFileOverTheLimitIsNotRead)
{
    // A sparse file: its size is past the limit, its content nothing.
    const auto file = folder.getChildFile ("huge.vellumar");
    // The file starts empty and is then extended to one byte past the limit without writing any
    // data.
    ASSERT_TRUE (file.create().wasOk());
    std::filesystem::resize_file (std::filesystem::path (file.getFullPathName().toStdString()),
                                  (std::uintmax_t) maxJsonTextBytes + 1);

    const auto loaded = loadProjectFile (file);
    EXPECT_EQ (test::codeOf (loaded.result), ResultCode::invalidData);
    EXPECT_EQ (loaded.result.message, "Project file could not be loaded.");
    EXPECT_EQ (loaded.result.details, Messages { "Project file is too large: the limit is 256 MB." });
    // The refusal leaves the file at its full size, so the size check alone refused it.
    EXPECT_EQ (file.getSize(), (juce::int64) maxJsonTextBytes + 1);
}

// A UTF-16 file smaller than the limit whose text takes more than the limit
// as UTF-8 (three bytes for each of its two-byte letters): 179 MB on disk,
// 256 MB and 1 byte of text. It is refused after one reading that converts
// nothing: the reader goes through the file once, a chunk at a time, and
// never back, so it holds at most one chunk of it, not the file or its text.
TEST_F (ProjectFileStoreTest, AUtf16FileWhoseTextPassesTheLimitIsRefusedBeforeItIsConverted)
{
    constexpr size_t letters = maxJsonTextBytes / 3; // U+4E00, three bytes each: the limit less 1
    const auto file = folder.getChildFile ("wide.vellumar");
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (out.write ("\xff\xfe", 2));

        // Each unit is written as 00 4E, which is U+4E00 in little-endian order, so one chunk
        // holds 65536 letters.
        std::string chunk;
        for (int i = 0; i < 65536; ++i)
            chunk.append ({ '\x00', '\x4e' });
        for (size_t written = 0; written < letters; written += 65536)
        {
            // The last pass writes only the letters that remain, so the loop writes exactly
            // "letters" units in total.
            const auto count = std::min<size_t> (65536, letters - written);
            ASSERT_TRUE (out.write (chunk.data(), 2 * count));
        }
        ASSERT_TRUE (out.write ("x\0y\0", 4)); // two more bytes of text: the limit and 1
        out.flush();
        ASSERT_TRUE (out.getStatus().wasOk());
    }
    // The size is 2 bytes of byte-order mark, 2 bytes for each letter and 4 bytes for "x" and "y".
    ASSERT_EQ (file.getSize(), (juce::int64) (2 + 2 * letters + 4));
    ASSERT_LT (file.getSize(), (juce::int64) maxJsonTextBytes);

    const auto loaded = loadProjectFile (file);
    EXPECT_EQ (test::codeOf (loaded.result), ResultCode::invalidData);
    EXPECT_EQ (loaded.result.message, "Project file could not be loaded.");
    EXPECT_EQ (loaded.result.details, Messages { "Project file is too large: the limit is 256 MB." });

    juce::FileInputStream fileStream (file);
    test::RecordingInputStream stream (fileStream);
    // The stream is read once more here through a recorder, to see how the reader went through it.
    EXPECT_EQ (readDocumentText (stream, maxJsonTextBytes).error, DocumentTextError::tooLarge);
    // The bytes read equal the file's size: every byte was read exactly once, and nothing was read
    // back after a rewind.
    EXPECT_EQ (stream.bytesRead, file.getSize());
    EXPECT_EQ (stream.rewinds, 0);
    // No single read asks for more than one chunk of the file.
    EXPECT_LE (stream.largestRead, documentTextChunkBytes);
}

TEST (ProjectLoadClassification, GoesByTheRefusingStepNotByTheMessages)
{
    // notJson, rootNotObject, invalidDocument and invalidData share one code, while the version
    // failure and the format failure each have a code of their own. The code follows the failure
    // value alone and not the messages.
    const std::pair<ProjectParseFailure, int> cases[] = {
        { ProjectParseFailure::notJson, 5 },
        { ProjectParseFailure::rootNotObject, 5 },
        { ProjectParseFailure::unsupportedFormatVersion, 4 },
        { ProjectParseFailure::unsupportedFormat, 3 },
        { ProjectParseFailure::invalidDocument, 5 },
        { ProjectParseFailure::invalidData, 5 },
    };
    for (const auto& [failure, code] : cases)
        EXPECT_EQ (classifyProjectLoadFailure (failure), code) << static_cast<int> (failure);
}

TEST (ProjectSaveValidation, WrapsTheDataCheck)
{
    EXPECT_TRUE (validateProjectForSaving (test::makeFullProject()).isOk());

    auto project = test::makeFullProject();
    project.info.composer = "";
    project.info.reels = 0;
    // The data check reports every problem it finds, in order, rather than stopping at the first:
    // here both the missing composer and the reel count of zero.
    const auto result = validateProjectForSaving (project);
    EXPECT_EQ (test::codeOf (result), ResultCode::invalidData);
    EXPECT_EQ (result.message, "Project data is not valid for saving.");
    EXPECT_EQ (result.details, (Messages { "Composer is required.", "Project reels must be at least 1." }));
}
} // namespace
} // namespace vellumar
