/*
 * Tests the desktop UI services against real framework windows: message boxes, questions, forms,
 * popup menus, file choosers, and the helpers that reach the system. Each test calls a method on
 * the fixture's DesktopUiServices and finds the window it opened through the test helpers
 * currentAlert or currentModal. It then drives that window by key press, button click or
 * exitModalState, and dispatches messages until the asynchronous callback has answered. SetUp
 * silences X11 errors, and TearDown closes every menu and modal window still open so that the next
 * test cannot pick one up. The file chooser tests run only where no native dialog is installed,
 * because only the framework's own browser can be reached from a test.
 */
#include "ui/DesktopUiServices.h"

#include "platform/SystemTemporaryFolder.h"
#include "project/Today.h"
#include "support/ModalWindows.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryFolder.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using test::currentAlert;
using Button = UiServices::DialogButton;

// Returns the texts of the alert's direct TextButton children in child order and skips every other
// component, so a message box compares equal to {"OK"} and a question compares equal to its
// buttons as given.
juce::StringArray buttonTextsOf (const juce::AlertWindow& alert)
{
    juce::StringArray texts;
    for (auto* child : alert.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
            texts.add (button->getButtonText());
    return texts;
}

// Depth-first search that checks each child before it descends into that child. A match nested
// inside an earlier sibling therefore wins over a direct match in a later sibling. Returns nullptr
// when the whole subtree holds no component of the type.
template <typename ComponentType>
ComponentType* findChild (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* found = dynamic_cast<ComponentType*> (child))
            return found;
        if (auto* deeper = findChild<ComponentType> (*child))
            return deeper;
    }
    return nullptr;
}

class DesktopUiServicesTest : public ::testing::Test
{
protected:
    // Runs before every test, before any window is created.
    void SetUp() override { test::ignoreX11Errors(); }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        // Repeats until dismissModal reports that nothing was left to dismiss, so modal windows
        // stacked on one another are all closed.
        while (test::dismissModal())
        {
        }
    }

    // Presses a key in the alert on top, as the keyboard would.
    static bool press (const juce::KeyPress& key)
    {
        auto* alert = currentAlert();
        // The call goes through the Component base and still reaches the alert's own override by
        // virtual dispatch. The method answers false when no alert is showing or the alert does
        // not handle the key.
        return alert != nullptr && static_cast<juce::Component*> (alert)->keyPressed (key);
    }

    // The fixture is built anew for each test, so every test starts with fresh services.
    DesktopUiServices services;
};

TEST_F (DesktopUiServicesTest, MessageBoxHasItsTitleTextIconAndOneOkButton)
{
    // The blank line inside the message must come back unchanged from the alert.
    services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, "Save Project", "Could not write.\n\nDisk full." });

    auto* alert = currentAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "Save Project");
    EXPECT_EQ (test::alertMessage (*alert), "Could not write.\n\nDisk full.");
    EXPECT_EQ (alert->getAlertType(), juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (buttonTextsOf (*alert), juce::StringArray ("OK"));

    // A SafePointer clears itself when its component is deleted, which is how the test sees that
    // the alert is gone.
    juce::Component::SafePointer<juce::Component> shown (alert);
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::returnKey)));
    // The alert closes asynchronously, so messages are dispatched until the pointer has cleared.
    EXPECT_TRUE (test::dispatchUntil ([&] { return shown == nullptr; }));
}

struct QuestionCase
{
    const char* name;
    std::optional<juce::KeyPress> key; // otherwise a click on the button
    // Used only when key is empty; the key cases leave it as "".
    const char* button;
    // The value the callback must receive, which is the result that the question gives the button.
    int result;
};

