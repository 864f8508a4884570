#include "platform/SettingsFolder.h"

namespace vellumar
{
juce::String getSettingsFolderName (const juce::String& makerFolderName)
{
   #if JUCE_MAC
    return makerFolderName;
   #else
    // Here the framework puts the folder in the home folder itself; the
    // per-user application-data folder of this system is ~/.config.
    return ".config/" + makerFolderName;
   #endif
}
} // namespace vellumar
