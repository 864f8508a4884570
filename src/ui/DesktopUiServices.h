#pragma once

#include "ui/UiServices.h"

namespace vellumar
{
// The services as the program runs them: the framework's alert windows, popup
// menus and native file dialogs, the system clipboard, the platform's file
// drag, the user's folders, the real clocks, the default browser, the
// keyboard's state and the system's MIDI inputs.
//
// Every question and form window belongs to its answer callback and is
// deleted by it exactly once: after its values have been read and before the
// answer is handed on, or with the callback when the program ends while it is
// open. (A window left to the framework's auto-delete would be deleted before
// the callback that holds it is destroyed.) Message boxes are left to the
// framework.
//
// When any box or file dialog closes, the keyboard focus goes back to the
// component that had it as the box opened, or else to the box's owner: on X11 without a window
// manager nothing else gives it back, and the main window's shortcuts would
// stay dead until a click.
class DesktopUiServices : public UiServices
{
public:
    void showMessageBox (const MessageBox& box) override;
    void askQuestion (const QuestionBox& box, std::function<void (int result)> onAnswer) override;
    void showForm (const FormDialog& form, std::function<void (const FormAnswer&)> onAnswer) override;

    void showPopupMenu (const juce::PopupMenu& menu,
                        const juce::PopupMenu::Options& options,
                        std::function<void (int itemId)> onResult) override;

    // zenity or kdialog when one is installed, else the framework's own file
    // browser. zenity moves the process's working folder to where it starts;
    // the folder is put back at once.
    std::unique_ptr<juce::FileChooser> launchFileChooser (const FileChooserRequest& request,
                                                          std::function<void (const juce::File& chosen)> onChosen) override;

    void copyTextToClipboard (const juce::String& text) override;
    bool dragFilesToOtherApps (const juce::StringArray& paths, bool canMoveFiles) override;

    // The framework names the documents folder whether or not it exists.
    juce::File getDocumentsFolder() const override;
    juce::File getTemporaryFolder() const override;
    CalendarDate getToday() const override;
    double getMillisecondCounter() const override;
    juce::int64 getCurrentTimeMillis() const override;
    bool openInBrowser (const juce::URL& url) override;

    bool isKeyCurrentlyDown (int keyCode) const override;
    juce::Array<juce::MidiDeviceInfo> getMidiInputDevices() const override;
    std::unique_ptr<MidiInputConnection> openMidiInput (const juce::String& identifier,
                                                        juce::MidiInputCallback& callback) override;
};
} // namespace vellumar
