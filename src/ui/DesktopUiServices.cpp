/*
 * Puts the desktop behind UiServices: message, question and form boxes, popup menus, file
 * choosers, the clipboard, dragging files out, folders, clocks, keys and MIDI input. Question and
 * form boxes are built as FocusRingAlertWindow, then handed through showOwned to an
 * OwnedWindowAnswer that owns the window while it is modal. When the modal state ends it reads the
 * fields, deletes the window, returns the focus and then calls the caller's callback. Message
 * boxes and file choosers give the focus back through callbacks of their own.
 */
#include "ui/DesktopUiServices.h"

#include "app/DialogLaunch.h"
#include "platform/BrowserLauncher.h"
#include "platform/QuietMidiLibrary.h"
#include "platform/SystemTemporaryFolder.h"
#include "project/Today.h"
#include "ui/DialogFocusTraverser.h"

namespace vellumar
{
namespace
{
// Where the keyboard focus goes back to when a box closes: to what had it as
// the box opened, or else to the box's owner.
juce::Component* focusToRestore (juce::Component* owner)
{
    // The component focused as the box opens; the owner (which may be null) only when nothing has
    // the focus.
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
        return focused;
    return owner;
}

// Owns a question or form window from the moment it is shown. When the
// window's modal state ends it reads the fields, deletes the window, gives
// the keyboard focus back and then hands on the answer (which may open the
// next box, and must not lose the focus to this one's return).
class OwnedWindowAnswer : public juce::ModalComponentManager::Callback
{
public:
    // The focus target is captured now, as the box opens, while the caller's focus still stands.
    OwnedWindowAnswer (std::unique_ptr<juce::AlertWindow> windowToOwn,
                       std::vector<UiServices::FormField> fieldsToRead,
                       juce::Component* returnFocusTo,
                       std::function<void (const UiServices::FormAnswer&)> onAnswerToCall)
        : window (std::move (windowToOwn)),
          fields (std::move (fieldsToRead)),
          focusReturn (makeFocusReturnCallback (returnFocusTo)),
          onAnswer (std::move (onAnswerToCall))
    {
    }

    void modalStateFinished (int result) override
    {
        // Taking the window out makes any second call return at once.
        auto finished = std::move (window);
        if (finished == nullptr)
            return;

        UiServices::FormAnswer answer;
        answer.result = result;

        for (const auto& field : fields)
        {
            // Fields are read before the window is deleted. A combo box name that the window does
            // not have is left out of the answer.
            if (field.kind == UiServices::FormField::Kind::textEditor)
                answer.texts[field.name] = finished->getTextEditorContents (field.name);
            else if (auto* combo = finished->getComboBoxComponent (field.name))
                answer.selectedIds[field.name] = combo->getSelectedId();
        }

        // Window, then focus, then answer, so a box opened by the answer keeps the focus.
        finished.reset();
        focusReturn->modalStateFinished (result);

        // std::exchange both empties onAnswer and calls it at most once.
        if (auto call = std::exchange (onAnswer, nullptr))
            call (answer);
    }

private:
    std::unique_ptr<juce::AlertWindow> window;
    std::vector<UiServices::FormField> fields;
    std::unique_ptr<juce::ModalComponentManager::Callback> focusReturn;
    std::function<void (const UiServices::FormAnswer&)> onAnswer;
};

// A started framework input; stopped before it is closed.
class OpenMidiInput : public UiServices::MidiInputConnection
{
public:
    explicit OpenMidiInput (std::unique_ptr<juce::MidiInput> inputToOwn) : input (std::move (inputToOwn)) {}

    ~OpenMidiInput() override
    {
        // Only ever built from a non-null input by openMidiInput. It is stopped before it is
        // deleted.
        input->stop();
        input.reset();
    }

private:
    std::unique_ptr<juce::MidiInput> input;
};

// A question or form box whose Tab walk rings the control it reaches.
class FocusRingAlertWindow : public juce::AlertWindow
{
public:
    using juce::AlertWindow::AlertWindow;

    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override
    {
        // The Tab walk goes through DialogFocusTraverser, which rings the control it reaches.
        return std::make_unique<DialogFocusTraverser> (*this);
    }
};

void addButtons (juce::AlertWindow& window, const std::vector<UiServices::DialogButton>& buttons)
{
    for (const auto& button : buttons)
        window.addButton (button.text, button.result, button.shortcut, button.secondShortcut);
}

void showOwned (std::unique_ptr<juce::AlertWindow> window,
                std::vector<UiServices::FormField> fields,
                juce::Component* owner,
                std::function<void (const UiServices::FormAnswer&)> onAnswer)
{
    // The raw pointer is taken before the window moves into the answer.
    auto* shown = window.get();
    // The callback is created with new and handed to the modal manager, which deletes it once it
    // has been called.
    auto* answer = new OwnedWindowAnswer (std::move (window), std::move (fields), focusToRestore (owner), std::move (onAnswer));
    // deleteWhenDismissed is false because the OwnedWindowAnswer deletes the window.
    shown->enterModalState (true, answer, false);
}
} // namespace

void DesktopUiServices::showMessageBox (const MessageBox& box)
{
    // An async box with a single OK button. Its callback gives the focus back to what had it when
    // the box opened.
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (box.icon)
                                      .withTitle (box.title)
                                      .withMessage (box.text)
                                      .withButton ("OK")
                                      .withAssociatedComponent (box.owner),
                                  makeFocusReturnCallback (focusToRestore (box.owner)));
}

