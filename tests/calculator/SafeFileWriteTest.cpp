/*
 * Runs writeFileSafely against a fresh temporary folder in each test. Each case checks the status
 * it returns and that an existing target keeps its old contents whenever the write does not
 * succeed. The cases cover creating missing parent folders, replacing and emptying a file, targets
 * that cannot exist, a folder that accepts new entries but refuses replacement, and read-only
 * files and folders. The last two skip where the platform cannot set up the condition.
 */
#include "calculator/SafeFileWrite.h"

#include "support/AppendOnlyFolder.h"
#include "support/PlatformSupport.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
class SafeFileWriteTest : public ::testing::Test
{
protected:
    // Unique per process: ctest runs the cases side by side.
    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("vellumar-safe-write-" + juce::Uuid().toString());

    void TearDown() override
    {
        // Tests leave files and folders read-only, so write access is restored through the whole
        // tree before deleting it.
        root.setReadOnly (false, true);
        root.deleteRecursively();
    }

    int filesIn (const juce::File& folder) const
    {
        // Folders are counted as well as files, so a leftover temporary entry of either kind
        // changes the count.
        return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories);
    }
};

TEST_F (SafeFileWriteTest, CreatesTheFolderAndReplacesAnExistingFile)
{
    // Neither root nor a nor b exists yet, so the first write has to create the whole folder
    // chain.
    const auto target = root.getChildFile ("a/b/out.txt");
    ASSERT_EQ (writeFileSafely (target, std::string ("first")), SafeWriteStatus::ok);
    EXPECT_EQ (target.loadFileAsString(), "first");

    ASSERT_EQ (writeFileSafely (target, std::string ("second, longer")), SafeWriteStatus::ok);
    EXPECT_EQ (target.loadFileAsString(), "second, longer");
    EXPECT_EQ (filesIn (target.getParentDirectory()), 1) << "no temporary file is left behind";

    // An empty string still succeeds and leaves a zero-length file.
    ASSERT_EQ (writeFileSafely (target, std::string()), SafeWriteStatus::ok);
    EXPECT_EQ (target.getSize(), 0);
}

TEST_F (SafeFileWriteTest, RefusesPlacesThatCannotHoldTheFile)
{
    ASSERT_TRUE (root.createDirectory().wasOk());
    // An empty file path and a path naming an existing folder both report cannotCreate.
    EXPECT_EQ (writeFileSafely (juce::File(), std::string ("x")), SafeWriteStatus::cannotCreate);
    EXPECT_EQ (writeFileSafely (root, std::string ("x")), SafeWriteStatus::cannotCreate);

    // A parent that is a file cannot become a folder.
    const auto blocker = root.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("keep"));
    EXPECT_EQ (writeFileSafely (blocker.getChildFile ("out.txt"), std::string ("x")), SafeWriteStatus::cannotCreate);
    EXPECT_EQ (blocker.loadFileAsString(), "keep");
}

TEST_F (SafeFileWriteTest, ATargetThatCannotBeReplacedIsReportedAsSuchAndKept)
{
    const auto target = root.getChildFile ("out.txt");
    ASSERT_EQ (writeFileSafely (target, std::string ("original")), SafeWriteStatus::ok);

    {
        // The lock lasts only until the end of this block, so the final read runs against an
        // unlocked folder.
        test::ScopedAppendOnlyFolder locked (root);
        if (! locked.isActive())
            GTEST_SKIP() << "no append-only folders here";

        // The new bytes were complete; only the move over the target failed.
        EXPECT_EQ (writeFileSafely (target, std::string ("new")), SafeWriteStatus::replaceFailed);
    }

    EXPECT_EQ (target.loadFileAsString(), "original");
}

TEST_F (SafeFileWriteTest, ReadOnlyTargetAndFolderStayUntouched)
{
    const auto target = root.getChildFile ("out.txt");
    ASSERT_EQ (writeFileSafely (target, std::string ("original")), SafeWriteStatus::ok);

    ASSERT_TRUE (target.setReadOnly (true));
    // A read-only target reports cannotCreate rather than replaceFailed, and its contents stay as
    // they were.
    EXPECT_EQ (writeFileSafely (target, std::string ("new")), SafeWriteStatus::cannotCreate);
    EXPECT_EQ (target.loadFileAsString(), "original");
    // Write access is given back before the folder part, so only the folder's own permission
    // decides that outcome.
    ASSERT_TRUE (target.setReadOnly (false));

    if (! test::canMakeFoldersUnwritable())
        GTEST_SKIP() << "a read-only folder takes new files here (superuser, or Windows)";
    ASSERT_TRUE (root.setReadOnly (true));
    // Any failure status is accepted here. The count of one shows that no temporary file was left
    // beside the target.
    EXPECT_NE (writeFileSafely (target, std::string ("new")), SafeWriteStatus::ok);
    EXPECT_EQ (target.loadFileAsString(), "original");
    EXPECT_EQ (filesIn (root), 1);
}
} // namespace
} // namespace vellumar
