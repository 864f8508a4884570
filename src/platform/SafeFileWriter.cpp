#include "platform/SafeFileWriter.h"

#include "platform/FileChecks.h"
#include "platform/FileNameLength.h"
#include "platform/FileSystemCalls.h"

#include <algorithm>

namespace vellumar
{
namespace
{
// Larger writes are split, so that no system's single-call limit is reached.
constexpr std::size_t maxBytesPerWrite = 1u << 20;

// Names that another writer took between our choice and our create are
// skipped; this many collisions in a row mean something else is wrong.
constexpr int maxNameAttempts = 16;

// The target's name with a dot before it and a random mark after its stem;
// the stem, and for a name that is nearly all extension the extension too, is
// shortened so that the sibling's name fits wherever the target's does.
juce::File temporarySiblingFor (const juce::File& target, juce::Random& random)
{
    const auto mark = "_temp" + juce::String::toHexString (random.nextInt());
    auto extension = target.getFileExtension();
    const int room = maxFileNameLength - 1;

    auto stem = fitFileNameStem (target.getFileNameWithoutExtension(), mark + extension, room);
    if (! fileNameFits ("." + stem + mark + extension))
        extension = fitFileNameStem (extension, mark, room);

    return target.getSiblingFile ("." + stem + mark + extension);
}

bool writeAll (FileSystemCalls& calls, FileSystemCalls::Handle handle, const void* data, std::size_t numBytes)
{
    const auto* bytes = static_cast<const char*> (data);

    for (std::size_t done = 0; done < numBytes;)
    {
        const auto chunk = std::min (numBytes - done, maxBytesPerWrite);
        std::size_t written = 0;

        // On a regular file a short write means the device is full; the rest
        // would fail too, so it ends the write.
        if (calls.write (handle, bytes + done, chunk, written) || written != chunk)
            return false;

        done += chunk;
    }

    return true;
}
} // namespace

SafeWriteOutcome writeFileSafely (const juce::File& target, const void* data, std::size_t numBytes,
                                  const TemporaryFileCheck& check)
{
    SafeWriteOutcome outcome;
    const auto fail = [&outcome] (SafeWriteStatus status) {
        outcome.status = status;
        return outcome;
    };

    if (target.getFullPathName().isEmpty())
        return fail (SafeWriteStatus::noPath);

    if (! fileNameFits (target.getFileName()))
        return fail (SafeWriteStatus::nameTooLong);

    if (target.isDirectory() || (target.existsAsFile() && isMarkedReadOnly (target)))
        return fail (SafeWriteStatus::protectedTarget);

    auto& calls = getFileSystemCalls();
    const auto folder = target.getParentDirectory();

    if (! folder.isDirectory() && calls.createFolder (folder))
        return fail (SafeWriteStatus::cannotCreate);

    juce::Random random;
    FileSystemCalls::Handle handle {};
    std::error_code created = std::make_error_code (std::errc::file_exists);

    for (int attempt = 0; attempt < maxNameAttempts && created == std::errc::file_exists; ++attempt)
    {
        outcome.temporaryFile = temporarySiblingFor (target, random);
        created = calls.createNewFile (outcome.temporaryFile, handle);
    }

    if (created)
        return fail (SafeWriteStatus::cannotCreate);

    auto status = SafeWriteStatus::ok;
    const bool written = writeAll (calls, handle, data, numBytes) && ! calls.syncFile (handle);

    if (calls.close (handle) || ! written)
        status = SafeWriteStatus::writeFailed;
    else if (check && ! check (outcome.temporaryFile))
        status = SafeWriteStatus::checkFailed;
    else if (calls.replace (outcome.temporaryFile, target))
        status = SafeWriteStatus::replaceFailed;

    if (status != SafeWriteStatus::ok)
    {
        (void) calls.remove (outcome.temporaryFile);
        return fail (status);
    }

    // After the rename the old bytes are gone; a failed sync only means the
    // new ones may not yet be safe from a power cut.
    if (calls.syncFolder (folder))
        return fail (SafeWriteStatus::replaceFailed);

    return outcome;
}
} // namespace vellumar
