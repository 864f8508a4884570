/*
 * Chooses which FileSystemCalls the program uses: the ones a ScopedFileSystemCalls put in place,
 * otherwise the native calls. Each scope restores the pointer it found, so nested scopes must end
 * in reverse order.
 */
#include "platform/FileSystemCalls.h"

namespace vellumar
{
namespace
{
FileSystemCalls*& callsInPlace()
{
    static FileSystemCalls* calls = nullptr;
    return calls;
}
} // namespace

FileSystemCalls& getFileSystemCalls()
{
    if (auto* calls = callsInPlace())
        return *calls;
    return getNativeFileSystemCalls();
}

ScopedFileSystemCalls::ScopedFileSystemCalls (FileSystemCalls& calls)
    : previous (callsInPlace())
{
    callsInPlace() = &calls;
}

ScopedFileSystemCalls::~ScopedFileSystemCalls()
{
    callsInPlace() = previous;
}
} // namespace vellumar
