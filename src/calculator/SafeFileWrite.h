#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <string>

namespace vellumar
{
enum class SafeWriteStatus
{
    ok,
    cannotCreate,  // no file could be opened there (no path, a folder, read-only, no folder)
    writeFailed,   // the bytes did not all reach the disk
    replaceFailed  // the complete new file could not be moved over the target (held open, locked)
};

// True when the file's owner has made it read-only. The access check alone
// says "writable" to the superuser, who would then replace a file the user
// meant to protect; safe writers leave such a file alone.
bool isFileMarkedReadOnly (const juce::File& file);

// Writes the bytes to a temporary sibling of `target` and moves it over the
// target only when all of them are on disk. On any failure the target is left
// as it was and the temporary file is removed. Creates the target's folder.
// `temporaryFileOptions` are juce::TemporaryFile's flags (useHiddenFile for a
// temporary name that starts with a dot).
SafeWriteStatus writeFileSafely (const juce::File& target, const void* data, std::size_t numBytes,
                                 int temporaryFileOptions = 0);

inline SafeWriteStatus writeFileSafely (const juce::File& target, const std::string& bytes,
                                        int temporaryFileOptions = 0)
{
    return writeFileSafely (target, bytes.data(), bytes.size(), temporaryFileOptions);
}
} // namespace vellumar
