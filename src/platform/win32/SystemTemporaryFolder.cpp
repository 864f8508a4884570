#include "platform/SystemTemporaryFolder.h"

namespace vellumar
{
// The framework asks GetTempPathW here: TMP, TEMP or the user's own folder.
juce::File getSystemTemporaryFolder()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory);
}
} // namespace vellumar
