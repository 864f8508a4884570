/*
 * Inspects a file's type and write bits through stat.
 */
#include "platform/FileChecks.h"

#include <sys/stat.h>

namespace vellumar
{
bool isRegularFile (const juce::File& file)
{
    struct stat info {};
    return stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

bool isMarkedReadOnly (const juce::File& file)
{
    if (! file.hasWriteAccess())
        return true;

    struct stat info {};
    // No write bit for owner, group or others counts as read-only, even for the superuser.
    return stat (file.getFullPathName().toRawUTF8(), &info) == 0
        && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}
} // namespace vellumar
