#include "calculator/SafeFileWrite.h"

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
 #include <sys/stat.h>
#endif

namespace vellumar
{
bool isFileMarkedReadOnly (const juce::File& file)
{
    if (! file.hasWriteAccess())
        return true;
   #if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    struct stat info {};
    if (stat (file.getFullPathName().toRawUTF8(), &info) == 0)
        return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
   #endif
    return false;
}

SafeWriteStatus writeFileSafely (const juce::File& target, const void* data, std::size_t numBytes,
                                 int temporaryFileOptions)
{
    if (target == juce::File() || target.isDirectory())
        return SafeWriteStatus::cannotCreate;

    // A file the user has made read-only is left alone.
    if (target.existsAsFile() && isFileMarkedReadOnly (target))
        return SafeWriteStatus::cannotCreate;

    const auto folder = target.getParentDirectory();
    if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
        return SafeWriteStatus::cannotCreate;

    // The old file stays in place until the new one is complete on disk; the
    // temporary file deletes itself when it was not moved.
    juce::TemporaryFile temporary (target, temporaryFileOptions);
    {
        juce::FileOutputStream stream (temporary.getFile());
        if (! stream.openedOk())
            return SafeWriteStatus::cannotCreate;

        const bool written = numBytes == 0 || stream.write (data, numBytes);
        stream.flush();
        if (! written || stream.getStatus().failed())
            return SafeWriteStatus::writeFailed;
    }

    if (! temporary.overwriteTargetFileWithTemporary())
        return SafeWriteStatus::replaceFailed;

    return SafeWriteStatus::ok;
}
} // namespace vellumar
