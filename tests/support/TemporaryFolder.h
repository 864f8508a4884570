#pragma once

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace vellumar::test
{
// A folder of the test's own under the temporary folder: created at once and
// deleted with everything in it when the object goes, also when a failed
// assertion ends the test early. Named by a UUID, because ctest runs test
// processes side by side and no two may ever share a folder. It converts to
// its juce::File, so it can be passed wherever a file is taken.
class TemporaryFolder
{
public:
    // `purpose` only makes a folder left behind by a crash recognisable.
    explicit TemporaryFolder (const juce::String& purpose = "test")
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile ("vellumar-" + purpose + "-" + juce::Uuid().toString()))
    {
        if (const auto created = folder.createDirectory(); created.failed())
            ADD_FAILURE() << "cannot create " << folder.getFullPathName() << ": " << created.getErrorMessage();
    }

    ~TemporaryFolder()
    {
        // A test may have made something in it read-only.
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    TemporaryFolder (const TemporaryFolder&) = delete;
    TemporaryFolder& operator= (const TemporaryFolder&) = delete;

    const juce::File& getFile() const noexcept { return folder; }
    operator const juce::File&() const noexcept { return folder; }

    juce::File getChildFile (juce::StringRef relativePath) const { return folder.getChildFile (relativePath); }

private:
    juce::File folder;
};
} // namespace vellumar::test
