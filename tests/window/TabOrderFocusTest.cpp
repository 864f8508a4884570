#include "app/Settings.h"
#include "project/Today.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/PeerInput.h"
#include "support/PlainWindow.h"
#include "support/TemporaryFolder.h"
#include "support/X11Errors.h"
#include "theme/EmbeddedFonts.h"
#include "theme/KeyboardFocus.h"
#include "ui/calculator/MainComponent.h"
#include "ui/project/ProjectScreenLayout.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
// Tab and Shift+Tab through the real window, as the window system delivers
// the keys: the main component inside a plain window component, as it sits
// inside the main window. The expected orders name the controls directly
// (the Project screen's by where its layout puts them), not through the
// order the window computes.
class TabOrderFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ignoreX11Errors();
        settings.emplace (root.getChildFile ("Vellumar.settings"));

        main = std::make_unique<MainComponent> (services);
        main->setSize (1400, 900);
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
    void tab() { press (juce::KeyPress (juce::KeyPress::tabKey)); }
    void shiftTab() { press (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0)); }
    void type (juce::juce_wchar c) { test::typeThroughPeer (window, c); }

    static const juce::Component* focused() { return juce::Component::getCurrentlyFocusedComponent(); }

    const SegmentData& selected() { return *main->getAppState().getSelectedSegment(); }

    // The stops Tab reaches after a click on the window's background, one
    // full round and then back to the first; Shift+Tab from there walks the
    // round backwards.
    void expectRound (const std::vector<const juce::Component*>& stops, const std::string& what)
    {
        ASSERT_FALSE (stops.empty());
        test::clickThroughPeer (main->getTargetDurationLabel(), { 5, 5 });
        pump();
        ASSERT_TRUE (main->hasKeyboardFocus (false)) << what;

        for (size_t i = 0; i < stops.size(); ++i)
        {
            tab();
            pump();
            ASSERT_EQ (focused(), stops[i]) << what << ": Tab " << i + 1;

            // Every stop wears the ring: the focus came by Tab.
            EXPECT_TRUE (theme::showsKeyboardFocus (*stops[i])) << what << ": Tab " << i + 1;
        }

        tab();
        EXPECT_EQ (focused(), stops.front()) << what << ": from the last stop Tab starts again";

        for (size_t i = stops.size(); i-- > 0;)
        {
            shiftTab();
            pump();
            ASSERT_EQ (focused(), stops[i]) << what << ": Shift+Tab back to stop " << i + 1;
        }
    }

    std::vector<const juce::Component*> calculatorHead()
    {
        return { &main->getTimecodeModeButton(), &main->getDurationModeButton(), &main->getTapTempoModeButton() };
    }

    std::vector<const juce::Component*> modes (bool withTimeLength)
    {
        std::vector<const juce::Component*> buttons;
        for (const auto mode : { CalcMode::barsBeats, CalcMode::tempo, CalcMode::duration, CalcMode::perfectFit, CalcMode::cueOptimiser })
            if (withTimeLength || mode != CalcMode::duration)
                buttons.push_back (&main->getModeSelector().getModeButton (mode));
        return buttons;
    }

    std::vector<const juce::Component*> calculatorTail()
    {
        auto& list = main->getSegmentList();
        return { &main->getClearAllButton(), &main->getCopyResultButton(), &main->getExportCsvButton(),
                 &main->getMusicalModeButton(), &list.getListBox(), &list.getAddSegmentButton(),
                 &list.getEditCueButton(), &list.getSendToProjectButton(), &main->getCalculatorModeButton(),
                 &main->getProjectModeButton(), &main->getGuideButton() };
    }

    static std::vector<const juce::Component*> join (std::initializer_list<std::vector<const juce::Component*>> parts)
    {
        std::vector<const juce::Component*> all;
        for (const auto& part : parts)
            all.insert (all.end(), part.begin(), part.end());
        return all;
    }

    // The Project screen's child at the bounds its layout gives.
    const juce::Component* projectChildAt (juce::Rectangle<int> bounds)
    {
        for (auto* child : main->getProjectScreen().getChildren())
            if (child->isVisible() && child->getBounds() == bounds)
                return child;
        ADD_FAILURE() << "no child at " << bounds.toString();
        return nullptr;
    }

    theme::EmbeddedFonts fonts;
    test::TemporaryFolder root { "tab-order-test" };
    std::optional<ScopedSettingsFile> settings;
    test::FakeUiServices services;
    juce::Component window;
    std::unique_ptr<MainComponent> main;
};

