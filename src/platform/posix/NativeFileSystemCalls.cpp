/*
 * Implements FileSystemCalls with POSIX calls, turning errno into a generic-category error code.
 * Interrupted open and write calls are retried. A new file is opened exclusively, and its
 * descriptor is stored as the Handle and cast back to int for write, fsync and close.
 */
#include "platform/FileSystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vellumar
{
namespace
{
std::error_code lastError()
{
    return { errno, std::generic_category() };
}

class PosixFileSystemCalls final : public FileSystemCalls
{
public:
    std::error_code createFolder (const juce::File& folder) override
    {
        const auto result = folder.createDirectory();
        // The framework's result carries no errno, so any failure is reported as an I/O error.
        return result.wasOk() ? std::error_code() : std::make_error_code (std::errc::io_error);
    }

    std::error_code createNewFile (const juce::File& file, Handle& handle) override
    {
        const auto path = file.getFullPathName();
        int descriptor;
        // O_EXCL makes creation fail with EEXIST when anything has the name, which compares equal
        // to std::errc::file_exists. The mode 0666 is further narrowed by the process's umask.
        do
            descriptor = ::open (path.toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (descriptor < 0 && errno == EINTR);

        if (descriptor < 0)
            return lastError();

        handle = descriptor;
        return {};
    }

    std::error_code write (Handle handle, const void* data, std::size_t numBytes, std::size_t& written) override
    {
        ssize_t result;
        do
            result = ::write (static_cast<int> (handle), data, numBytes);
        while (result < 0 && errno == EINTR);

        if (result < 0)
        {
            written = 0;
            return lastError();
        }

        // This may be fewer than numBytes; the caller decides what a short write means.
        written = static_cast<std::size_t> (result);
        return {};
    }

    std::error_code syncFile (Handle handle) override
    {
        return ::fsync (static_cast<int> (handle)) == 0 ? std::error_code() : lastError();
    }

    std::error_code close (Handle handle) override
    {
        // The descriptor is gone whatever close says, so it is never retried;
        // an error here can be the first report of a failed write.
        return ::close (static_cast<int> (handle)) == 0 ? std::error_code() : lastError();
    }

    std::error_code replace (const juce::File& source, const juce::File& target) override
    {
        const auto sourcePath = source.getFullPathName();
        const auto targetPath = target.getFullPathName();
        // rename replaces an existing target in one step within one file system.
        return std::rename (sourcePath.toRawUTF8(), targetPath.toRawUTF8()) == 0 ? std::error_code() : lastError();
    }

    std::error_code syncFolder (const juce::File& folder) override
    {
        const auto path = folder.getFullPathName();
        // The folder is opened read-only only to get a descriptor that fsync accepts.
        const int descriptor = ::open (path.toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return lastError();

        // The close's own result is ignored; only the sync's error counts.
        auto error = ::fsync (descriptor) == 0 ? std::error_code() : lastError();
        ::close (descriptor);

        // File systems that cannot sync a folder say so; there is nothing more
        // to wait for on them.
        if (error == std::errc::invalid_argument)
            return {};
        return error;
    }

    std::error_code remove (const juce::File& file) override
    {
        const auto path = file.getFullPathName();
        return ::unlink (path.toRawUTF8()) == 0 ? std::error_code() : lastError();
    }
};
} // namespace

FileSystemCalls& getNativeFileSystemCalls()
{
    static PosixFileSystemCalls calls;
    return calls;
}
} // namespace vellumar
