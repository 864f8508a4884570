#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// True for a plain file with contents; false for a folder, a device or a
// pipe, which would wait for a writer that may never come.
bool isRegularFile (const juce::File& file);

// True when the file's owner has made it read-only. The access check alone
// says "writable" to the superuser, who would then replace a file the user
// meant to protect; writers leave such a file alone.
bool isMarkedReadOnly (const juce::File& file);
} // namespace vellumar