TEST_F (TabOrderFocusTest, CalculatorSegmentInReadingOrderAndBack)
{
    // A new segment: timecode input, bars and beats (TEMPO takes input, BARS not).
    expectRound (join ({ calculatorHead(),
                         { &main->getStartTimecodeEditor(), &main->getEndTimecodeEditor(), &main->getFpsCombo() },
                         modes (true),
                         { &main->getMeterNumeratorEditor(), &main->getMeterDenominatorCombo(), &main->getTempoEditor() },
                         calculatorTail() }),
                 "bars and beats");
}

TEST_F (TabOrderFocusTest, HiddenAndDisabledControlsArePassedOver)
{
    // Duration input computing the tempo: DURATION instead of the timecodes,
    // no Time Length, BARS instead of TEMPO.
    main->setInputMode (true);
    main->getAppState().updateSelectedSegment ([] (SegmentData& s) { s.mode = CalcMode::tempo; });
    pump();
    ASSERT_FALSE (main->getTempoEditor().isEnabled());

    expectRound (join ({ calculatorHead(),
                         { &main->getDurationEditor(), &main->getFpsCombo() },
                         modes (false),
                         { &main->getMeterNumeratorEditor(), &main->getMeterDenominatorCombo(), &main->getBarsEditor() },
                         calculatorTail() }),
                 "duration input, tempo");

    // Tapping: no time field at all, and the header's MIDI input at the end.
    main->enterTapTempoMode();
    pump();
    auto tail = calculatorTail();
    tail.push_back (&main->getMidiInputCombo());
    expectRound (join ({ calculatorHead(),
                         { &main->getFpsCombo() },
                         modes (false),
                         { &main->getMeterNumeratorEditor(), &main->getMeterDenominatorCombo(), &main->getBarsEditor() },
                         tail }),
                 "tapping");
}

TEST_F (TabOrderFocusTest, TheResultsPicksAreStopsAndReturnPicksTheFocusedOne)
{
    main->getAppState().updateSelectedSegment ([] (SegmentData& s) { s.mode = CalcMode::cueOptimiser; });
    pump();

    auto& box = main->getResultBox();
    const auto picks = box.getPickCount();
    ASSERT_GE (picks, 2);

    // From the tolerance slider (and the transition point's two stops, when
    // the result has that card) into the picks, one by one, then Clear All.
    main->getToleranceSlider().grabKeyboardFocus();
    if (box.hasTransitionCard())
    {
        tab();
        tab();
        ASSERT_EQ (box.getFocusedTabPart(), ResultBoxComponent::transitionTogglePart);
    }
    for (int pick = 0; pick < picks; ++pick)
    {
        tab();
        pump();
        ASSERT_EQ (focused(), &box) << "pick " << pick;
        EXPECT_EQ (box.getFocusedTabPart(), pick);
    }

    tab();
    EXPECT_EQ (focused(), &main->getClearAllButton());
    shiftTab();
    EXPECT_EQ (focused(), &box);
    EXPECT_EQ (box.getFocusedTabPart(), picks - 1) << "Shift+Tab comes back to the last pick";

    // Return picks it; Space does not, it stays the window's.
    press (juce::KeyPress (juce::KeyPress::spaceKey));
    pump();
    EXPECT_FALSE (selected().selectedCueOptimiserStrategy.has_value());

    int lastPickOption = -1;
    for (const auto& card : box.getResult().cards)
        if (card.isSelectable)
            lastPickOption = card.optionIndex;

    press (juce::KeyPress (juce::KeyPress::returnKey));
    pump();
    ASSERT_TRUE (selected().selectedCueOptimiserStrategy.has_value());
    EXPECT_EQ (*selected().selectedCueOptimiserStrategy,
               main->getAppState().calculateSelected().strategies[(size_t) lastPickOption]);
}

