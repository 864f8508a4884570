#pragma once

#include "project/Today.h"
#include "ui/UiServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace vellumar::test
{
// The services of a test: every request is recorded in `calls`, in order, and
// nothing reaches the desktop. Dialogs, menus and file choosers stay pending
// until the test answers them (answerQuestion, answerForm, answerMenu,
// chooseFile), which runs the caller's callback there and then, as the
// message loop would have. Folders, clocks, drag and browser results, held
// keys and MIDI devices are fields the test sets; today is the core's today(),
// fixed with ScopedFixedToday. An opened MIDI input hands the test its
// callback (midiCallback) until the caller destroys the connection, which
// must happen before the fake goes.
class FakeUiServices : public UiServices
{
public:
    enum class Kind
    {
        messageBox,
        question,
        form,
        popupMenu,
        fileChooser,
        clipboard,
        fileDrag,
        browser,
        midiInputOpen
    };

    // One request, with what was asked. Only the fields of its kind are set.
    struct Call
    {
        Kind kind = Kind::messageBox;
        juce::MessageBoxIconType icon = juce::MessageBoxIconType::NoIcon;
        juce::String title;                // box, form, chooser
        juce::String text;                 // box or form message; clipboard text
        std::vector<DialogButton> buttons; // question, form
        std::vector<FormField> fields;     // form
        juce::Component* owner = nullptr;  // box, question, form; the menu's target component
        juce::PopupMenu menu;
        juce::Rectangle<int> menuTargetArea;
        FileChooserRequest chooser;
        juce::StringArray files; // drag
        bool canMoveFiles = false;
        juce::URL url;           // browser
        juce::String midiIdentifier; // MIDI input opened (or refused)

        // True once a pending request has been answered (or was never one).
        bool answered = true;

        // The caption of each button, in order.
        juce::StringArray buttonTexts() const
        {
            juce::StringArray texts;
            for (const auto& button : buttons)
                texts.add (button.text);
            return texts;
        }

        // The button with that caption, or null.
        const DialogButton* findButton (const juce::String& caption) const
        {
            for (const auto& button : buttons)
                if (button.text == caption)
                    return &button;
            return nullptr;
        }

    private:
        friend class FakeUiServices;
        std::function<void (int)> onResult;
        std::function<void (const FormAnswer&)> onForm;
        std::function<void (const juce::File&)> onChosen;
    };

    std::vector<Call> calls;

    juce::File documentsFolder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Documents");
    juce::File temporaryFolder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    double millisecondCounter = 1000.0;
    juce::int64 currentTimeMillis = 1700000000000;
    juce::String clipboardText;
    bool dragStarts = true;
    bool browserOpens = true;

    std::set<int> keysDown;
    juce::Array<juce::MidiDeviceInfo> midiDevices;
    // A present device that cannot be opened all the same (in use elsewhere).
    bool midiOpenFails = false;

    // The callback of the open MIDI input, null while none is open.
    juce::MidiInputCallback* midiCallback = nullptr;
    juce::String openMidiIdentifier;
    int midiInputsClosed = 0;
    // Runs as an open input is closed, before its callback is forgotten.
    std::function<void()> onMidiInputClosed;

    //==============================================================================
    int count (Kind kind) const
    {
        int n = 0;
        for (const auto& call : calls)
            n += call.kind == kind ? 1 : 0;
        return n;
    }

    // The latest call of that kind, or null.
    const Call* last (Kind kind) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->kind == kind)
                return &*it;
        return nullptr;
    }

    bool hasPending (Kind kind) const { return findPending (kind) != nullptr; }

    // Presses the button with that result in the latest open question.
    void answerQuestion (int result)
    {
        auto callback = takePending (Kind::question).onResult;
        if (callback)
            callback (result);
    }

    // Presses a button of the latest open form after typing the given texts
    // and choosing the given combo ids; other fields keep their first values.
    void answerForm (int result,
                     const std::map<juce::String, juce::String>& typedTexts = {},
                     const std::map<juce::String, int>& chosenIds = {})
    {
        const auto* call = findPending (Kind::form);
        if (call == nullptr)
        {
            ADD_FAILURE() << "no open form to answer";
            return;
        }

        FormAnswer answer;
        answer.result = result;

        for (const auto& field : call->fields)
        {
            if (field.kind == FormField::Kind::textEditor)
            {
                const auto typed = typedTexts.find (field.name);
                answer.texts[field.name] = typed != typedTexts.end() ? typed->second : field.text;
            }
            else
            {
                const auto chosen = chosenIds.find (field.name);
                answer.selectedIds[field.name] = chosen != chosenIds.end() ? chosen->second : field.selectedId;
            }
        }

        auto callback = takePending (Kind::form).onForm;
        if (callback)
            callback (answer);
    }

    // Picks the item with that id in the latest open menu (0 dismisses it).
    void answerMenu (int itemId)
    {
        auto callback = takePending (Kind::popupMenu).onResult;
        if (callback)
            callback (itemId);
    }

    // Answers the latest open file chooser with the file (empty = cancelled).
    // The fake cannot see a chooser destroyed, so answer only the one its
    // owner still holds.
    void chooseFile (const juce::File& file)
    {
        auto callback = takePending (Kind::fileChooser).onChosen;
        if (callback)
            callback (file);
    }

    //==============================================================================
    void showMessageBox (const MessageBox& box) override
    {
        auto& call = record (Kind::messageBox);
        call.icon = box.icon;
        call.title = box.title;
        call.text = box.text;
        call.owner = box.owner;
    }

    void askQuestion (const QuestionBox& box, std::function<void (int result)> onAnswer) override
    {
        auto& call = record (Kind::question);
        call.icon = box.icon;
        call.title = box.title;
        call.text = box.text;
        call.buttons = box.buttons;
        call.owner = box.owner;
        call.onResult = std::move (onAnswer);
        call.answered = false;
    }

    void showForm (const FormDialog& form, std::function<void (const FormAnswer&)> onAnswer) override
    {
        auto& call = record (Kind::form);
        call.icon = form.icon;
        call.title = form.title;
        call.text = form.text;
        call.fields = form.fields;
        call.buttons = form.buttons;
        call.owner = form.owner;
        call.onForm = std::move (onAnswer);
        call.answered = false;
    }

    void showPopupMenu (const juce::PopupMenu& menu,
                        const juce::PopupMenu::Options& options,
                        std::function<void (int itemId)> onResult) override
    {
        auto& call = record (Kind::popupMenu);
        call.menu = menu;
        call.owner = options.getTargetComponent();
        call.menuTargetArea = options.getTargetScreenArea();
        call.onResult = std::move (onResult);
        call.answered = false;
    }

    std::unique_ptr<juce::FileChooser> launchFileChooser (const FileChooserRequest& request,
                                                          std::function<void (const juce::File& chosen)> onChosen) override
    {
        auto& call = record (Kind::fileChooser);
        call.title = request.title;
        call.chooser = request;
        call.onChosen = std::move (onChosen);
        call.answered = false;

        // Never launched: only there for its owner to hold.
        return std::make_unique<juce::FileChooser> (request.title, request.initialFile, request.patterns, false);
    }

    void copyTextToClipboard (const juce::String& text) override
    {
        record (Kind::clipboard).text = text;
        clipboardText = text;
    }

    bool dragFilesToOtherApps (const juce::StringArray& paths, bool canMoveFiles) override
    {
        auto& call = record (Kind::fileDrag);
        call.files = paths;
        call.canMoveFiles = canMoveFiles;
        return dragStarts;
    }

    juce::File getDocumentsFolder() const override { return documentsFolder; }
    juce::File getTemporaryFolder() const override { return temporaryFolder; }
    CalendarDate getToday() const override { return today(); }
    double getMillisecondCounter() const override { return millisecondCounter; }
    juce::int64 getCurrentTimeMillis() const override { return currentTimeMillis; }

    bool openInBrowser (const juce::URL& url) override
    {
        record (Kind::browser).url = url;
        return browserOpens;
    }

    bool isKeyCurrentlyDown (int keyCode) const override { return keysDown.count (keyCode) > 0; }

    juce::Array<juce::MidiDeviceInfo> getMidiInputDevices() const override { return midiDevices; }

    std::unique_ptr<MidiInputConnection> openMidiInput (const juce::String& identifier,
                                                        juce::MidiInputCallback& callback) override
    {
        record (Kind::midiInputOpen).midiIdentifier = identifier;

        const bool present = std::any_of (midiDevices.begin(), midiDevices.end(),
                                          [&] (const juce::MidiDeviceInfo& d) { return d.identifier == identifier; });
        if (! present || midiOpenFails)
            return nullptr;

        EXPECT_EQ (midiCallback, nullptr) << "a second MIDI input opened while one is open";
        midiCallback = &callback;
        openMidiIdentifier = identifier;
        return std::make_unique<FakeMidiInput> (*this);
    }

