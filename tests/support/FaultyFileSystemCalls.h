#pragma once

#include "platform/FileSystemCalls.h"

#include <string>
#include <vector>

namespace vellumar::test
{
// The system's own file calls with one fault put in, the way a full or
// failing disk would show it: the chosen call (counted from 1 over calls of
// every kind) fails with the given error, or the chosen write (counted from 1
// over writes) takes only half of its bytes and says so. Remembers the calls
// and every byte that reached a file.
class FaultyFileSystemCalls final : public FileSystemCalls
{
public:
    void failCall (int number, std::error_code error)
    {
        failingCall = number;
        failure = error;
    }

    void shortenWrite (int number) { shortWrite = number; }

    // Whether the run came as far as the chosen call, and which call that was.
    bool faultHappened() const noexcept { return ! failedCall.empty(); }
    const std::string& getFailedCall() const noexcept { return failedCall; }

    const std::vector<std::string>& getCalls() const noexcept { return calls; }
    const std::string& getWrittenBytes() const noexcept { return writtenBytes; }

    std::error_code createFolder (const juce::File& folder) override
    {
        if (auto error = fault ("createFolder"))
            return error;
        return real.createFolder (folder);
    }

    std::error_code createNewFile (const juce::File& file, Handle& handle) override
    {
        if (auto error = fault ("createNewFile"))
            return error;
        return real.createNewFile (file, handle);
    }

    std::error_code write (Handle handle, const void* data, std::size_t numBytes, std::size_t& written) override
    {
        if (auto error = fault ("write"))
        {
            written = 0;
            return error;
        }

        auto toWrite = numBytes;
        if (++writes == shortWrite)
        {
            failedCall = "write";
            toWrite = numBytes / 2;
        }

        const auto error = real.write (handle, data, toWrite, written);
        writtenBytes.append (static_cast<const char*> (data), written);
        return error;
    }

    std::error_code syncFile (Handle handle) override
    {
        if (auto error = fault ("syncFile"))
            return error;
        return real.syncFile (handle);
    }

    std::error_code close (Handle handle) override
    {
        // A failed close still lets go of the file, as the systems' calls do.
        const auto error = fault ("close");
        const auto closed = real.close (handle);
        return error ? error : closed;
    }

    std::error_code replace (const juce::File& source, const juce::File& target) override
    {
        if (auto error = fault ("replace"))
            return error;
        return real.replace (source, target);
    }

    std::error_code syncFolder (const juce::File& folder) override
    {
        if (auto error = fault ("syncFolder"))
            return error;
        return real.syncFolder (folder);
    }

    std::error_code remove (const juce::File& file) override
    {
        if (auto error = fault ("remove"))
            return error;
        return real.remove (file);
    }

private:
    std::error_code fault (const char* call)
    {
        calls.emplace_back (call);
        if (static_cast<int> (calls.size()) != failingCall)
            return {};

        failedCall = call;
        return failure;
    }

    FileSystemCalls& real = getNativeFileSystemCalls();
    int failingCall = 0;
    std::error_code failure;
    int shortWrite = 0;
    int writes = 0;
    std::string failedCall;
    std::vector<std::string> calls;
    std::string writtenBytes;
};
} // namespace vellumar::test