TEST_F (TabOrderFocusTest, TheTransitionPointSliderAndItsDirectionFollowTheTolerance)
{
    main->getAppState().updateSelectedSegment ([] (SegmentData& s) { s.mode = CalcMode::cueOptimiser; });
    pump();

    auto& box = main->getResultBox();
    ASSERT_TRUE (box.hasTransitionCard());
    ASSERT_GT (box.getTransitionMaxBars(), box.getTransitionMinBars());

    auto snapshot = [&box] { return box.createComponentSnapshot (box.getLocalBounds()); };
    auto changedWithin = [&box] (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area) {
        int n = 0;
        area = area.getIntersection (box.getLocalBounds());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
        return n;
    };
    const auto plain = snapshot();

    // Tab from the tolerance slider reaches the slider, ringed.
    main->getToleranceSlider().grabKeyboardFocus();
    tab();
    pump();
    ASSERT_EQ (focused(), &box);
    EXPECT_EQ (box.getFocusedTabPart(), ResultBoxComponent::transitionSliderPart);
    const auto sliderArea = box.getTabPartBounds (ResultBoxComponent::transitionSliderPart);
    ASSERT_FALSE (sliderArea.isEmpty());
    EXPECT_GT (changedWithin (plain, snapshot(), sliderArea.expanded (4)), sliderArea.getWidth())
        << "the ring round the slider";

    // The arrow keys move it a bar at a time, within its range.
    const auto start = box.getTransitionValue();
    const auto up = start < box.getTransitionMaxBars() ? 1 : -1;
    press (juce::KeyPress (up > 0 ? juce::KeyPress::rightKey : juce::KeyPress::leftKey));
    pump();
    EXPECT_EQ (box.getTransitionValue(), start + up);
    EXPECT_EQ (selected().cueOptimiserTransitionOriginalBars, start + up);
    press (juce::KeyPress (up > 0 ? juce::KeyPress::downKey : juce::KeyPress::upKey));
    pump();
    EXPECT_EQ (box.getTransitionValue(), start);

    for (int i = 0; i < box.getTransitionMaxBars() - box.getTransitionMinBars() + 2; ++i)
        press (juce::KeyPress (juce::KeyPress::rightKey));
    pump();
    EXPECT_EQ (box.getTransitionValue(), box.getTransitionMaxBars()) << "no further than the last bar";
    EXPECT_EQ (focused(), &box);

    // Then the direction, which Return flips.
    tab();
    pump();
    ASSERT_EQ (focused(), &box);
    EXPECT_EQ (box.getFocusedTabPart(), ResultBoxComponent::transitionTogglePart);
    const auto reversed = selected().cueOptimiserTransitionReversed;
    press (juce::KeyPress (juce::KeyPress::returnKey));
    pump();
    EXPECT_NE (selected().cueOptimiserTransitionReversed, reversed);
    EXPECT_EQ (box.getFocusedTabPart(), ResultBoxComponent::transitionTogglePart) << "the refresh keeps the part";

    // Then the picks; Shift+Tab walks back to the tolerance slider.
    tab();
    EXPECT_EQ (box.getFocusedTabPart(), 0);
    shiftTab();
    EXPECT_EQ (box.getFocusedTabPart(), ResultBoxComponent::transitionTogglePart);
    shiftTab();
    EXPECT_EQ (box.getFocusedTabPart(), ResultBoxComponent::transitionSliderPart);
    shiftTab();
    EXPECT_EQ (focused(), &main->getToleranceSlider());
}

TEST_F (TabOrderFocusTest, TabCommitsTheFieldItLeavesAndReturnKeepsItsMeaning)
{
    auto& tempo = main->getTempoEditor();
    main->getMeterDenominatorCombo().grabKeyboardFocus();
    tab();
    ASSERT_EQ (focused(), &tempo);

    tempo.selectAll();
    for (const auto key : { '9', '6' })
        type (key);
    pump();
    EXPECT_EQ (selected().tempo, 96.0);

    tab();
    pump();
    EXPECT_EQ (focused(), &main->getClearAllButton());
    EXPECT_EQ (tempo.getText(), "96.000") << "committed and written back as leaving the field does";

    // Return on a focused button presses it: Musical Mode toggles.
    const auto musical = selected().isMusicalMode;
    tab();
    tab();
    tab();
    ASSERT_EQ (focused(), &main->getMusicalModeButton());
    press (juce::KeyPress (juce::KeyPress::returnKey));
    pump();
    EXPECT_NE (selected().isMusicalMode, musical);

    // Return in a field still commits and leaves it for the window.
    shiftTab();
    shiftTab();
    shiftTab();
    shiftTab();
    ASSERT_EQ (focused(), &tempo);
    tempo.selectAll();
    for (const auto key : { '1', '2', '8' })
        type (key);
    press (juce::KeyPress (juce::KeyPress::returnKey));
    pump();
    EXPECT_EQ (selected().tempo, 128.0);
    EXPECT_EQ (tempo.getText(), "128.000");
    EXPECT_TRUE (main->hasKeyboardFocus (false));
}

