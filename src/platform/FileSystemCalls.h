#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <system_error>

namespace vellumar
{
// The calls through which the safe writer changes the file system, one
// function each, so that a test can make any single one of them fail. Each
// returns the system's error, or an empty error code on success. A call that
// finds its name taken reports std::errc::file_exists on every system.
class FileSystemCalls
{
public:
    // An open file: a descriptor or a handle, whichever the system uses.
    using Handle = std::intptr_t;

    virtual ~FileSystemCalls() = default;

    // Makes the folder and its missing parents; an existing folder is success.
    virtual std::error_code createFolder (const juce::File& folder) = 0;

    // Creates the file for writing; fails when anything has the name already.
    virtual std::error_code createNewFile (const juce::File& file, Handle& handle) = 0;

    // One write; `written` tells how many of the bytes the system took.
    virtual std::error_code write (Handle handle, const void* data, std::size_t numBytes, std::size_t& written) = 0;

    // Returns once the file's bytes are on the storage device.
    virtual std::error_code syncFile (Handle handle) = 0;

    virtual std::error_code close (Handle handle) = 0;

    // Puts `source` in the place of `target` in one step, replacing it.
    virtual std::error_code replace (const juce::File& source, const juce::File& target) = 0;

    // Returns once the folder's entries, a replacement in it included, are on
    // the storage device.
    virtual std::error_code syncFolder (const juce::File& folder) = 0;

    virtual std::error_code remove (const juce::File& file) = 0;
};

// The calls of the system the program runs on, unless a test has put others
// in their place.
FileSystemCalls& getFileSystemCalls();

// The system's own calls, whatever is in place.
FileSystemCalls& getNativeFileSystemCalls();

// Puts other calls in place while it exists, so that tests can fail them.
class ScopedFileSystemCalls
{
public:
    explicit ScopedFileSystemCalls (FileSystemCalls& calls);
    ~ScopedFileSystemCalls();

    ScopedFileSystemCalls (const ScopedFileSystemCalls&) = delete;
    ScopedFileSystemCalls& operator= (const ScopedFileSystemCalls&) = delete;

private:
    FileSystemCalls* previous;
};
} // namespace vellumar
