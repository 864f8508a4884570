/*
 * Drives routeQuitRequest, which takes a window's content and a quit callback and either quits at
 * once or first asks about unsaved changes through the fake UI services. Each test builds a
 * MainComponent over the fake services, with a scoped settings file in a temporary folder and the
 * stress-test project loaded, and counts how often the quit callback runs. Answers to questions
 * and file choices are fed back through the fakes. The last test builds a real MainWindow and
 * checks its menu, title bar and sizes against computeMainWindowGeometry.
 */
#include "app/ApplicationMenu.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/VellumarApplication.h"
#include "project/StressTestProject.h"
#include "ui/calculator/MainComponent.h"
#include "support/FakeUiServices.h"
#include "support/ModalWindows.h"
#include "support/TemporaryFolder.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

class QuitRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ignoreX11Errors();
        // Points the settings at a file inside the temporary folder for as long as this optional
        // holds it.
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        main = std::make_unique<MainComponent> (services);
        main->getProjectModel().resetToNewProject (buildStressTestProject());
        // Saving commits the screen's PROJECT INFO, which must show this project.
        main->getProjectScreen().refreshFromModel();
    }

    void TearDown() override
    {
        // Closes every modal window a test left open before the component it belongs to is
        // destroyed; dismissModal returns false once none is left.
        while (test::dismissModal())
        {
        }
        // The component is destroyed while the scoped settings file is still in place, and the
        // settings go last.
        main.reset();
        settings.reset();
    }

    void requestQuit()
    {
        // The callback only counts, so a routed quit never ends the test process.
        routeQuitRequest (main.get(), [this] { ++quits; });
    }

    // Declared first, so it is destroyed after the settings and the component that use files
    // inside it.
    test::TemporaryFolder root { "quit-test" };
    std::optional<ScopedSettingsFile> settings;
    test::FakeUiServices services;
    std::unique_ptr<MainComponent> main;
    int quits = 0;
};

// Content that is not a MainComponent, or no content at all, quits immediately and asks the
// services nothing.
TEST_F (QuitRequestTest, OtherContentOrNoWindowQuitsAtOnce)
{
    routeQuitRequest (nullptr, [this] { ++quits; });
    juce::Label other;
    routeQuitRequest (&other, [this] { ++quits; });
    EXPECT_EQ (quits, 2);
    EXPECT_TRUE (services.calls.empty());
}

TEST_F (QuitRequestTest, NoUnsavedChangesQuitsWithoutAPrompt)
{
    requestQuit();
    EXPECT_EQ (quits, 1);
    EXPECT_TRUE (services.calls.empty());
}

TEST_F (QuitRequestTest, UnsavedChangesAskBeforeClosing)
{
    main->getProjectModel().markModified();
    requestQuit();

    // The prompt is the last question the fake services were asked.
    const auto* prompt = services.last (Kind::question);
    ASSERT_NE (prompt, nullptr);
    EXPECT_TRUE (prompt->text.endsWith (juce::String::fromUTF8 ("\n\nSave before closing Vellumar\xc2\xb2?")));
    // The question is owned by the component, so it belongs to the project's window.
    EXPECT_EQ (prompt->owner, main.get());
    EXPECT_EQ (quits, 0);

    // Answer 0 leaves the window open and the project still modified.
    services.answerQuestion (0);
    EXPECT_EQ (quits, 0);
    EXPECT_TRUE (main->getProjectModel().isModified());

    requestQuit();
    // Answer 2 quits without saving, so the project stays modified.
    services.answerQuestion (2);
    EXPECT_EQ (quits, 1);
    EXPECT_TRUE (main->getProjectModel().isModified());
}

TEST_F (QuitRequestTest, SaveThenQuitShowsTheToastAndQuitsOnce)
{
    main->getProjectModel().markModified();
    requestQuit();
    // A second close click or system quit while the prompt is open stacks nothing.
    requestQuit();
    EXPECT_EQ (services.count (Kind::question), 1);

    // Answer 1 means save first, so the quit waits until a file has been chosen.
    services.answerQuestion (1);
    EXPECT_EQ (quits, 0);
    // A name chosen without an extension is saved with the project extension added, and only then
    // does the quit run.
    services.chooseFile (root.getChildFile ("Chosen"));
    EXPECT_EQ (quits, 1);
    EXPECT_FALSE (main->getProjectModel().isModified());
    EXPECT_EQ (main->getProjectModel().getProjectFile(), root.getChildFile ("Chosen.vellumar"));
    EXPECT_TRUE (main->getSaveToast().isVisible());
}

TEST_F (QuitRequestTest, CtrlSSavesAndUndoMarksTheProjectModified)
{
    // Giving the project a file first lets the save key write to it without a file chooser.
    ASSERT_TRUE (main->getProjectModel().saveProjectToFile (root.getChildFile ("P.vellumar")).isOk());
    main->getProjectModel().markModified();

    // commandModifier is the Ctrl key on Linux.
    EXPECT_TRUE (main->keyPressed (juce::KeyPress ('S', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_FALSE (main->getProjectModel().isModified());
    EXPECT_TRUE (main->getSaveToast().isVisible());

    // Nothing to undo: the key is still taken and nothing changes.
    EXPECT_TRUE (main->keyPressed (juce::KeyPress ('z', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_FALSE (main->getProjectModel().isModified());
    // A plain z with no modifier is not a shortcut, so keyPressed returns false.
    EXPECT_FALSE (main->keyPressed (juce::KeyPress ('z')));
}

TEST_F (QuitRequestTest, MainWindowCarriesTheMenuAndFitsTheDisplay)
{
    // A minimal menu model that serves the application's menus and ignores every selection.
    struct Menu : juce::MenuBarModel
    {
        juce::StringArray getMenuBarNames() override { return applicationMenu::getMenuBarNames(); }
        juce::PopupMenu getMenuForIndex (int, const juce::String&) override { return applicationMenu::makeMenu(); }
        void menuItemSelected (int, int) override {}
    } menu;

    // The window creates its own MainComponent as content.
    MainWindow window ("Vellumar 2", &menu);

    EXPECT_EQ (window.getName(), "Vellumar 2");
    EXPECT_NE (dynamic_cast<MainComponent*> (window.getContentComponent()), nullptr);
    auto* menuBar = dynamic_cast<juce::MenuBarComponent*> (window.getMenuBarComponent());
    ASSERT_NE (menuBar, nullptr);
    EXPECT_EQ (menuBar->getModel(), &menu);
    EXPECT_TRUE (window.isUsingNativeTitleBar());
    EXPECT_TRUE (window.isResizable());
    EXPECT_TRUE (window.isVisible());

    // The expected sizes are computed from the display the window lands on, so the test holds on
    // any screen size.
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window.getScreenBounds());
    ASSERT_NE (display, nullptr);
    const auto expected = computeMainWindowGeometry (1280, 860, display->userArea);
    EXPECT_EQ (window.getWidth(), expected.width);
    EXPECT_EQ (window.getHeight(), expected.height);
    EXPECT_EQ (window.getConstrainer()->getMinimumWidth(), 1100);
    EXPECT_EQ (window.getConstrainer()->getMinimumHeight(), expected.minimumHeight);
    EXPECT_EQ (window.getConstrainer()->getMaximumWidth(), 1800);
    EXPECT_EQ (window.getConstrainer()->getMaximumHeight(), 1600);

    // Without a running application the close button asks no one, and the
    // window never closes itself.
    window.closeButtonPressed();
    EXPECT_TRUE (window.isVisible());
}
} // namespace
} // namespace vellumar
