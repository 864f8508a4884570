/*
 * Checks where getSystemTemporaryFolder points: on every platform it must name a folder that
 * exists, and off Windows it follows TMPDIR only when TMPDIR is an absolute path, spaces kept, and
 * otherwise falls back to /tmp. Each case runs in its own block, so its ScopedTmpDir ends before
 * the next one starts.
 */
#include "platform/SystemTemporaryFolder.h"

#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// On Windows a fixed /tmp would name a folder on the current drive that
// rarely exists.
TEST (SystemTemporaryFolder, IsAnExistingFolder)
{
    EXPECT_TRUE (getSystemTemporaryFolder().isDirectory()) << getSystemTemporaryFolder().getFullPathName();
}

#if ! JUCE_WINDOWS
using ScopedTmpDir = test::ScopedEnvironmentVariable;

TEST (SystemTemporaryFolder, FollowsTmpDirWhenItIsAnAbsolutePath)
{
    {
        ScopedTmpDir tmp ("TMPDIR", "/var/lib/some where");
        EXPECT_EQ (getSystemTemporaryFolder().getFullPathName(), "/var/lib/some where");
    }
    {
        ScopedTmpDir tmp ("TMPDIR", nullptr);
        EXPECT_EQ (getSystemTemporaryFolder().getFullPathName(), "/tmp");
    }
    // An empty, blank or relative TMPDIR gives the same /tmp as the nullptr case above.
    for (const auto* unusable : { "", "   ", "relative/dir" })
    {
        ScopedTmpDir tmp ("TMPDIR", unusable);
        EXPECT_EQ (getSystemTemporaryFolder().getFullPathName(), "/tmp") << "TMPDIR=\"" << unusable << "\"";
    }
}
#endif
} // namespace
} // namespace vellumar
