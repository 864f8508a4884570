#include "app/Settings.h"
#include "project/StressTestProject.h"
#include "ui/calculator/MainComponent.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/PeerInput.h"
#include "support/PlainWindow.h"
#include "support/TemporaryFolder.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

// The Calculator's fields on the display, typed into through the window's
// peer as the window system delivers keys and clicks. The main component sits
// inside a plain window component, as it sits inside the main window: a key
// that finds no focused component goes to that window, not to the main
// component. The framework posts a field's text changes, Return and lost
// focus as messages, so the loop is pumped between steps the way it runs
// between a user's keystrokes.
class CalculatorFieldFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ignoreX11Errors();
        settings.emplace (root.getChildFile ("Vellumar.settings"));

        main = std::make_unique<MainComponent> (services);
        ASSERT_TRUE (test::showInPlainWindow (window, *main));
        pump();
    }

    void TearDown() override
    {
        main.reset();
        window.removeFromDesktop();
        settings.reset();
    }

    void pump() { ASSERT_TRUE (test::dispatchPending()); }

    bool press (const juce::KeyPress& key) { return test::pressKeyThroughPeer (window, key); }

    // A click into the field, then Ctrl+A: what is typed next replaces its text.
    void clickIntoAndSelectAll (juce::TextEditor& editor)
    {
        test::clickThroughPeer (editor, editor.getLocalBounds().getCentre());
        ASSERT_TRUE (editor.hasKeyboardFocus (true));
        press (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));
    }

    void type (juce::juce_wchar c) { test::typeThroughPeer (window, c); }

    // A click on an empty part of the Calculator panel (the results section).
    void clickBesideTheFields() { test::clickThroughPeer (*main, { 700, 600 }); }

    const SegmentData& selected() { return *main->getAppState().getSelectedSegment(); }

    test::TemporaryFolder root { "field-focus-test" };
    std::optional<ScopedSettingsFile> settings;
    test::FakeUiServices services;
    juce::Component window;
    std::unique_ptr<MainComponent> main;
};

