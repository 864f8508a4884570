#include "platform/FileSystemCalls.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumar
{
namespace
{
// The system's own calls on real files: the safe writer's tests replace them
// with stand-ins, so what only the system can get wrong is checked here.
class NativeFileSystemCallsTest : public ::testing::Test
{
protected:
    FileSystemCalls& calls = getNativeFileSystemCalls();
    test::TemporaryFolder root { "native-calls" };
};

TEST_F (NativeFileSystemCallsTest, CreateNewFileMakesAFileThatTakesTheBytesWritten)
{
    const auto file = root.getChildFile ("new.txt");
    FileSystemCalls::Handle handle {};
    ASSERT_FALSE (calls.createNewFile (file, handle));

    const std::string bytes = "fresh";
    std::size_t written = 0;
    EXPECT_FALSE (calls.write (handle, bytes.data(), bytes.size(), written));
    EXPECT_EQ (written, bytes.size());
    EXPECT_FALSE (calls.syncFile (handle));
    EXPECT_FALSE (calls.close (handle));
    EXPECT_EQ (file.loadFileAsString().toStdString(), "fresh");
}

// The writer's temporary name may be taken by another program's file: the
// call must refuse it, in the portable form the writer looks for, and leave
// what is there as it was, never open it for writing or empty it.
TEST_F (NativeFileSystemCallsTest, CreateNewFileRefusesANameThatIsTakenAndLeavesItsBytes)
{
    const auto file = root.getChildFile ("taken.txt");
    ASSERT_TRUE (file.replaceWithText ("another program's bytes"));
    const auto folder = root.getChildFile ("taken-by-a-folder");
    ASSERT_TRUE (folder.createDirectory());

    for (const auto& taken : { file, folder })
    {
        SCOPED_TRACE (taken.getFileName());
        FileSystemCalls::Handle handle {};
        const auto error = calls.createNewFile (taken, handle);
        EXPECT_EQ (error, std::make_error_code (std::errc::file_exists)) << error.message();
        if (! error)
            calls.close (handle);
    }

    EXPECT_EQ (file.loadFileAsString().toStdString(), "another program's bytes");
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_EQ (root.getFile().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
}
} // namespace
} // namespace vellumar
