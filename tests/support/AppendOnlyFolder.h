#pragma once

#include "support/ToolRun.h"

#include <juce_core/juce_core.h>

namespace vellumar::test
{
// Marks a folder append-only while it exists: new files can be made and
// written there, but no file can be renamed over an existing one or deleted.
// That is how a target held open by another program behaves to a safe writer,
// whose finished temporary file then cannot replace it. Needs the superuser
// and a file system with attributes; isActive() tells whether it took.
class ScopedAppendOnlyFolder
{
public:
    explicit ScopedAppendOnlyFolder (const juce::File& folderToLock)
        : folder (folderToLock),
          active (runTool ({ "chattr", "+a", folder.getFullPathName() }).exitCode == 0)
    {
    }

    ~ScopedAppendOnlyFolder()
    {
        if (active)
            runTool ({ "chattr", "-a", folder.getFullPathName() });
    }

    ScopedAppendOnlyFolder (const ScopedAppendOnlyFolder&) = delete;
    ScopedAppendOnlyFolder& operator= (const ScopedAppendOnlyFolder&) = delete;

    bool isActive() const noexcept { return active; }

private:
    juce::File folder;
    bool active;
};
} // namespace vellumar::test
