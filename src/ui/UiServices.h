#pragma once

#include "project/CalendarDate.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vellumar
{
// What the screens ask of the desktop: message, question and form boxes, popup
// menus, file choosers, the clipboard, dragging files to other programs, the
// documents and temporary folders, today's date, the clocks, the browser, the
// keyboard's held keys and the MIDI inputs.
// Nothing on a screen calls the framework for these directly, so that a test
// can see every such request and answer it.
//
// MainComponent owns the desktop implementation (DesktopUiServices) unless it
// is handed one, and passes it down by reference; a component keeps the
// reference and must not outlive the object. Tests hand in
// test::FakeUiServices, which records each call and answers when told.
//
// Dialogs, menus and file choosers are asynchronous: the call returns at once
// and the answer arrives later on the message thread, at most once, and never
// when the request was dropped (its chooser destroyed, the program ending).
// A caller that may be gone by then captures a juce::Component::SafePointer.
// Message thread only.
class UiServices
{
public:
    virtual ~UiServices() = default;

    //==============================================================================
    // Boxes and dialogs

    // A button of a question box or form: its caption, the result that
    // pressing it answers with, and up to two keys that press it.
    struct DialogButton
    {
        juce::String text;
        int result = 0;
        juce::KeyPress shortcut {};
        juce::KeyPress secondShortcut {};
    };

    // A box with one "OK" button, which Return and Escape also press.
    struct MessageBox
    {
        juce::MessageBoxIconType icon = juce::MessageBoxIconType::NoIcon;
        juce::String title;
        juce::String text;
        juce::Component* owner = nullptr; // the component the box belongs to, if any
    };

    // A box that asks and answers with the result of the button pressed.
    // Escape, or closing the box, answers 0 unless a button takes Escape.
    struct QuestionBox
    {
        juce::MessageBoxIconType icon = juce::MessageBoxIconType::QuestionIcon;
        juce::String title;
        juce::String text;
        std::vector<DialogButton> buttons;
        juce::Component* owner = nullptr;
    };

    // One field of a form: a text editor or a combo box, with its caption
    // shown above it and a name to read its value back by.
    struct FormField
    {
        enum class Kind
        {
            textEditor,
            comboBox
        };

        Kind kind = Kind::textEditor;
        juce::String name;
        juce::String label;
        juce::String text;                               // text editor: its initial text
        std::vector<std::pair<juce::String, int>> items; // combo box: item texts and ids, in order
        int selectedId = 0;                              // combo box: the item selected at first, 0 none

        static FormField textEditor (juce::String name, juce::String label, juce::String initialText = {});
        static FormField comboBox (juce::String name, juce::String label,
                                   std::vector<std::pair<juce::String, int>> items, int selectedId);
    };

    // A box with a message (may be empty), fields in order and buttons.
    struct FormDialog
    {
        juce::MessageBoxIconType icon = juce::MessageBoxIconType::NoIcon;
        juce::String title;
        juce::String text;
        std::vector<FormField> fields;
        std::vector<DialogButton> buttons;
        juce::Component* owner = nullptr;
    };

    // The answer of a form: the result of the button pressed (0 for Escape or
    // closing) and every field's value as it stood then.
    struct FormAnswer
    {
        int result = 0;
        std::map<juce::String, juce::String> texts; // text editors, by name
        std::map<juce::String, int> selectedIds;    // combo boxes, by name; 0 when none is selected

        // Empty, or 0, for a name the form did not have.
        juce::String getText (const juce::String& name) const;
        int getSelectedId (const juce::String& name) const;
    };

    virtual void showMessageBox (const MessageBox& box) = 0;
    virtual void askQuestion (const QuestionBox& box, std::function<void (int result)> onAnswer) = 0;
    virtual void showForm (const FormDialog& form, std::function<void (const FormAnswer&)> onAnswer) = 0;

    //==============================================================================
    // Menus and files

    // Shows the menu where the options put it (a target component, or a target
    // screen area) and answers with the chosen item's id, 0 when dismissed.
    virtual void showPopupMenu (const juce::PopupMenu& menu,
                                const juce::PopupMenu::Options& options,
                                std::function<void (int itemId)> onResult) = 0;

    // The platform's file dialog: open or save one file, starting at
    // `initialFile` (a file, or a folder to start in), offering the patterns
    // ("*.mid;*.midi"); a save can ask before replacing an existing file.
    struct FileChooserRequest
    {
        enum class Mode
        {
            open,
            save
        };

        juce::String title;
        juce::File initialFile;
        juce::String patterns;
        Mode mode = Mode::open;
        bool warnAboutOverwriting = false;
    };

    // Launches the dialog and returns the chooser, which the caller keeps in
    // its chooser member for as long as the dialog is open: destroying it (for
    // instance by launching the next one into the same member) closes the
    // dialog without an answer. The answer is the chosen file, or the empty
    // file when the user cancelled; it is a copy, so the caller may release
    // the chooser first thing in its callback.
    virtual std::unique_ptr<juce::FileChooser> launchFileChooser (const FileChooserRequest& request,
                                                                  std::function<void (const juce::File& chosen)> onChosen) = 0;

    //==============================================================================
    // Clipboard and external drag

    virtual void copyTextToClipboard (const juce::String& text) = 0;

    // Starts dragging the files to another program (a DAW, the desktop); only
    // works while a mouse button is held down and moving, so it is called from
    // a mouseDrag. False when no drag could start.
    virtual bool dragFilesToOtherApps (const juce::StringArray& paths, bool canMoveFiles) = 0;

    //==============================================================================
    // Folders, date, clocks and the browser

    // The user's documents folder, or the home folder when there is none.
    virtual juce::File getDocumentsFolder() const = 0;

    // Where temporary files (the drag files) go.
    virtual juce::File getTemporaryFolder() const = 0;

    // The local date now. Tests fix it with ScopedFixedToday, which fixes the
    // project core's exports and summary too.
    virtual CalendarDate getToday() const = 0;

    // Milliseconds of the monotonic high-resolution counter: the times of
    // taps and animations.
    virtual double getMillisecondCounter() const = 0;

    // Milliseconds since 1970-01-01 UTC: names of temporary files, and the
    // instant an exported document is generated at.
    virtual juce::int64 getCurrentTimeMillis() const = 0;

    // Opens the address in the default browser; false when that is not possible.
    virtual bool openInBrowser (const juce::URL& url) = 0;

    //==============================================================================
    // Keyboard and MIDI input

    // Whether the key with that code is held down now. On X11 the framework
    // knows only keys that one of its windows received.
    virtual bool isKeyCurrentlyDown (int keyCode) const = 0;

    // An open MIDI input, started when it is handed out. Destroying it stops
    // and closes the device; once the destructor has returned, no callback
    // arrives any more.
    class MidiInputConnection
    {
    public:
        virtual ~MidiInputConnection() = default;
    };

    // The MIDI input devices present now, in the system's order.
    virtual juce::Array<juce::MidiDeviceInfo> getMidiInputDevices() const = 0;

    // Opens and starts the device with that identifier; its messages reach
    // the callback on the MIDI input thread, until the connection is
    // destroyed. Null when the device is not present or cannot be opened.
    virtual std::unique_ptr<MidiInputConnection> openMidiInput (const juce::String& identifier,
                                                                juce::MidiInputCallback& callback) = 0;
};

// The two buttons of a confirmation, as the framework's own two-button box
// has them: the first answers 1 and takes Return, the second answers 0 and
// takes Escape, and each also takes its first letter (lower case) unless the
// first already has it.
std::vector<UiServices::DialogButton> okCancelButtons (const juce::String& okText, const juce::String& cancelText);
} // namespace vellumar
