#include "platform/SystemTemporaryFolder.h"

namespace vellumar
{
juce::File getSystemTemporaryFolder()
{
    const auto fromEnvironment = juce::SystemStats::getEnvironmentVariable ("TMPDIR", {}).trim();

    if (juce::File::isAbsolutePath (fromEnvironment))
        return juce::File (fromEnvironment);

    return juce::File ("/tmp");
}
} // namespace vellumar