TEST_F (CalculatorFieldFocusTest, EveryKeystrokeStoresAndReturnCommitsAndLeavesTheShortcutsWorking)
{
    auto& tempo = main->getTempoEditor();
    clickIntoAndSelectAll (tempo);

    // Each keystroke is stored and recalculated; the field keeps what was typed.
    const std::pair<juce::juce_wchar, double> keys[] = { { '1', 1.0 }, { '2', 12.0 }, { '5', 125.0 } };
    juce::String typed;
    for (const auto& [key, stored] : keys)
    {
        type (key);
        typed << juce::String::charToString (key);
        pump();
        EXPECT_EQ (selected().tempo, stored);
        EXPECT_EQ (tempo.getText(), typed);
    }

    press (juce::KeyPress (juce::KeyPress::returnKey));
    pump();
    EXPECT_EQ (selected().tempo, 125.0);
    EXPECT_EQ (tempo.getText(), "125.000");
    EXPECT_FALSE (tempo.hasKeyboardFocus (true));

    // The main component, not nobody, has the focus now: Ctrl+S saves the
    // open project without a click first.
    EXPECT_TRUE (main->hasKeyboardFocus (false));
    ASSERT_TRUE (main->getProjectModel().resetToNewProject (buildStressTestProject()).isOk());
    main->getProjectScreen().refreshFromModel(); // a save commits the screen's PROJECT INFO first
    const auto file = root.getChildFile ("Shortcut.vellumar");
    ASSERT_TRUE (main->getProjectModel().saveProjectToFile (file).isOk());
    ASSERT_TRUE (file.deleteFile());

    EXPECT_TRUE (press (juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_TRUE (main->getSaveToast().isVisible());
}

TEST_F (CalculatorFieldFocusTest, TheTargetDurationFollowsTheEndTimecodeAsItIsTyped)
{
    clickIntoAndSelectAll (main->getEndTimecodeEditor());

    // "00:00:2" is 2 s, "00:00:20" 20 s; the end before the start turns amber.
    const std::pair<const char*, const char*> steps[] = { { "00:00:2", "2.000 s" }, { "0", "20.000 s" } };
    for (const auto& [keys, duration] : steps)
    {
        for (auto p = juce::CharPointer_ASCII (keys); ! p.isEmpty(); ++p)
            type (*p);
        pump();
        EXPECT_EQ (main->getTargetDurationLabel().getText(), duration);
    }

    main->getAppState().updateSelectedSegment ([] (SegmentData& s) { s.startTimecode = "00:00:30:00"; });
    pump();
    EXPECT_EQ (main->getTargetDurationLabel().findColour (juce::Label::textColourId), juce::Colour (0xffd2962f));
    EXPECT_EQ (main->getEndTimecodeEditor().getText(), "00:00:20") << "the focused field keeps its text";
}

TEST_F (CalculatorFieldFocusTest, ADotAloneStoresNothingUntilTheFieldIsLeft)
{
    main->setInputMode (true);
    pump();
    auto& duration = main->getDurationEditor();
    clickIntoAndSelectAll (duration);

    type ('.');
    pump();
    EXPECT_EQ (selected().durationSeconds, 10.0);
    EXPECT_EQ (duration.getText(), ".");

    clickBesideTheFields();
    EXPECT_FALSE (duration.hasKeyboardFocus (true));
    EXPECT_EQ (selected().durationSeconds, 0.0) << "committed as the focus left, before anything else";
    EXPECT_EQ (duration.getText(), "0.000");
    pump();
    EXPECT_EQ (duration.getText(), "0.000");
    // The click landed on the results, which keep the keys (Return picks the
    // focused card; the others reach the viewport and the main component).
    EXPECT_TRUE (main->getResultBox().hasKeyboardFocus (false));
}

TEST_F (CalculatorFieldFocusTest, ARefreshLeavesTheFocusedFieldAsTyped)
{
    auto& tempo = main->getTempoEditor();
    clickIntoAndSelectAll (tempo);
    type ('1');
    type ('2');
    pump();
    ASSERT_EQ (selected().tempo, 12.0);

    // Another edit refreshes the whole panel, but not the field being typed in.
    main->getAppState().updateSelectedSegment ([] (SegmentData& s) { s.bars = 3; });
    pump();
    EXPECT_EQ (main->getBarsEditor().getText(), "3");
    EXPECT_EQ (tempo.getText(), "12");
    EXPECT_TRUE (tempo.hasKeyboardFocus (true));
}

TEST_F (CalculatorFieldFocusTest, APickMadeByTheClickThatTakesTheFocusIsKept)
{
    main->getAppState().updateSelectedSegment ([] (SegmentData& s) { s.mode = CalcMode::perfectFit; });
    pump();

    auto& tempo = main->getTempoEditor();
    clickIntoAndSelectAll (tempo);
    for (const auto key : { '1', '3', '0' })
        type (key);
    pump();

    // One more keystroke, and at once a click elsewhere whose handler picks a
    // recommendation: the field commits as the click takes the focus, and
    // neither its lost focus nor its last keystroke, reported later by the
    // framework, may clear the pick.
    type ('5');
    clickBesideTheFields();
    EXPECT_EQ (selected().tempo, 1305.0);
    main->selectPerfectFitOption (0);
    ASSERT_TRUE (selected().selectedPerfectFitOption.has_value());

    pump();
    EXPECT_TRUE (selected().selectedPerfectFitOption.has_value());
    EXPECT_EQ (selected().tempo, 1305.0);
    EXPECT_EQ (tempo.getText(), "1305.000");
}

// The whole road of a pick as a user takes it: a tempo typed in Perfect Fit,
// then at once a click on SELECT of a painted card. The click commits the
// field as it takes the focus, and the pick made by the same click stays.
TEST_F (CalculatorFieldFocusTest, SelectClickedRightAfterTypingKeepsThePickUntilTheNextEdit)
{
    main->getModeSelector().getModeButton (CalcMode::perfectFit).triggerClick();
    ASSERT_TRUE (test::dispatchUntil ([this] { return selected().mode == CalcMode::perfectFit; }));

    auto& tempo = main->getTempoEditor();
    clickIntoAndSelectAll (tempo);
    for (const auto key : { '9', '7' })
        type (key);
    pump();
    ASSERT_EQ (selected().tempo, 97.0);

    // The box shows the cards for 97 BPM once the window has painted it.
    auto& box = main->getResultBox();
    ASSERT_TRUE (test::dispatchUntil ([&] { return box.getOptionSelectAreas().size() >= 2; }));
    const auto area = box.getOptionSelectAreas()[1];

    type ('5');
    test::clickThroughPeer (box, juce::Rectangle<int> (area.x, area.y, area.width, area.height).getCentre());
    EXPECT_FALSE (tempo.hasKeyboardFocus (true));
    EXPECT_EQ (selected().tempo, 975.0);
    pump();

    // The pick is of the result at the committed tempo, and the refresh keeps it.
    ASSERT_TRUE (selected().selectedPerfectFitOption.has_value());
    EXPECT_EQ (*selected().selectedPerfectFitOption,
               main->getAppState().calculateSelected().perfectFitOptions[(std::size_t) area.optionIndex]);
    EXPECT_EQ (tempo.getText(), "975.000");
    ASSERT_TRUE (test::dispatchUntil ([&] {
        for (const auto& card : box.getResult().cards)
            if (card.isSelected)
                return card.optionIndex == area.optionIndex;
        return false;
    }));

    // The next edit clears it.
    clickIntoAndSelectAll (tempo);
    type ('8');
    pump();
    EXPECT_FALSE (selected().selectedPerfectFitOption.has_value());
}
} // namespace
} // namespace vellumar