void DesktopUiServices::askQuestion (const QuestionBox& box, std::function<void (int result)> onAnswer)
{
    std::unique_ptr<juce::AlertWindow> window = std::make_unique<FocusRingAlertWindow> (box.title, box.text, box.icon, box.owner);
    addButtons (*window, box.buttons);

    // A question has no fields, so the answer carries only its result, which goes to onAnswer.
    showOwned (std::move (window), {}, box.owner, [onAnswer = std::move (onAnswer)] (const FormAnswer& answer) {
        if (onAnswer)
            onAnswer (answer.result);
    });
}

void DesktopUiServices::showForm (const FormDialog& form, std::function<void (const FormAnswer&)> onAnswer)
{
    std::unique_ptr<juce::AlertWindow> window = std::make_unique<FocusRingAlertWindow> (form.title, form.text, form.icon, form.owner);

    for (const auto& field : form.fields)
    {
        if (field.kind == FormField::Kind::textEditor)
        {
            window->addTextEditor (field.name, field.text, field.label);
            continue;
        }

        // The items are added after the box is created, then selectedId is set without a change
        // notification.
        window->addComboBox (field.name, {}, field.label);
        auto* combo = window->getComboBoxComponent (field.name);
        for (const auto& [text, id] : field.items)
            combo->addItem (text, id);
        combo->setSelectedId (field.selectedId, juce::dontSendNotification);
    }

    addButtons (*window, form.buttons);
    // The field list is copied so the answer can read each field back by name.
    showOwned (std::move (window), form.fields, form.owner, std::move (onAnswer));
}

void DesktopUiServices::showPopupMenu (const juce::PopupMenu& menu,
                                       const juce::PopupMenu::Options& options,
                                       std::function<void (int itemId)> onResult)
{
    // The menu is shown from a local copy, since the caller's menu is const.
    juce::PopupMenu shown (menu);
    shown.showMenuAsync (options, [onResult = std::move (onResult)] (int itemId) {
        if (onResult)
            onResult (itemId);
    });
}

std::unique_ptr<juce::FileChooser> DesktopUiServices::launchFileChooser (const FileChooserRequest& request,
                                                                         std::function<void (const juce::File& chosen)> onChosen)
{
    const bool saving = request.mode == FileChooserRequest::Mode::save;
    auto flags = juce::FileBrowserComponent::canSelectFiles
               | (saving ? juce::FileBrowserComponent::saveMode : juce::FileBrowserComponent::openMode);
    if (saving && request.warnAboutOverwriting)
        flags |= juce::FileBrowserComponent::warnAboutOverwriting;

    // The final true asks for the operating system's own dialog.
    auto chooser = std::make_unique<juce::FileChooser> (request.title, request.initialFile, request.patterns, true);
    // The working folder is kept here and set back after the launch, so whatever the chooser does
    // to it does not last.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();

    // A SafePointer, so a focused component deleted while the chooser is open is not touched.
    juce::Component::SafePointer<juce::Component> focused (focusToRestore (nullptr));

    chooser->launchAsync (flags, [onChosen = std::move (onChosen), focused] (const juce::FileChooser& finished) {
        const auto chosen = finished.getResult();

        // The focus goes back only to a component that still exists and is on screen, and this
        // happens before onChosen runs.
        if (focused != nullptr && focused->isShowing())
            focused->grabKeyboardFocus();

        if (onChosen)
            onChosen (chosen);
    });

    workingFolder.setAsCurrentWorkingDirectory();
    // The caller has to keep the returned chooser alive until its callback has run.
    return chooser;
}

void DesktopUiServices::copyTextToClipboard (const juce::String& text)
{
    juce::SystemClipboard::copyTextToClipboard (text);
}

bool DesktopUiServices::dragFilesToOtherApps (const juce::StringArray& paths, bool canMoveFiles)
{
    // Starts an external drag with no source component and no finished callback, returning whether
    // it began.
    return juce::DragAndDropContainer::performExternalDragDropOfFiles (paths, canMoveFiles, nullptr, nullptr);
}

juce::File DesktopUiServices::getDocumentsFolder() const
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    // The home folder stands in when there is no documents folder.
    if (documents.isDirectory())
        return documents;

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

juce::File DesktopUiServices::getTemporaryFolder() const
{
    return getSystemTemporaryFolder();
}

CalendarDate DesktopUiServices::getToday() const
{
    return today();
}

double DesktopUiServices::getMillisecondCounter() const
{
    return juce::Time::getMillisecondCounterHiRes();
}

juce::int64 DesktopUiServices::getCurrentTimeMillis() const
{
    return juce::Time::currentTimeMillis();
}

bool DesktopUiServices::openInBrowser (const juce::URL& url)
{
    return openInDefaultBrowser (url);
}

bool DesktopUiServices::isKeyCurrentlyDown (int keyCode) const
{
    return juce::KeyPress::isKeyCurrentlyDown (keyCode);
}

juce::Array<juce::MidiDeviceInfo> DesktopUiServices::getMidiInputDevices() const
{
    // Held for the whole device query.
    const ScopedQuietMidiLibrary quiet;
    return juce::MidiInput::getAvailableDevices();
}

std::unique_ptr<UiServices::MidiInputConnection> DesktopUiServices::openMidiInput (const juce::String& identifier,
                                                                                   juce::MidiInputCallback& callback)
{
    const ScopedQuietMidiLibrary quiet;
    auto input = juce::MidiInput::openDevice (identifier, &callback);
    // Null when the device could not be opened; the caller gets null too.
    if (input == nullptr)
        return nullptr;

    // Started here; OpenMidiInput stops it when the connection is destroyed.
    input->start();
    return std::make_unique<OpenMidiInput> (std::move (input));
}
} // namespace vellumar
