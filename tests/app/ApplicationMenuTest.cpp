/*
 * Checks that the menu bar has one menu whose items are About with ID 1, a separator, and Settings
 * with ID 2, both enabled and unticked.
 */
#include "app/ApplicationMenu.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (ApplicationMenu, OneMenuWithAboutASeparatorAndSettings)
{
    EXPECT_EQ (applicationMenu::getMenuBarNames(), juce::StringArray ({ "Vellumar 2" }));

    auto menu = applicationMenu::makeMenu();
    juce::PopupMenu::MenuItemIterator items (menu);

    // Copies the fields of each item, so the items can be indexed after the iteration ends.
    struct Seen
    {
        int id;
        juce::String text;
        bool separator, enabled, ticked;
    };
    std::vector<Seen> seen;
    while (items.next())
    {
        const auto& item = items.getItem();
        seen.push_back ({ item.itemID, item.text, item.isSeparator, item.isEnabled, item.isTicked });
    }

    // Exactly three items are expected, so any extra entry fails here.
    ASSERT_EQ (seen.size(), 3u);
    EXPECT_EQ (seen[0].id, 1);
    EXPECT_EQ (seen[0].text, "About Vellumar 2...");
    EXPECT_TRUE (seen[1].separator);
    EXPECT_EQ (seen[2].id, 2);
    EXPECT_EQ (seen[2].text, "Settings...");

    for (const auto& item : { seen[0], seen[2] })
    {
        EXPECT_TRUE (item.enabled) << item.text;
        EXPECT_FALSE (item.ticked) << item.text;
    }
}
} // namespace
} // namespace vellumar
