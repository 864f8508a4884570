#include "ui/calculator/MainComponent.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWindows.h"
#include "support/PeerInput.h"
#include "support/PlainWindow.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
// The window's keys after the keyboard focus has gone somewhere a user can
// put it: a field left with Return, a focused field, list or button, or
// nothing. The real main window with its own services, driven through its
// peer as the window system delivers keys: a key goes to the focused
// component, or to the window itself when nothing has the focus.
class WindowKeysFocusTest : public test::MainWindowFixture<>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE (test::dispatchUntil ([this] { return main->hasKeyboardFocus (false); }));

        ProjectData project;
        project.info.projectName = "Keys";
        project.info.projectType = "Feature Film";
        project.info.director = "Director";
        project.info.composer = "Composer";
        project.info.fps = { "24", 24.0, false };
        project.info.reels = 2;
        project.info.startDate = project.scheduleCalendar.startDate = { 2025, 3, 3 };
        project.info.deadline = project.scheduleCalendar.deadline = { 2025, 3, 21 };
        Cue cue;
        cue.id = CueId ("cue-keys");
        cue.cueNumber = "1M1";
        cue.cueName = "Opening";
        project.cues = { cue };
        ASSERT_TRUE (model().resetToNewProject (project).isOk());
        const auto saved = model().saveProjectToFile (file);
        ASSERT_TRUE (saved.isOk()) << saved.message << " " << (saved.details.empty() ? std::string() : saved.details.front());
        screen().refreshFromModel();
        screen().selectedRowsChanged (0);
        pump();
    }

    ProjectModel& model() { return main->getProjectModel(); }
    ProjectModeComponent& screen() { return main->getProjectScreen(); }
    juce::Component* projectControl (ProjectControl c) { return screen().findTabControl (c); }
    juce::TextEditor& projectEditor (ProjectControl c) { return dynamic_cast<juce::TextEditor&> (*projectControl (c)); }
    static juce::Component* focused() { return juce::Component::getCurrentlyFocusedComponent(); }

    void pump() { ASSERT_TRUE (test::dispatchPending()); }
    bool press (const juce::KeyPress& key) { return test::pressKeyThroughPeer (*window, key); }
    void type (const juce::String& text)
    {
        for (auto c : text)
            test::typeThroughPeer (*window, c);
    }

    // Ctrl with a key as X delivers it: a letter carries its control code as
    // its character, other keys their own character (Ctrl+comma types a comma
    // into a field that takes it).
    static juce::KeyPress ctrl (char key, bool shift = false)
    {
        const auto character = juce::CharacterFunctions::isLetter ((juce::juce_wchar) key) ? (juce::juce_wchar) (key & 0x1f)
                                                                                            : (juce::juce_wchar) key;
        auto modifiers = juce::ModifierKeys (juce::ModifierKeys::commandModifier);
        if (shift)
            modifiers = modifiers.withFlags (juce::ModifierKeys::shiftModifier);
        return juce::KeyPress (key, modifiers, character);
    }

    static juce::KeyPress tabKey (bool forward)
    {
        return juce::KeyPress (juce::KeyPress::tabKey, forward ? juce::ModifierKeys() : juce::ModifierKeys::shiftModifier, 0);
    }

    // A change of the project that Ctrl+Z can take back.
    void renameProject (const std::string& name)
    {
        auto info = model().data.info;
        info.projectName = name;
        ASSERT_TRUE (model().updateProjectInfo (info).isOk());
        screen().refreshFromModel();
        pump();
    }

    juce::File file = root.getChildFile ("Keys.vellumar");
};

