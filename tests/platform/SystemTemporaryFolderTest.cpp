#include "platform/SystemTemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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
// Sets TMPDIR for one test and puts back what was there.
class ScopedTmpDir
{
public:
    explicit ScopedTmpDir (const char* value)
    {
        if (const auto* old = std::getenv ("TMPDIR"))
            previous = old;

        if (value == nullptr)
            ::unsetenv ("TMPDIR");
        else
            ::setenv ("TMPDIR", value, 1);
    }

    ~ScopedTmpDir()
    {
        if (previous.has_value())
            ::setenv ("TMPDIR", previous->c_str(), 1);
        else
            ::unsetenv ("TMPDIR");
    }

private:
    std::optional<std::string> previous;
};

TEST (SystemTemporaryFolder, FollowsTmpDirWhenItIsAnAbsolutePath)
{
    {
        ScopedTmpDir tmp ("/var/lib/some where");
        EXPECT_EQ (getSystemTemporaryFolder().getFullPathName(), "/var/lib/some where");
    }
    {
        ScopedTmpDir tmp (nullptr);
        EXPECT_EQ (getSystemTemporaryFolder().getFullPathName(), "/tmp");
    }
    for (const auto* unusable : { "", "   ", "relative/dir" })
    {
        ScopedTmpDir tmp (unusable);
        EXPECT_EQ (getSystemTemporaryFolder().getFullPathName(), "/tmp") << "TMPDIR=\"" << unusable << "\"";
    }
}
#endif
} // namespace
} // namespace vellumar