TEST_F (TabOrderFocusTest, TheRingShowsOnlyForTheFocusThatTabGave)
{
    main->getAppState().updateSelectedSegment ([] (SegmentData& s) { s.mode = CalcMode::cueOptimiser; });
    pump();

    // Pixels along the control's top edge, where the ring lies, that turned a
    // brighter green than anything the control had there.
    auto ringPixels = [] (const juce::Image& before, const juce::Image& after) {
        int n = 0;
        for (int x = 4; x < before.getWidth() - 4; ++x)
        {
            const auto a = before.getPixelAt (x, 1), b = after.getPixelAt (x, 1);
            n += b.getGreen() > a.getGreen() + 40 && b.getGreen() > b.getRed() + 30 ? 1 : 0;
        }
        return n;
    };
    auto snapshot = [] (juce::Component& c) { return c.createComponentSnapshot (c.getLocalBounds()); };
    auto sameTopEdge = [] (const juce::Image& a, const juce::Image& b) {
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, 1) != b.getPixelAt (x, 1))
                return false;
        return true;
    };

    // A combo box, a text field, a button and the slider, each reached with
    // Tab from the stop before it.
    struct Case
    {
        juce::Component& control;
        juce::Component& before;
    };
    const Case cases[] = {
        { main->getFpsCombo(), main->getEndTimecodeEditor() },
        { main->getTempoEditor(), main->getMeterDenominatorCombo() },
        { main->getCopyResultButton(), main->getClearAllButton() },
        { main->getToleranceSlider(), main->getTempoEditor() },
    };

    for (const auto& c : cases)
    {
        const auto name = c.control.getName() + " " + typeid (c.control).name();
        main->grabKeyboardFocus();
        pump();
        const auto plain = snapshot (c.control);

        c.before.grabKeyboardFocus();
        tab();
        pump();
        ASSERT_EQ (focused(), &c.control) << name;
        EXPECT_GT (ringPixels (plain, snapshot (c.control)), c.control.getWidth() / 3) << name;

        // A mouse press anywhere forgets where Tab went: the control keeps
        // the focus but looks as after a click (a text field's focused
        // outline is not the ring).
        test::clickThroughPeer (main->getTargetDurationLabel(), { 5, 5 });
        c.control.grabKeyboardFocus();
        ASSERT_EQ (focused(), &c.control) << name;
        EXPECT_FALSE (theme::showsKeyboardFocus (c.control)) << name;
        const auto clicked = snapshot (c.control);
        EXPECT_EQ (ringPixels (plain, clicked), 0) << name;
        if (dynamic_cast<juce::TextEditor*> (&c.control) == nullptr)
            EXPECT_TRUE (sameTopEdge (clicked, plain)) << name;
    }
}

TEST_F (TabOrderFocusTest, ProjectInfoThenScheduleThenCueDetailsThenTheRest)
{
    ProjectData project;
    project.info.projectName = "Tab Walk";
    project.info.fps = { "24", 24.0, false };
    project.info.reels = 2;
    project.info.startDate = project.scheduleCalendar.startDate = { 2025, 3, 3 };
    project.info.deadline = project.scheduleCalendar.deadline = { 2025, 3, 21 };
    Cue cue;
    cue.id = CueId ("cue-walk");
    cue.cueNumber = "1M1";
    cue.cueName = "Walk";
    project.cues = { cue };
    project.scheduleAssignments = { { CueId ("cue-walk"), { 2025, 3, 4 }, { 2025, 3, 6 } } };
    ASSERT_TRUE (main->getProjectModel().resetToNewProject (project).isOk());

    main->setAppMode (AppMode::project);
    main->getProjectScreen().selectedRowsChanged (0);
    pump();
    ASSERT_EQ (main->getProjectScreen().getSelectedCueIndex(), 0);

    const auto l = computeProjectScreenLayout (main->getProjectScreen().getWidth(), main->getProjectScreen().getHeight());
    auto at = [this] (juce::Rectangle<int> r) { return projectChildAt (r); };

    // The read-only timecodes and duration take no input and are passed over.
    expectRound ({ at (l.projectName.field), at (l.startDate.field), at (l.deadline.field), at (l.fps.field),
                   at (l.reels.field), at (l.scheduleBlock.field), at (l.scheduleStart.field), at (l.scheduleEnd.field),
                   at (l.assignScheduleButton), at (l.removeScheduleButton), at (l.cueName.field), at (l.cueNumber.field),
                   at (l.reel.field), at (l.difficulty.field), at (l.status.field), at (l.notesEditor),
                   at (l.cueOrderButton), at (l.scheduleOrderButton), at (l.newShellCueButton), at (l.workingDaysButton),
                   at (l.zoomCombo), at (l.exportFormatCombo), at (l.newProjectButton), at (l.openButton),
                   at (l.saveButton), at (l.saveAsButton), &main->getCalculatorModeButton(),
                   &main->getProjectModeButton(), &main->getGuideButton() },
                 "a cue with a block");
}
} // namespace
} // namespace vellumar
