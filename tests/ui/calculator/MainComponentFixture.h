/*
 * A gtest fixture that builds a MainComponent over FakeUiServices inside a fresh temporary folder,
 * then tears everything down in reverse order.
 */
#pragma once

#include "app/Settings.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/ModalWindows.h"
#include "support/X11Errors.h"
#include "ui/calculator/MainComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vellumar::test
{
// The main component over the fake services at 1400 x 900, with a settings
// file of the test's own and an empty documents folder.
class MainComponentFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ignoreX11Errors();
        // A new UUID per test, so no run sees files left by another.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("vellumar-main-" + juce::Uuid().toString());
        ASSERT_TRUE (folder.createDirectory().wasOk());
        settings.emplace (folder.getChildFile ("Vellumar.settings"));
        documents = folder.getChildFile ("Documents");
        ASSERT_TRUE (documents.createDirectory().wasOk());
        services.documentsFolder = documents;
        // The fake clock starts at a fixed value; tests move it on by hand before calling
        // timerCallback.
        services.millisecondCounter = 10000.0;
        main = std::make_unique<MainComponent> (services);
        main->setSize (1400, 900);
    }

    void TearDown() override
    {
        // Closes every open modal window, one after another until none is left, so none outlives
        // the component.
        while (dismissModal())
        {
        }
        // The component goes before the settings, and the settings go before the folder that holds
        // their file.
        main.reset();
        settings.reset();
        folder.deleteRecursively();
    }

    using Kind = FakeUiServices::Kind;

    // Lets the asynchronous change messages arrive.
    static void pump() { ASSERT_TRUE (dispatchPending()); }

    const FakeUiServices::Call& lastCall (Kind kind)
    {
        // Returned when no call of that kind was recorded, after the failed expectation, so
        // callers can still read fields without a null check.
        static const FakeUiServices::Call none;
        const auto* call = services.last (kind);
        EXPECT_NE (call, nullptr) << "no call of kind " << (int) kind;
        return call != nullptr ? *call : none;
    }

    juce::File folder, documents;
    std::optional<ScopedSettingsFile> settings;
    FakeUiServices services;
    std::unique_ptr<MainComponent> main;
};
} // namespace vellumar::test
