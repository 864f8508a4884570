#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The main window's one menu.
namespace applicationMenu
{
inline constexpr int aboutItemId = 1;
inline constexpr int settingsItemId = 2;

juce::StringArray getMenuBarNames();

// "About Vellumar 2...", a separator, "Settings...".
juce::PopupMenu makeMenu();
} // namespace applicationMenu
} // namespace vellumar
