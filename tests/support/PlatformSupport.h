#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <optional>
#include <string>

#ifdef _WIN32
 #include <stdlib.h>
#else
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

// Sets (or, given null, removes) an environment variable of this process while
// it exists, and then puts back what was there.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable (const char* nameToSet, const char* value) : name (nameToSet)
    {
        if (const auto* old = std::getenv (name.c_str()))
            previous = old;

        set (value);
    }

    ~ScopedEnvironmentVariable() { set (previous.has_value() ? previous->c_str() : nullptr); }

    ScopedEnvironmentVariable (const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator= (const ScopedEnvironmentVariable&) = delete;

private:
    void set (const char* value) const
    {
       #ifdef _WIN32
        // An empty value removes the variable here.
        ::_putenv_s (name.c_str(), value == nullptr ? "" : value);
       #else
        if (value == nullptr)
            ::unsetenv (name.c_str());
        else
            ::setenv (name.c_str(), value, 1);
       #endif
    }

    std::string name;
    std::optional<std::string> previous;
};
} // namespace vellumar::test