private:
    class FakeMidiInput : public MidiInputConnection
    {
    public:
        explicit FakeMidiInput (FakeUiServices& ownerToUse) : owner (ownerToUse) {}

        ~FakeMidiInput() override
        {
            if (owner.onMidiInputClosed)
                owner.onMidiInputClosed();

            owner.midiCallback = nullptr;
            owner.openMidiIdentifier = {};
            ++owner.midiInputsClosed;
        }

    private:
        FakeUiServices& owner;
    };

    Call& record (Kind kind)
    {
        calls.emplace_back();
        calls.back().kind = kind;
        return calls.back();
    }

    Call* findPending (Kind kind)
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->kind == kind && ! it->answered)
                return &*it;
        return nullptr;
    }

    const Call* findPending (Kind kind) const { return const_cast<FakeUiServices*> (this)->findPending (kind); }

    // Marks the latest open request of the kind answered and hands over its
    // callbacks, which may record new calls while they run. A test that
    // answers what was never asked fails here.
    struct Callbacks
    {
        std::function<void (int)> onResult;
        std::function<void (const FormAnswer&)> onForm;
        std::function<void (const juce::File&)> onChosen;
    };

    Callbacks takePending (Kind kind)
    {
        auto* call = findPending (kind);
        if (call == nullptr)
        {
            ADD_FAILURE() << "no open request of kind " << (int) kind << " to answer";
            return {};
        }

        call->answered = true;
        return { std::exchange (call->onResult, nullptr), std::exchange (call->onForm, nullptr),
                 std::exchange (call->onChosen, nullptr) };
    }
};
} // namespace vellumar::test
