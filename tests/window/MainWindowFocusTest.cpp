#include "app/AboutComponent.h"
#include "app/DragToDawPreferencesComponent.h"
#include "project/StressTestProject.h"
#include "ui/calculator/MainComponent.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWindows.h"
#include "support/PeerInput.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using test::currentModal;

// The real main window on the display, driven through its window peer as a
// user's keys would drive it: a key reaches the main component only when the
// main component (or something inside it) has the keyboard focus.
class MainWindowFocusTest : public test::MainWindowFixture<>
{
protected:
    bool mainHasFocusSoon()
    {
        return test::dispatchUntil ([this] { return main->hasKeyboardFocus (false); });
    }

    bool press (const juce::KeyPress& key) { return test::pressKeyThroughPeer (*window, key); }

    static juce::KeyPress ctrl (char key) { return juce::KeyPress (key, juce::ModifierKeys::commandModifier, 0); }
};

TEST_F (MainWindowFocusTest, ShortcutsWorkRightAfterStartUpAndAgainAfterPreferencesClose)
{
    EXPECT_TRUE (mainHasFocusSoon()) << "the main component takes the focus when the window shows";

    // The window system activating the window focuses the window itself first.
    window->getPeer()->handleFocusGain();
    EXPECT_TRUE (main->hasKeyboardFocus (false));

    // Ctrl+comma without a click first.
    EXPECT_TRUE (press (ctrl (',')));
    auto* dialog = dynamic_cast<juce::DialogWindow*> (currentModal());
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "Preferences");
    EXPECT_NE (dynamic_cast<DragToDawPreferencesComponent*> (dialog->getContentComponent()), nullptr);

    ASSERT_TRUE (test::dismissModal());
    EXPECT_TRUE (mainHasFocusSoon()) << "closing Preferences gives the focus back";

    // Ctrl+S reaches the main component: it saves the project to its file
    // and shows the toast.
    ASSERT_TRUE (main->getProjectModel().resetToNewProject (buildStressTestProject()).isOk());
    main->getProjectScreen().refreshFromModel(); // a save commits the screen's PROJECT INFO first
    const auto file = root.getChildFile ("Focus.vellumar");
    ASSERT_TRUE (main->getProjectModel().saveProjectToFile (file).isOk());
    ASSERT_TRUE (file.deleteFile());

    EXPECT_TRUE (press (ctrl ('s')));
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_TRUE (main->getSaveToast().isVisible());
}

TEST_F (MainWindowFocusTest, TabStartsTheWalkWhenNothingHasTheFocus)
{
    ASSERT_TRUE (mainHasFocusSoon());

    // A Project field left with Return gives the focus to nobody; the keys
    // then reach the window itself.
    main->setAppMode (AppMode::project);
    main->giveAwayKeyboardFocus();
    ASSERT_EQ (juce::Component::getCurrentlyFocusedComponent(), nullptr);

    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::tabKey)));
    auto* first = juce::Component::getCurrentlyFocusedComponent();
    ASSERT_NE (first, nullptr);
    EXPECT_TRUE (main->getProjectScreen().isParentOf (first)) << "the first stop of the Project screen";
    EXPECT_EQ (first, main->getProjectScreen().findTabControl (main->getProjectScreen().getTabOrder().front()));

    main->giveAwayKeyboardFocus();
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &main->getGuideButton()) << "Shift+Tab: the last stop";
}

TEST_F (MainWindowFocusTest, TheAboutBoxKeepsItsSizeAndGivesTheFocusBack)
{
    ASSERT_TRUE (mainHasFocusSoon());

    showAboutDialog (window.get(), main);
    auto* dialog = dynamic_cast<juce::DialogWindow*> (currentModal());
    ASSERT_NE (dialog, nullptr);
    test::dispatchUntil ([] { return false; }, 100); // let the window settle on the display

    auto* about = dynamic_cast<AboutComponent*> (dialog->getContentComponent());
    ASSERT_NE (about, nullptr);
    EXPECT_EQ (about->getBounds(), juce::Rectangle<int> (0, 0, 500, 680));
    EXPECT_EQ (dialog->getWidth(), 500);
    EXPECT_EQ (dialog->getHeight(), 680);
    EXPECT_EQ (dialog->getBounds().getCentre(), window->getBounds().getCentre());

    // Its buttons sit at the foot of the designed height.
    for (auto* child : about->getChildren())
        EXPECT_EQ (child->getY(), 637) << child->getName();

    ASSERT_TRUE (test::dismissModal());
    EXPECT_TRUE (mainHasFocusSoon());
    EXPECT_TRUE (press (ctrl (',')));
    EXPECT_NE (dynamic_cast<juce::DialogWindow*> (currentModal()), nullptr);
}
TEST_F (MainWindowFocusTest, CancellingTheUnsavedChangesQuestionGivesTheFocusBack)
{
    ASSERT_TRUE (mainHasFocusSoon());
    ASSERT_TRUE (main->getProjectModel().resetToNewProject (buildStressTestProject()).isOk());
    main->getProjectModel().markModified();

    main->getProjectScreen().confirmUnsavedChanges ([] {}, closingQuestion(), main);
    auto* alert = test::currentAlert();
    ASSERT_NE (alert, nullptr);
    juce::Component::SafePointer<juce::Component> safe (alert);
    alert->triggerButtonClick ("Cancel");
    ASSERT_TRUE (test::dispatchUntil ([&] { return safe == nullptr; }));

    EXPECT_TRUE (mainHasFocusSoon());
}
TEST_F (MainWindowFocusTest, MessageBoxesAndFileDialogsGiveTheFocusBack)
{
    ASSERT_TRUE (mainHasFocusSoon());
    auto& services = main->getServices();

    services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "Help", "Something to read.", main });
    ASSERT_NE (test::currentAlert(), nullptr);
    ASSERT_TRUE (test::dismissModal());
    EXPECT_TRUE (mainHasFocusSoon()) << "after a message box";

    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "a native file dialog is installed; it cannot be answered from a test";

    std::optional<juce::File> chosen;
    auto chooser = services.launchFileChooser ({ "Open Vellumar Project", juce::File(), "*.vellumar" },
                                               [&] (const juce::File& file) { chosen = file; });
    ASSERT_NE (currentModal(), nullptr);
    currentModal()->exitModalState (0);
    ASSERT_TRUE (test::dispatchUntil ([&] { return chosen.has_value(); }));
    EXPECT_TRUE (mainHasFocusSoon()) << "after a file dialog";
}
} // namespace
} // namespace vellumar
