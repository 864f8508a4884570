#pragma once

#include "app/ApplicationMenu.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar::test
{
// The application's menu bar for a main window that a test builds: the same
// menus, whose items do nothing.
struct ApplicationMenuBar : juce::MenuBarModel
{
    juce::StringArray getMenuBarNames() override { return applicationMenu::getMenuBarNames(); }
    juce::PopupMenu getMenuForIndex (int, const juce::String&) override { return applicationMenu::makeMenu(); }
    void menuItemSelected (int, int) override {}
};
} // namespace vellumar::test
