#include "platform/SafeFileWriter.h"

#include "platform/FileNameLength.h"
#include "support/FaultyFileSystemCalls.h"
#include "support/PlatformSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using Calls = std::vector<std::string>;

class SafeFileWriterTest : public ::testing::Test
{
protected:
    test::TemporaryFolder root { "safe-write" };

    int filesIn (const juce::File& folder) const
    {
        return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories);
    }
};

TEST_F (SafeFileWriterTest, WritesAHiddenSiblingSyncsItAndRenamesItOverTheTarget)
{
    const auto target = root.getChildFile ("a/b/out.txt");
    ASSERT_TRUE (writeFileSafely (target, std::string ("first")).isOk());
    EXPECT_EQ (target.loadFileAsString(), "first");

    test::FaultyFileSystemCalls calls;
    juce::File checked;
    juce::String seenByCheck;
    {
        ScopedFileSystemCalls inPlace (calls);
        const auto outcome = writeFileSafely (target, std::string ("second, longer"), [&] (const juce::File& temporary) {
            checked = temporary;
            seenByCheck = temporary.loadFileAsString();
            return true;
        });
        ASSERT_TRUE (outcome.isOk());
        EXPECT_EQ (outcome.temporaryFile, checked);
    }

    EXPECT_EQ (target.loadFileAsString(), "second, longer");
    EXPECT_EQ (seenByCheck, "second, longer") << "the check sees the complete file";
    EXPECT_EQ (checked.getParentDirectory(), target.getParentDirectory());
    EXPECT_TRUE (checked.getFileName().startsWith (".out_temp")) << checked.getFileName();
    EXPECT_TRUE (checked.hasFileExtension (".txt"));
    EXPECT_EQ (filesIn (target.getParentDirectory()), 1) << "no temporary file is left behind";

    // The bytes are on the device before the rename, the rename before success.
    EXPECT_EQ (calls.getCalls(), (Calls { "createNewFile", "write", "syncFile", "close", "replace", "syncFolder" }));

    ASSERT_TRUE (writeFileSafely (target, std::string()).isOk());
    EXPECT_EQ (target.getSize(), 0);
}

TEST_F (SafeFileWriterTest, LargeFilesGoOutInWritesOfAtMostOneMebibyte)
{
    std::string bytes (2 * 1024 * 1024 + 100, 'x');
    for (size_t i = 0; i < bytes.size(); i += 4096)
        bytes[i] = static_cast<char> ('a' + (i / 4096) % 26);

    test::FaultyFileSystemCalls calls;
    const auto target = root.getChildFile ("large.bin");
    {
        ScopedFileSystemCalls inPlace (calls);
        ASSERT_TRUE (writeFileSafely (target, bytes).isOk());
    }

    EXPECT_EQ (std::count (calls.getCalls().begin(), calls.getCalls().end(), "write"), 3);
    EXPECT_EQ (calls.getWrittenBytes(), bytes);
    juce::MemoryBlock written;
    ASSERT_TRUE (target.loadFileAsData (written));
    EXPECT_EQ (std::string (static_cast<const char*> (written.getData()), written.getSize()), bytes);
}

TEST_F (SafeFileWriterTest, RefusesPlacesThatCannotHoldTheFile)
{
    EXPECT_EQ (writeFileSafely (juce::File(), std::string ("x")).status, SafeWriteStatus::noPath);
    EXPECT_EQ (writeFileSafely (root, std::string ("x")).status, SafeWriteStatus::protectedTarget);

    // A parent that is a file cannot become a folder.
    const auto blocker = root.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("keep"));
    const auto underFile = writeFileSafely (blocker.getChildFile ("out.txt"), std::string ("x"));
    EXPECT_EQ (underFile.status, SafeWriteStatus::cannotCreate);
    EXPECT_EQ (underFile.temporaryFile, juce::File());
    EXPECT_EQ (blocker.loadFileAsString(), "keep");
}

TEST_F (SafeFileWriterTest, ReadOnlyTargetStaysUntouched)
{
    const auto target = root.getChildFile ("out.txt");
    ASSERT_TRUE (writeFileSafely (target, std::string ("original")).isOk());

    ASSERT_TRUE (target.setReadOnly (true));
    EXPECT_EQ (writeFileSafely (target, std::string ("new")).status, SafeWriteStatus::protectedTarget);
    EXPECT_EQ (target.loadFileAsString(), "original");
}

TEST_F (SafeFileWriterTest, TargetInAReadOnlyFolderStaysUntouched)
{
    if (! test::canMakeFoldersUnwritable())
        GTEST_SKIP() << "a read-only folder takes new files here (superuser, or Windows)";

    const auto target = root.getChildFile ("out.txt");
    ASSERT_TRUE (writeFileSafely (target, std::string ("original")).isOk());
    ASSERT_TRUE (root.getFile().setReadOnly (true));
    EXPECT_EQ (writeFileSafely (target, std::string ("new")).status, SafeWriteStatus::cannotCreate);
    EXPECT_EQ (target.loadFileAsString(), "original");
    EXPECT_EQ (filesIn (root), 1);
}

