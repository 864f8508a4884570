#include "platform/SystemTemporaryFolder.h"

namespace vellumar
{
juce::File getSystemTemporaryFolder()
{
   #if JUCE_WINDOWS
    // The user's temporary folder (GetTempPath). TMPDIR means nothing here,
    // and "/tmp" is no absolute path: it would land on the current drive.
    return juce::File::getSpecialLocation (juce::File::tempDirectory);
   #else
    const auto fromEnvironment = juce::SystemStats::getEnvironmentVariable ("TMPDIR", {}).trim();

    if (juce::File::isAbsolutePath (fromEnvironment))
        return juce::File (fromEnvironment);

    return juce::File ("/tmp");
   #endif
}
} // namespace vellumar
