#pragma once

#include <juce_core/juce_core.h>

#ifndef _WIN32
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace vellumar::test
{
// Whether a test can make a folder refuse new files. On POSIX systems a
// read-only folder does, except to the superuser; on Windows the read-only
// attribute of a folder stops nothing.
inline bool canMakeFoldersUnwritable()
{
   #ifdef _WIN32
    return false;
   #else
    return ::geteuid() != 0;
   #endif
}

// Windows has no pipes in the file system.
#ifdef _WIN32
inline constexpr bool fileSystemHasNamedPipes = false;
#else
inline constexpr bool fileSystemHasNamedPipes = true;
#endif

// Makes a named pipe at the given path; false where there are none.
inline bool makeNamedPipe (const juce::File& file)
{
   #ifdef _WIN32
    (void) file;
    return false;
   #else
    return ::mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0;
   #endif
}
} // namespace vellumar::test
