/*
 * Checks that getSystemTemporaryFolder uses TMPDIR when it holds an absolute path, spaces
 * included, and falls back to /tmp when the variable is unset, empty, blank or relative. Each
 * ScopedTmpDir sets the variable, or removes it when given null, for its block only.
 */
#include "app/SystemTemporaryFolder.h"

#include "support/PlatformSupport.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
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
    for (const auto* unusable : { "", "   ", "relative/dir" })
    {
        ScopedTmpDir tmp ("TMPDIR", unusable);
        EXPECT_EQ (getSystemTemporaryFolder().getFullPathName(), "/tmp") << "TMPDIR=\"" << unusable << "\"";
    }
}
} // namespace
} // namespace vellumar
