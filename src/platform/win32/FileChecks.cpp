#include "platform/FileChecks.h"

namespace vellumar
{
bool isRegularFile (const juce::File& file)
{
    return file.existsAsFile();
}

// The framework reads the file's read-only attribute here.
bool isMarkedReadOnly (const juce::File& file)
{
    return ! file.hasWriteAccess();
}
} // namespace vellumar
