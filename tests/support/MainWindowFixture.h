#pragma once

#include "app/MainWindow.h"
#include "app/Settings.h"
#include "ui/calculator/MainComponent.h"
#include "support/ApplicationMenuBar.h"
#include "support/ModalWindows.h"
#include "support/TemporaryFolder.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vellumar::test
{
// The program's main window on the display, as the application makes it:
// the application's menu bar, the desktop's own services and a settings file
// of its own in a temporary folder. Whatever is still open is closed first at
// the end.
template <typename Base = ::testing::Test>
class MainWindowFixture : public Base
{
protected:
    void SetUp() override
    {
        ignoreX11Errors();
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        window = std::make_unique<MainWindow> ("Vellumar 2", &menu);
        main = dynamic_cast<MainComponent*> (window->getContentComponent());
        ASSERT_NE (main, nullptr);
    }

    void TearDown() override
    {
        while (dismissModal())
        {
        }
        window.reset();
        settings.reset();
    }

    TemporaryFolder root { "main-window-test" };
    std::optional<ScopedSettingsFile> settings;
    ApplicationMenuBar menu;
    std::unique_ptr<MainWindow> window;
    MainComponent* main = nullptr;
};
} // namespace vellumar::test
