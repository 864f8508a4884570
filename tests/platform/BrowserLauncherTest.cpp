/*
 * On non-Windows systems, checks which executable a colon-separated search path yields as the
 * browser, using throwaway scripts in a temporary folder.
 */
#include "platform/BrowserLauncher.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
#if ! JUCE_WINDOWS
TEST (BrowserLauncher, FindsOnlyExecutableBrowsersOnTheSearchPath)
{
    const test::TemporaryFolder root { "browser-test" };
    const auto empty = root.getChildFile ("empty");
    const auto plain = root.getChildFile ("plain");
    const auto tools = root.getChildFile ("tools");
    // Three folders: one empty, one holding a non-executable xdg-open, and one holding an
    // executable firefox.
    ASSERT_TRUE (empty.createDirectory() && plain.createDirectory() && tools.createDirectory());

    // Present but not executable: it cannot be started.
    ASSERT_TRUE (plain.getChildFile ("xdg-open").replaceWithText ("#!/bin/sh\n"));
    const auto firefox = tools.getChildFile ("firefox");
    ASSERT_TRUE (firefox.replaceWithText ("#!/bin/sh\n"));
    ASSERT_TRUE (firefox.setExecutePermission (true));

    EXPECT_EQ (findBrowserProgram (""), juce::File());
    // Neither an empty folder nor a non-executable xdg-open counts, so nothing is found.
    EXPECT_EQ (findBrowserProgram (empty.getFullPathName() + ":" + plain.getFullPathName()), juce::File());
    // The relative entry and the non-executable xdg-open are passed over before firefox is
    // reached.
    EXPECT_EQ (findBrowserProgram ("relative/dir:" + plain.getFullPathName() + ":" + tools.getFullPathName()), firefox);

    // xdg-open wins over a browser found earlier on the path.
    const auto xdgOpen = root.getChildFile ("later").getChildFile ("xdg-open");
    ASSERT_TRUE (xdgOpen.getParentDirectory().createDirectory() && xdgOpen.replaceWithText ("#!/bin/sh\n"));
    // Made executable so it competes with firefox, which now comes first on the path.
    ASSERT_TRUE (xdgOpen.setExecutePermission (true));
    EXPECT_EQ (findBrowserProgram (tools.getFullPathName() + ":" + xdgOpen.getParentDirectory().getFullPathName()), xdgOpen);
}
#endif
} // namespace
} // namespace vellumar