TEST_F (WindowKeysFocusTest, TheShortcutsWorkWhateverHoldsTheFocus)
{
    enum class Shortcut
    {
        save,
        undo,
        redo,
        preferences
    };

    struct State
    {
        const char* what;
        std::function<void()> enter;
        // The field that holds the focus, whose text a shortcut must leave alone.
        std::function<juce::TextEditor*()> field;
    };

    // Return without a change: the commit finds nothing to store and keeps
    // the history as the shortcut expects it.
    auto returnIn = [this] (AppMode mode, std::function<juce::TextEditor&()> editor) {
        return [this, mode, editor] {
            main->setAppMode (mode);
            editor().grabKeyboardFocus();
            press (juce::KeyPress (juce::KeyPress::returnKey));
            pump();
            ASSERT_FALSE (editor().hasKeyboardFocus (true));
        };
    };

    const State states[] = {
        { "after Return in PROJECT NAME",
          returnIn (AppMode::project, [this]() -> juce::TextEditor& { return projectEditor (ProjectControl::projectName); }),
          [] { return nullptr; } },
        { "after Return in CUE NAME",
          returnIn (AppMode::project, [this]() -> juce::TextEditor& { return projectEditor (ProjectControl::cueName); }),
          [] { return nullptr; } },
        { "after Return in TEMPO",
          returnIn (AppMode::calculator, [this]() -> juce::TextEditor& { return main->getTempoEditor(); }),
          [] { return nullptr; } },
        { "START DATE reached by Tab",
          [this] {
              main->setAppMode (AppMode::project);
              projectControl (ProjectControl::projectName)->grabKeyboardFocus();
              press (tabKey (true));
              pump();
              ASSERT_EQ (focused(), projectControl (ProjectControl::startDate));
          },
          [this] { return &projectEditor (ProjectControl::startDate); } },
        { "the segment list focused",
          [this] {
              main->setAppMode (AppMode::calculator);
              main->getSegmentList().getListBox().grabKeyboardFocus();
              ASSERT_TRUE (main->getSegmentList().getListBox().hasKeyboardFocus (true));
          },
          [] { return nullptr; } },
        { "a button focused",
          [this] {
              main->setAppMode (AppMode::project);
              projectControl (ProjectControl::newShellCue)->grabKeyboardFocus();
              ASSERT_EQ (focused(), projectControl (ProjectControl::newShellCue));
          },
          [] { return nullptr; } },
        // The key comes before the main component takes the focus back.
        { "nothing focused",
          [this] {
              main->setAppMode (AppMode::project);
              main->giveAwayKeyboardFocus();
              ASSERT_EQ (focused(), nullptr);
          },
          [] { return nullptr; } },
    };

    for (const auto& state : states)
    {
        for (const auto shortcut : { Shortcut::save, Shortcut::undo, Shortcut::redo, Shortcut::preferences })
        {
            static const char* const names[] = { "Ctrl+S", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+comma" };
            SCOPED_TRACE (juce::String (state.what) + ", " + names[(int) shortcut]);

            // What the shortcut acts on: a change to take back, or one taken
            // back to do again.
            renameProject ("Before");
            renameProject ("After");
            if (shortcut == Shortcut::redo)
            {
                ASSERT_TRUE (model().undo());
                screen().refreshFromModel();
            }

            state.enter();
            auto* field = state.field();
            const auto fieldText = field != nullptr ? field->getText() : juce::String();
            ASSERT_TRUE (! file.exists() || file.deleteFile());

            switch (shortcut)
            {
                case Shortcut::save:
                    EXPECT_TRUE (press (ctrl ('s')));
                    pump();
                    EXPECT_TRUE (file.existsAsFile()) << "saved";
                    break;
                case Shortcut::undo:
                    EXPECT_TRUE (press (ctrl ('z')));
                    pump();
                    EXPECT_EQ (model().data.info.projectName, "Before") << "undone";
                    break;
                case Shortcut::redo:
                    EXPECT_TRUE (press (ctrl ('z', true)));
                    pump();
                    EXPECT_EQ (model().data.info.projectName, "After") << "redone";
                    break;
                case Shortcut::preferences:
                {
                    EXPECT_TRUE (press (ctrl (',')));
                    auto* dialog = dynamic_cast<juce::DialogWindow*> (test::currentModal());
                    ASSERT_NE (dialog, nullptr) << "Preferences asked for";
                    EXPECT_EQ (dialog->getName(), "Preferences");
                    ASSERT_TRUE (test::dismissModal());
                    break;
                }
            }

            if (field != nullptr)
                EXPECT_EQ (field->getText(), fieldText) << "the field typed nothing";

            while (test::dismissModal())
            {
            }
        }
    }
}

TEST_F (WindowKeysFocusTest, AFieldBeingEditedUndoesItsOwnTypingFirst)
{
    main->setAppMode (AppMode::project);
    renameProject ("Committed");
    auto& name = projectEditor (ProjectControl::projectName);
    name.grabKeyboardFocus();
    name.moveCaretToEnd();
    type (" and typed");
    pump();
    ASSERT_EQ (name.getText(), "Committed and typed");

    // The field's own undo takes the typing back; the project keeps its name.
    EXPECT_TRUE (press (ctrl ('z')));
    pump();
    EXPECT_EQ (name.getText(), "Committed");
    EXPECT_EQ (model().data.info.projectName, "Committed");
    EXPECT_TRUE (name.hasKeyboardFocus (true));

    // With nothing of its own left, the key goes on to the project's undo,
    // and the field shows the name the project went back to: keeping the old
    // one would put it back when the field is left.
    EXPECT_TRUE (press (ctrl ('z')));
    pump();
    EXPECT_EQ (model().data.info.projectName, "Keys");
    EXPECT_EQ (name.getText(), "Keys");

    // Its own editing keys stay its own: Ctrl+A then a letter replaces the text.
    EXPECT_TRUE (press (ctrl ('a')));
    type ("X");
    EXPECT_EQ (name.getText(), "X");
}

TEST_F (WindowKeysFocusTest, TabAfterReturnGoesOnFromTheFieldThatWasLeft)
{
    struct Field
    {
        AppMode mode;
        std::function<juce::TextEditor&()> editor;
        juce::String typed, typedAgain; // new values for it, each committed once
    };

    auto project = [this] (ProjectControl c, juce::String typed, juce::String typedAgain) {
        return Field { AppMode::project, [this, c]() -> juce::TextEditor& { return projectEditor (c); }, typed, typedAgain };
    };
    auto calculator = [] (std::function<juce::TextEditor&()> editor, juce::String typed, juce::String typedAgain) {
        return Field { AppMode::calculator, std::move (editor), typed, typedAgain };
    };

    const Field fields[] = {
        project (ProjectControl::projectName, "Renamed", "Renamed Again"),
        project (ProjectControl::startDate, "04-03-2025", "05-03-2025"),
        project (ProjectControl::deadline, "20-03-2025", "19-03-2025"),
        project (ProjectControl::reels, "3", "4"),
        project (ProjectControl::cueName, "Titles", "End Titles"),
        project (ProjectControl::cueNumber, "1M2", "1M3"),
        project (ProjectControl::reel, "2", "1"),
        calculator ([this]() -> juce::TextEditor& { return main->getStartTimecodeEditor(); }, "00:00:01:00", "00:00:02:00"),
        calculator ([this]() -> juce::TextEditor& { return main->getEndTimecodeEditor(); }, "00:00:31:00", "00:00:32:00"),
        calculator ([this]() -> juce::TextEditor& { return main->getMeterNumeratorEditor(); }, "3", "5"),
        calculator ([this]() -> juce::TextEditor& { return main->getTempoEditor(); }, "96", "100"),
    };

    for (const auto forward : { true, false })
    {
        for (const auto& field : fields)
        {
            main->setAppMode (field.mode);
            pump();
            auto& editor = field.editor();
            SCOPED_TRACE (juce::String (forward ? "Tab" : "Shift+Tab") + " after " + (forward ? field.typed : field.typedAgain));

            // Where Tab goes from the field itself.
            editor.grabKeyboardFocus();
            press (tabKey (forward));
            pump();
            auto* expected = focused();
            ASSERT_NE (expected, nullptr);
            ASSERT_NE (expected, &editor);

            // Typed, left with Return, then Tab: the same place, and the
            // project's history holds one step for the edit. (Each round
            // types something new, or the commit would find nothing.)
            editor.grabKeyboardFocus();
            editor.selectAll();
            type (forward ? field.typed : field.typedAgain);
            const auto steps = model().undoManager.getUndoDescriptions().size();
            press (juce::KeyPress (juce::KeyPress::returnKey));
            pump();
            ASSERT_FALSE (editor.hasKeyboardFocus (true));
            press (tabKey (forward));
            pump();
            EXPECT_EQ (focused(), expected);
            if (field.mode == AppMode::project)
                EXPECT_EQ (model().undoManager.getUndoDescriptions().size(), steps + 1);
        }
    }

    // The case that went wrong: a date for DEADLINE then Tab lands on FPS, not on the first field.
    main->setAppMode (AppMode::project);
    auto& deadline = projectEditor (ProjectControl::deadline);
    deadline.grabKeyboardFocus();
    deadline.selectAll();
    type ("21-03-2025");
    press (juce::KeyPress (juce::KeyPress::returnKey));
    pump();
    press (tabKey (true));
    EXPECT_EQ (focused(), projectControl (ProjectControl::frameRate));
}
TEST_F (WindowKeysFocusTest, AfterReturnAndADialogTheKeysAndTabGoOn)
{
    // No file yet: Ctrl+S asks where to save.
    ASSERT_TRUE (model().resetToNewProject (ProjectData (model().data)).isOk());
    ASSERT_FALSE (model().hasProjectFile());
    main->setAppMode (AppMode::project);
    screen().refreshFromModel();
    pump();

    auto& name = projectEditor (ProjectControl::projectName);
    test::clickThroughPeer (name, { 5, 5 });
    ASSERT_TRUE (name.hasKeyboardFocus (true));
    press (juce::KeyPress (juce::KeyPress::returnKey));
    pump();
    EXPECT_TRUE (main->hasKeyboardFocus (false)) << "the main component holds the keys after Return";

    EXPECT_TRUE (press (ctrl ('s')));
    ASSERT_TRUE (test::dispatchUntil ([] { return test::currentModal() != nullptr; })) << "the Save dialog";
    ASSERT_TRUE (test::dismissModal());
    pump();
    EXPECT_TRUE (main->hasKeyboardFocus (false)) << "and has them again when the dialog closes";

    press (tabKey (true));
    pump();
    EXPECT_EQ (focused(), projectControl (ProjectControl::startDate)) << "Tab goes on after PROJECT NAME";
}
} // namespace
} // namespace vellumar
