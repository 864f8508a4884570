#include "platform/SettingsFolder.h"

namespace vellumar
{
// The framework already starts from the user's application-data folder.
juce::String getSettingsFolderName (const juce::String& makerFolderName)
{
    return makerFolderName;
}
} // namespace vellumar
