/*
 * Supplies the one menu-bar name and its popup menu; callers match the chosen item against
 * aboutItemId and settingsItemId.
 */
#include "app/ApplicationMenu.h"

namespace vellumar::applicationMenu
{
juce::StringArray getMenuBarNames()
{
    return { "Vellumar 2" };
}

juce::PopupMenu makeMenu()
{
    juce::PopupMenu menu;
    menu.addItem (aboutItemId, "About Vellumar 2...");
    menu.addSeparator();
    menu.addItem (settingsItemId, "Settings...");
    return menu;
}
} // namespace vellumar::applicationMenu