TEST_F (DesktopUiServicesTest, QuestionAnswersWithTheButtonsResultAndIsGoneByThen)
{
    // Each button is answered once by a click and once by its shortcut. Cancel and Escape both
    // answer 0.
    const QuestionCase cases[] = {
        { "click Save", std::nullopt, "Save", 1 },
        { "click Don't Save", std::nullopt, "Don't Save", 2 },
        { "click Cancel", std::nullopt, "Cancel", 0 },
        { "Ctrl+S", juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0), "", 1 },
        { "Ctrl+D", juce::KeyPress ('d', juce::ModifierKeys::commandModifier, 0), "", 2 },
        { "Escape", juce::KeyPress (juce::KeyPress::escapeKey), "", 0 },
    };

    // Passed as the question's owner. It is declared outside the loop so that it outlives every
    // case.
    juce::Label owner;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        std::optional<int> answer;
        bool windowGoneAtAnswer = false;
        juce::Component::SafePointer<juce::Component> shown;

        // Three buttons, each with a result and a shortcut. The callback stores the result and
        // notes whether the window had already been destroyed.
        services.askQuestion ({ juce::MessageBoxIconType::WarningIcon,
                                "Unsaved Changes",
                                "The current project has unsaved changes.\n\nSave?",
                                { { "Save", 1, juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0) },
                                  { "Don't Save", 2, juce::KeyPress ('d', juce::ModifierKeys::commandModifier, 0) },
                                  { "Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey) } },
                                &owner },
                              [&] (int result) {
                                  answer = result;
                                  // The shown pointer is set only after the alert has been found.
                                  // A null value here therefore means the alert was deleted before
                                  // the answer came.
                                  windowGoneAtAnswer = shown == nullptr;
                              });

        auto* alert = currentAlert();
        ASSERT_NE (alert, nullptr);
        EXPECT_EQ (alert->getName(), "Unsaved Changes");
        EXPECT_EQ (test::alertMessage (*alert), "The current project has unsaved changes.\n\nSave?");
        EXPECT_EQ (alert->getAlertType(), juce::MessageBoxIconType::WarningIcon);
        EXPECT_EQ (buttonTextsOf (*alert), juce::StringArray ({ "Save", "Don't Save", "Cancel" }));

        shown = alert;
        if (c.key.has_value())
            EXPECT_TRUE (press (*c.key));
        else
            alert->triggerButtonClick (c.button);

        // The answer arrives through the message loop, not during the click or the key press.
        ASSERT_TRUE (test::dispatchUntil ([&] { return answer.has_value(); }));
        EXPECT_EQ (*answer, c.result);
        EXPECT_TRUE (windowGoneAtAnswer);
        EXPECT_EQ (shown, nullptr);
    }
}

// okCancelButtons gives the first button Return and the second Escape, and gives each button its
// first letter unless an earlier button already took that letter.
TEST_F (DesktopUiServicesTest, ConfirmationButtonsTakeReturnEscapeAndTheFirstLetterOnce)
{
    const struct
    {
        juce::KeyPress key;
        int result;
    } cases[] = {
        { juce::KeyPress (juce::KeyPress::returnKey), 1 },
        { juce::KeyPress ('c'), 1 }, // "Continue" has it, so "Cancel" does not
        { juce::KeyPress (juce::KeyPress::escapeKey), 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.key.getTextDescription());
        std::optional<int> answer;
        // Unlike the previous test, this request names no owner.
        services.askQuestion ({ juce::MessageBoxIconType::WarningIcon,
                                "Project Date Range Changed",
                                "Continue anyway?",
                                okCancelButtons ("Continue", "Cancel") },
                              [&] (int result) { answer = result; });

        EXPECT_EQ (buttonTextsOf (*currentAlert()), juce::StringArray ({ "Continue", "Cancel" }));
        EXPECT_TRUE (press (c.key));
        ASSERT_TRUE (test::dispatchUntil ([&] { return answer.has_value(); }));
        EXPECT_EQ (*answer, c.result);
    }

    // Here the first letters differ, so each button keeps its own letter: 'u' for Update and 'c'
    // for Cancel.
    const auto update = okCancelButtons ("Update", "Cancel");
    EXPECT_EQ (update[0].secondShortcut, juce::KeyPress ('u'));
    EXPECT_EQ (update[1].secondShortcut, juce::KeyPress ('c'));
}

