#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <functional>
#include <string>

namespace vellumar
{
enum class SafeWriteStatus
{
    ok,
    noPath,          // the target has no path
    nameTooLong,     // the target's own name is longer than file systems take
    protectedTarget, // a folder, or a file its owner made read-only, holds the target's place
    cannotCreate,    // the target's folder or the temporary file could not be made
    writeFailed,     // a write, the sync or the close of the temporary file failed
    checkFailed,     // the caller's check refused the written temporary file
    replaceFailed    // the move over the target failed, or it could not be synced
};

struct SafeWriteOutcome
{
    SafeWriteStatus status = SafeWriteStatus::ok;

    // The sibling that took the bytes (removed again unless it became the
    // target); empty when the call failed before choosing one.
    juce::File temporaryFile;

    bool isOk() const noexcept { return status == SafeWriteStatus::ok; }
};

// How much longer the temporary sibling's name can be than the target's:
// the leading dot, "_temp" and up to eight hexadecimal digits.
inline constexpr int temporarySiblingExtraLength = 14;

// Looks at the complete temporary file before it replaces the target; false
// keeps the target as it was.
using TemporaryFileCheck = std::function<bool (const juce::File& temporaryFile)>;

// The one way this program writes a file. The bytes go to a new hidden
// sibling of the target (".name_temp1a2b3c.ext"); every write is checked to
// have taken all its bytes, the file is synced and closed, the check (if any)
// runs, and one rename puts it in the target's place, after which the folder
// is synced. The target's folder is made when missing. A target whose own
// name fits the file system's limit can always be written: for a long name
// the sibling takes a shortened one (".na_temp1a2b3c.ext").
//
// On any failure the temporary file is removed and the target is exactly as
// it was, with one exception: when only the sync of the folder after the
// rename fails, the target already holds the complete new bytes (the old ones
// are gone with the rename) and the write is still reported as failed, since
// it may not survive a power cut.
//
// Every call to the file system goes through getFileSystemCalls().
SafeWriteOutcome writeFileSafely (const juce::File& target, const void* data, std::size_t numBytes,
                                  const TemporaryFileCheck& check = {});

inline SafeWriteOutcome writeFileSafely (const juce::File& target, const std::string& bytes,
                                         const TemporaryFileCheck& check = {})
{
    return writeFileSafely (target, bytes.data(), bytes.size(), check);
}
} // namespace vellumar
