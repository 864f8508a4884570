#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The folder name to give the framework's properties file so that the
// settings land in the maker's folder inside the per-user application-data
// folder. On Linux the framework takes the name relative to the home folder,
// so there it leads into ~/.config; elsewhere it is the maker's name as is.
juce::String getSettingsFolderName (const juce::String& makerFolderName);
} // namespace vellumar