TEST_F (DesktopUiServicesTest, FormShowsItsFieldsAndAnswersWithTheirValues)
{
    using Field = UiServices::FormField;
    // No icon and no message text; two text editors, one prefilled with "Ann"; two combo boxes,
    // each given its items and an initially selected id.
    const UiServices::FormDialog form { juce::MessageBoxIconType::NoIcon,
                                        "Project Report Details",
                                        {},
                                        { Field::textEditor ("composer", "Composer", "Ann"),
                                          Field::textEditor ("director", "Director"),
                                          Field::comboBox ("pdfStyle", "PDF Style", { { "Dark Mode", 1 }, { "Light Mode", 2 } }, 1),
                                          Field::comboBox ("reelNumber", "Reel Number", { { "2", 2 }, { "3", 3 } }, 3) },
                                        { { "Continue", 1, juce::KeyPress (juce::KeyPress::returnKey) },
                                          { "Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey) } } };

    // Runs once with Return (result 1) and once with Escape (result 0). Both answers must carry
    // the field values, so the edits are reported even when the form is cancelled.
    for (const auto& [key, result] : { std::pair { juce::KeyPress::returnKey, 1 }, std::pair { juce::KeyPress::escapeKey, 0 } })
    {
        std::optional<UiServices::FormAnswer> answer;
        bool windowGoneAtAnswer = false;
        juce::Component::SafePointer<juce::Component> shown;
        services.showForm (form, [&] (const UiServices::FormAnswer& a) {
            answer = a;
            windowGoneAtAnswer = shown == nullptr;
        });

        auto* alert = currentAlert();
        ASSERT_NE (alert, nullptr);
        shown = alert;
        EXPECT_EQ (alert->getName(), "Project Report Details");
        EXPECT_EQ (buttonTextsOf (*alert), juce::StringArray ({ "Continue", "Cancel" }));
        EXPECT_EQ (alert->getTextEditorContents ("composer"), "Ann");
        EXPECT_EQ (alert->getTextEditorContents ("director"), "");

        // Item index 1 is the second item, "Light Mode", whose id is 2. The initial selections are
        // ids 1 and 3.
        auto* style = alert->getComboBoxComponent ("pdfStyle");
        ASSERT_NE (style, nullptr);
        ASSERT_EQ (style->getNumItems(), 2);
        EXPECT_EQ (style->getItemText (1), "Light Mode");
        EXPECT_EQ (style->getItemId (1), 2);
        EXPECT_EQ (style->getSelectedId(), 1);
        EXPECT_EQ (alert->getComboBoxComponent ("reelNumber")->getSelectedId(), 3);

        // The spaces must come back untrimmed in the answer.
        alert->getTextEditor ("director")->setText ("  Bo  ");
        style->setSelectedId (2);
        EXPECT_TRUE (press (juce::KeyPress (key)));

        ASSERT_TRUE (test::dispatchUntil ([&] { return answer.has_value(); }));
        EXPECT_EQ (answer->result, result);
        EXPECT_EQ (answer->getText ("composer"), "Ann");
        EXPECT_EQ (answer->getText ("director"), "  Bo  ");
        EXPECT_EQ (answer->getSelectedId ("pdfStyle"), 2);
        EXPECT_EQ (answer->getSelectedId ("reelNumber"), 3);
        // A field name that the form lacks answers "" for text and 0 for a selection.
        EXPECT_EQ (answer->getText ("missing"), "");
        EXPECT_EQ (answer->getSelectedId ("missing"), 0);
        EXPECT_TRUE (windowGoneAtAnswer);
    }
}

TEST_F (DesktopUiServicesTest, DismissedPopupMenuAnswersZero)
{
    juce::PopupMenu menu;
    menu.addItem (1, "Open in Calculator");
    menu.addItem (2, "Copy Timecodes");

    std::optional<int> answer;
    // Targets a one-pixel area at 100,100 on the screen.
    services.showPopupMenu (menu, juce::PopupMenu::Options().withTargetScreenArea ({ 100, 100, 1, 1 }),
                            [&] (int itemId) { answer = itemId; });

    // The menu is shown asynchronously, and dismissAllActiveMenus returns true only once it has
    // closed a menu. Messages are therefore dispatched until there is a menu to close.
    ASSERT_TRUE (test::dispatchUntil ([] { return juce::PopupMenu::dismissAllActiveMenus(); }));
    ASSERT_TRUE (test::dispatchUntil ([&] { return answer.has_value(); }));
    EXPECT_EQ (*answer, 0);
}

// Without zenity or kdialog the framework's own file browser stands in for the
// native dialog, a window that a test can reach.
class DesktopFileChooserTest : public DesktopUiServicesTest
{
protected:
    // Skipped where FileChooser reports a native dialog, because only the framework's own browser
    // is reachable from a test.
    void SetUp() override
    {
        DesktopUiServicesTest::SetUp();
        if (juce::FileChooser::isPlatformDialogAvailable())
            GTEST_SKIP() << "a native file dialog is installed; it cannot be answered from a test";
    }

    // Each test gets its own temporary folder to choose files in.
    test::TemporaryFolder root { "file-chooser-test" };
};

TEST_F (DesktopFileChooserTest, SaveDialogStartsAtTheFileAndAnswersWithTheChoice)
{
    // Compared after the launch to check that opening the chooser leaves the working directory
    // unchanged.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    const auto initial = root.getChildFile ("Score.vellumar");
    std::optional<juce::File> chosen;

    std::unique_ptr<juce::FileChooser> chooser;
    // Title, initial file, pattern, save mode and the overwrite warning flag. The callback
    // destroys the chooser from inside its own answer.
    chooser = services.launchFileChooser ({ "Save Vellumar Project", initial, "*.vellumar",
                                            UiServices::FileChooserRequest::Mode::save, true },
                                          [&] (const juce::File& file) {
                                              chosen = file;
                                              chooser.reset(); // the owner releases it first thing
                                          });
    ASSERT_NE (chooser, nullptr);
    EXPECT_EQ (juce::File::getCurrentWorkingDirectory(), workingFolder);

    auto* dialog = test::currentModal();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "Save Vellumar Project");
    auto* browser = findChild<juce::FileBrowserComponent> (*dialog);
    ASSERT_NE (browser, nullptr);
    EXPECT_TRUE (browser->isSaveMode());
    EXPECT_EQ (browser->getSelectedFile (0), initial);

    // A modal result of 1 accepts the file selected in the browser, which is still the initial
    // file.
    dialog->exitModalState (1);
    ASSERT_TRUE (test::dispatchUntil ([&] { return chosen.has_value(); }));
    EXPECT_EQ (*chosen, initial);
    // The pointer is null only because the callback has run and reset it.
    EXPECT_EQ (chooser, nullptr);
    EXPECT_EQ (test::currentModal(), nullptr);
}

TEST_F (DesktopFileChooserTest, CancelAnswersTheEmptyFileAndDestroyingTheChooserAnswersNothing)
{
    std::optional<juce::File> chosen;
    // A request with only a title, a folder and a pattern opens the browser in open mode, not save
    // mode.
    auto chooser = services.launchFileChooser ({ "Open Vellumar Project", root, "*.vellumar" },
                                               [&] (const juce::File& file) { chosen = file; });

    auto* browser = findChild<juce::FileBrowserComponent> (*test::currentModal());
    ASSERT_NE (browser, nullptr);
    EXPECT_FALSE (browser->isSaveMode());

    // A modal result of 0 cancels, and the callback receives an empty File.
    test::currentModal()->exitModalState (0);
    ASSERT_TRUE (test::dispatchUntil ([&] { return chosen.has_value(); }));
    EXPECT_EQ (*chosen, juce::File());

    // A chooser replaced by the next one closes without an answer.
    chosen.reset();
    chooser = services.launchFileChooser ({ "Export CSV", root.getChildFile ("a.csv"), "*.csv",
                                            UiServices::FileChooserRequest::Mode::save, true },
                                          [&] (const juce::File& file) { chosen = file; });
    ASSERT_NE (test::currentModal(), nullptr);
    // Destroying the chooser while its dialog is open closes the dialog.
    chooser.reset();
    EXPECT_TRUE (test::dispatchUntil ([] { return test::currentModal() == nullptr; }));
    // Flushes any messages still queued, so that a late callback would have run before the check
    // that no answer came.
    ASSERT_TRUE (test::dispatchPending());
    EXPECT_FALSE (chosen.has_value());
}

TEST_F (DesktopUiServicesTest, DocumentsFolderFallsBackToHomeWhenMissing)
{
    const test::TemporaryFolder home { "home" };
    {
        // Inside this block HOME points at the empty temporary folder, so the first query finds no
        // Documents folder under it.
        test::ScopedEnvironmentVariable fakeHome ("HOME", home.getFile().getFullPathName().toRawUTF8());
        EXPECT_EQ (services.getDocumentsFolder(), home);

        ASSERT_TRUE (home.getChildFile ("Documents").createDirectory());
        // Once Documents exists under HOME, it is the answer.
        EXPECT_EQ (services.getDocumentsFolder(), home.getChildFile ("Documents"));
    }
}

TEST_F (DesktopUiServicesTest, PlatformServicesReachTheSystem)
{
    // Pins the date that getToday reports for this scope.
    const ScopedFixedToday fixed ({ 2025, 2, 3 });
    EXPECT_EQ (services.getToday(), CalendarDate ({ 2025, 2, 3 }));
    EXPECT_EQ (services.getTemporaryFolder(), getSystemTemporaryFolder());

    // The system's millisecond counter, read between two readings of it.
    const auto before = juce::Time::getMillisecondCounterHiRes();
    const auto counter = services.getMillisecondCounter();
    const auto after = juce::Time::getMillisecondCounterHiRes();
    // The service's reading may be up to one millisecond below the direct reading taken before it.
    EXPECT_GE (counter, before - 1.0);
    EXPECT_LE (counter, after);
    // Wall-clock time is only required to be within one second of the system's.
    EXPECT_NEAR ((double) services.getCurrentTimeMillis(), (double) juce::Time::currentTimeMillis(), 1000.0);

    // The text holds a newline and a non-ASCII UTF-8 character, and both must survive the round
    // trip through the clipboard.
    services.copyTextToClipboard (juce::String::fromUTF8 ("R1 C1M1\n01:00:00:00 \xe2\x99\xaa"));
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), juce::String::fromUTF8 ("R1 C1M1\n01:00:00:00 \xe2\x99\xaa"));

    // Outside a mouse drag no external drag can start.
    EXPECT_FALSE (services.dragFilesToOtherApps ({ getSystemTemporaryFolder().getFullPathName() }, false));

    // No key is held while a test runs, and a device that is not there
    // cannot be opened (these machines have no MIDI device at all).
    EXPECT_FALSE (services.isKeyCurrentlyDown ('m'));
    // A callback that discards every message; it exists only because openMidiInput needs one.
    struct Ignore : juce::MidiInputCallback
    {
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override {}
    } ignore;
    EXPECT_EQ (services.openMidiInput ("no such device", ignore), nullptr);
    // With no devices present, the loop body never runs.
    for (const auto& device : services.getMidiInputDevices())
        EXPECT_TRUE (device.identifier.isNotEmpty());
}
} // namespace
} // namespace vellumar
