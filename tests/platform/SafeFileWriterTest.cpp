#include "platform/SafeFileWriter.h"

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
} // namespace
} // namespace vellumar
