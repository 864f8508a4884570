/*
 * Carries out the FileSystemCalls operations through the Win32 API, as one object that
 * getNativeFileSystemCalls hands out. Each call returns an empty std::error_code on success and
 * otherwise the thread's last Win32 error, with the two "already exists" codes turned into
 * std::errc::file_exists. Handles are Win32 HANDLE values cast to FileSystemCalls::Handle and
 * back, so the handle that createNewFile fills in is the one write, syncFile and close take.
 */
#include "platform/FileSystemCalls.h"

#include <algorithm>

#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

namespace vellumar
{
namespace
{
// Must run straight after the failing call, before another API call can overwrite the thread's
// last error; every other code keeps its Win32 number under the system category.
std::error_code lastError()
{
    const auto error = ::GetLastError();

    // The writer looks for a taken name in the portable form.
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return std::make_error_code (std::errc::file_exists);

    return { static_cast<int> (error), std::system_category() };
}

HANDLE toHandle (FileSystemCalls::Handle handle)
{
    return reinterpret_cast<HANDLE> (handle);
}

class Win32FileSystemCalls final : public FileSystemCalls
{
public:
    std::error_code createFolder (const juce::File& folder) override
    {
        // The framework's Result carries no error number, so any failure to create the folder
        // becomes io_error.
        const auto result = folder.createDirectory();
        return result.wasOk() ? std::error_code() : std::make_error_code (std::errc::io_error);
    }

    std::error_code createNewFile (const juce::File& file, Handle& handle) override
    {
        // CREATE_NEW fails when the name is taken, which lastError reports as file_exists; a share
        // mode of 0 keeps other openers out while this handle is open.
        const auto created = ::CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_WRITE, 0, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE)
            return lastError();

        handle = reinterpret_cast<Handle> (created);
        return {};
    }

    std::error_code write (Handle handle, const void* data, std::size_t numBytes, std::size_t& written) override
    {
        // One call takes at most what a DWORD counts; the writer compares.
        const auto toWrite = static_cast<DWORD> (std::min<std::size_t> (numBytes, 0x7fffffffu));
        DWORD done = 0;
        const bool ok = ::WriteFile (toHandle (handle), data, toWrite, &done, nullptr) != 0;
        // Set from what WriteFile reports even when it fails; a request of 3,000,000,000 bytes is
        // cut to 2,147,483,647, so written can come back below numBytes with no error.
        written = done;
        return ok ? std::error_code() : lastError();
    }

    std::error_code syncFile (Handle handle) override
    {
        // Returns once the system's buffered data for the file has been written to the device.
        return ::FlushFileBuffers (toHandle (handle)) != 0 ? std::error_code() : lastError();
    }

    std::error_code close (Handle handle) override
    {
        // A handle is closed once; after this call its value must not be passed to write, syncFile
        // or close again.
        return ::CloseHandle (toHandle (handle)) != 0 ? std::error_code() : lastError();
    }

    std::error_code replace (const juce::File& source, const juce::File& target) override
    {
        // Write-through: the call returns once the move is on the disk.
        const bool moved = ::MoveFileExW (source.getFullPathName().toWideCharPointer(),
                                          target.getFullPathName().toWideCharPointer(),
                                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        // MOVEFILE_REPLACE_EXISTING lets the source take the place of an existing target in a
        // single call.
        return moved ? std::error_code() : lastError();
    }

    std::error_code syncFolder (const juce::File&) override
    {
        // The write-through move has already put the folder's entry on disk.
        return {};
    }

    std::error_code remove (const juce::File& file) override
    {
        return ::DeleteFileW (file.getFullPathName().toWideCharPointer()) != 0 ? std::error_code() : lastError();
    }
};
} // namespace

FileSystemCalls& getNativeFileSystemCalls()
{
    // Built on the first call; C++ runs the initialisation of a function-local static once even
    // with concurrent callers, and every caller gets the same object.
    static Win32FileSystemCalls calls;
    return calls;
}
} // namespace vellumar