TEST_F (SafeFileWriterTest, ARefusedCheckKeepsTheTargetAndRemovesTheTemporaryFile)
{
    const auto target = root.getChildFile ("out.txt");
    ASSERT_TRUE (writeFileSafely (target, std::string ("original")).isOk());

    const auto outcome = writeFileSafely (target, std::string ("new"), [] (const juce::File&) { return false; });
    EXPECT_EQ (outcome.status, SafeWriteStatus::checkFailed);
    EXPECT_FALSE (outcome.temporaryFile.exists());
    EXPECT_EQ (target.loadFileAsString(), "original");
    EXPECT_EQ (filesIn (root), 1);
}

// Another program may take the chosen temporary name first; the writer moves
// on to another name rather than fail or write into that file.
TEST_F (SafeFileWriterTest, ATakenTemporaryNameIsSkipped)
{
    test::FaultyFileSystemCalls calls;
    calls.failCall (1, std::make_error_code (std::errc::file_exists));
    const auto target = root.getChildFile ("out.txt");
    {
        ScopedFileSystemCalls inPlace (calls);
        ASSERT_TRUE (writeFileSafely (target, std::string ("new")).isOk());
    }

    EXPECT_EQ (calls.getCalls(), (Calls { "createNewFile", "createNewFile", "write", "syncFile", "close", "replace", "syncFolder" }));
    EXPECT_EQ (target.loadFileAsString(), "new");
}
// A name at the file system's limit leaves no room for the temporary
// sibling's mark: the sibling's stem (or, for a name that is nearly all
// extension, its extension) is shortened instead, so the target is written.
TEST_F (SafeFileWriterTest, ATargetWhoseNameFitsIsWrittenHoweverLong)
{
    const auto repeated = [] (const char* letter, int times) {
        juce::String text;
        for (int i = 0; i < times; ++i)
            text += juce::String::fromUTF8 (letter);
        return text;
    };
    const juce::String names[] = {
        repeated ("x", 251) + ".txt",
        "a." + repeated ("x", 253),
        repeated ("\xC3\xA9", 125) + ".txt",        // 254 bytes
        repeated ("\xE6\xB5\xB7", 82) + ".mid",     // 250 bytes
        repeated ("\xF0\x9F\x8E\xAC", 62) + ".pdf", // 252 bytes, 128 UTF-16 units
    };

    for (const auto& name : names)
    {
        SCOPED_TRACE (name);
        ASSERT_TRUE (fileNameFits (name, FileNameUnit::utf8Byte) && fileNameFits (name, FileNameUnit::utf16Unit));

       #if JUCE_WINDOWS
        // Under Wine the files land on a Linux file system, which counts the
        // sibling's name in bytes, while the writer counts UTF-16 units.
        if (fileNameLength (name, FileNameUnit::utf8Byte) != fileNameLength (name, FileNameUnit::utf16Unit))
            continue;
       #endif

        const auto target = root.getChildFile (name);
        const auto outcome = writeFileSafely (target, std::string ("long"));
        ASSERT_TRUE (outcome.isOk()) << static_cast<int> (outcome.status);
        EXPECT_EQ (target.loadFileAsString(), "long");

        const auto sibling = outcome.temporaryFile.getFileName();
        EXPECT_TRUE (fileNameFits (sibling)) << sibling;
        EXPECT_TRUE (sibling.startsWith (".")) << sibling;
        EXPECT_TRUE (sibling.contains ("_temp")) << sibling;
        if (target.getFileExtension().length() < 10)
            EXPECT_TRUE (outcome.temporaryFile.hasFileExtension (target.getFileExtension())) << sibling;

        EXPECT_EQ (filesIn (root), 1);
        ASSERT_TRUE (target.deleteFile());
    }
}

// A name longer than any file system takes is refused before anything is
// made, with its own status, so that callers can say what is wrong.
TEST_F (SafeFileWriterTest, ANameTooLongIsRefusedBeforeAnythingIsMade)
{
    const auto target = root.getChildFile ("missing").getChildFile (juce::String::repeatedString ("x", maxFileNameLength - 3) + ".txt");
    ASSERT_FALSE (fileNameFits (target.getFileName()));

    test::FaultyFileSystemCalls calls;
    SafeWriteOutcome outcome;
    {
        ScopedFileSystemCalls inPlace (calls);
        outcome = writeFileSafely (target, std::string ("x"));
    }

    EXPECT_EQ (outcome.status, SafeWriteStatus::nameTooLong);
    EXPECT_EQ (outcome.temporaryFile, juce::File());
    EXPECT_TRUE (calls.getCalls().empty());
    EXPECT_EQ (filesIn (root), 0);

    // The limit is counted as the system counts it: 200 "é" are 400 bytes,
    // too many for a name on Linux, but 200 UTF-16 units, which Windows takes.
    const auto accented = root.getChildFile (juce::String::repeatedString (juce::String::fromUTF8 ("\xC3\xA9"), 200) + ".txt");
    const auto status = writeFileSafely (accented, std::string ("x")).status;
   #if JUCE_WINDOWS
    EXPECT_NE (status, SafeWriteStatus::nameTooLong); // (Wine's Linux file system may still refuse it)
   #else
    EXPECT_EQ (status, SafeWriteStatus::nameTooLong);
   #endif
}
} // namespace
} // namespace vellumar
