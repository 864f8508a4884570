#include "app/AppMode.h"
#include "platform/DisplayEventDrain.h"
#include "project/StressTestProject.h"
#include "ui/calculator/MainComponent.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWindows.h"
#include "support/PeerInput.h"
#include "ui/project/ProjectModeComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Last: Xlib's macros would clash with names above.
#include "support/X11Windows.h"

namespace vellumar
{
namespace
{
using test::currentModal;

// Something done in the window on top: what closes it, or what only works
// inside it.
struct Action
{
    std::function<bool (juce::Component& onTop)> act;
    bool closesTheWindow = true;
};

// One way of covering part of the main window and uncovering it again.
struct Covering
{
    const char* what;
    std::function<void (ProjectModeComponent&)> open;
    std::vector<Action> actions;
};

void PrintTo (const Covering& covering, std::ostream* out)
{
    *out << covering.what;
}

void clickButton (ProjectModeComponent& screen, ProjectControl control)
{
    auto* button = dynamic_cast<juce::Button*> (screen.findTabControl (control));
    ASSERT_NE (button, nullptr);
    button->triggerClick();
}

Action press (juce::KeyPress key, bool closesTheWindow = true)
{
    return { [key] (juce::Component& onTop) { return test::pressKeyThroughPeer (onTop, key); }, closesTheWindow };
}

// A button's click, as the mouse or its shortcut would give it (a key sent
// through the window reaches a shortcut only while the key is really down).
Action clickOn (const juce::String& buttonText)
{
    return { [buttonText] (juce::Component& onTop) {
                std::function<juce::Button*(juce::Component&)> find = [&] (juce::Component& c) -> juce::Button* {
                    if (auto* b = dynamic_cast<juce::Button*> (&c); b != nullptr && b->getButtonText() == buttonText)
                        return b;
                    for (auto* child : c.getChildren())
                        if (auto* b = find (*child))
                            return b;
                    return nullptr;
                };
                auto* button = find (onTop);
                if (button == nullptr)
                    return false;
                button->triggerClick();
                return true;
            } };
}

const Covering coverings[] = {
    { "the New Cue dialog, closed with Escape",
      [] (ProjectModeComponent& s) { clickButton (s, ProjectControl::newShellCue); },
      { press (juce::KeyPress (juce::KeyPress::escapeKey)) } },
    { "the Working Days menu, closed with Escape",
      [] (ProjectModeComponent& s) { clickButton (s, ProjectControl::workingDays); },
      { press (juce::KeyPress (juce::KeyPress::escapeKey)) } },
    // Its first item, the report, opens the Report Details form.
    { "the Select Output list, closed on its first item, then the Report Details form, closed with Escape",
      [] (ProjectModeComponent& s) {
          auto* list = dynamic_cast<juce::ComboBox*> (s.findTabControl (ProjectControl::exportFormat));
          ASSERT_NE (list, nullptr);
          list->showPopup();
      },
      { press (juce::KeyPress (juce::KeyPress::downKey), false), press (juce::KeyPress (juce::KeyPress::returnKey)),
        press (juce::KeyPress (juce::KeyPress::escapeKey)) } },
    // Toggle Selected Day(s) with no day selected: the menu closes on the
    // item and a message box takes its place.
    { "the Working Days menu, then the No Dates Selected box, each closed with Return",
      [] (ProjectModeComponent& s) { clickButton (s, ProjectControl::workingDays); },
      { press (juce::KeyPress (juce::KeyPress::downKey), false), press (juce::KeyPress (juce::KeyPress::returnKey)),
        press (juce::KeyPress (juce::KeyPress::returnKey)) } },
    { "the file browser of Open, closed with Cancel",
      [] (ProjectModeComponent& s) { clickButton (s, ProjectControl::open); }, { clickOn ("Cancel") } },
};

// The real main window under an X server without a window manager or
// compositor (Xvfb), where nothing but the program repaints an area that a
// closed window uncovers. The area must show again what it showed before,
// as the display shows it, not only as the window would paint it. Only that
// area is compared: outside it a control may rightly change (the one that
// opened the window keeps the focus).
class UncoveredAreaRepaintTest : public test::MainWindowFixture<::testing::TestWithParam<Covering>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (desktop.isOpen()) << "no X display: run under xvfb-run";
        startDisplayEventDrain(); // as the application does before its first window

        MainWindowFixture::SetUp();
        ASSERT_TRUE (main->getProjectModel().resetToNewProject (buildStressTestProject()).isOk());
        main->getProjectScreen().refreshFromModel();
        main->setAppMode (AppMode::project);
    }

    // An area of the main window as the display shows it, once it has been
    // painted (not all one colour) and has stood still for a while with the
    // message loop running; empty when that never happened. A dialog opens
    // on its first field, whose blinking caret is all that moves: a change
    // of no more than a caret's pixels counts as still.
    test::WindowPixels stillPicture (juce::Rectangle<int> area)
    {
        test::WindowPixels last;
        auto unchangedSince = juce::Time::getMillisecondCounter();
        const auto painted = [&] {
            return std::any_of (last.rgb.begin(), last.rgb.end(), [&] (auto rgb) { return rgb != last.rgb.front(); });
        };
        const auto still = test::dispatchUntil (
            [&] {
                auto now = onDisplay (area);
                const auto caretPixels = 2 * 40;
                if (last.rgb.size() != now.rgb.size()
                    || test::countDifferingPixels (now, last, area.withZeroOrigin()) > caretPixels)
                {
                    last = std::move (now);
                    unchangedSince = juce::Time::getMillisecondCounter();
                    return false;
                }
                return painted() && juce::Time::getMillisecondCounter() - unchangedSince > 500;
            },
            20000);
        return still ? last : test::WindowPixels {};
    }

    // Every other window of the program (menus, their shadows, dialogs), in
    // the main window's coordinates.
    juce::Rectangle<int> otherWindowsArea() const
    {
        juce::Rectangle<int> area;
        for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
            if (auto* peer = juce::ComponentPeer::getPeer (i); &peer->getComponent() != window.get())
                area = area.getUnion (peer->getBounds() - window->getScreenPosition());
        return area.getIntersection (window->getLocalBounds());
    }

    // An area of the main window as the display shows it, with whatever
    // covers it (a window's own pixels under another are undefined in X).
    test::WindowPixels onDisplay (juce::Rectangle<int> area) const
    {
        return desktop.capture (desktop.root(), area + window->getScreenPosition());
    }

    // Pixels of an area that differ from the same area of a picture of the
    // whole window by more than a repaint of part of the window may shade
    // them (a level or two).
    int differingPixels (juce::Rectangle<int> area, const test::WindowPixels& picture) const
    {
        return test::countDifferingPixels (onDisplay (area), picture.cropped (area), area.withZeroOrigin());
    }

    test::X11Desktop desktop;
};

TEST_P (UncoveredAreaRepaintTest, TheAreaAClosedWindowCoveredShowsWhatItShowedBefore)
{
    const auto& covering = GetParam();
    const auto before = stillPicture (window->getLocalBounds());
    ASSERT_FALSE (before.rgb.empty()) << "the main window was never drawn";

    covering.open (main->getProjectScreen());
    juce::Rectangle<int> covered;
    for (const auto& action : covering.actions)
    {
        juce::Component::SafePointer<juce::Component> onTop;
        ASSERT_TRUE (test::dispatchUntil ([&] {
            onTop = currentModal();
            return onTop != nullptr && onTop->isShowing();
        })) << covering.what << ": nothing open";

        // Drawn on the display before it is closed.
        const auto area = otherWindowsArea();
        ASSERT_FALSE (area.isEmpty());
        const auto shown = stillPicture (area);
        ASSERT_FALSE (shown.rgb.empty()) << covering.what << ": never drawn, or never still";
        EXPECT_GT (test::countDifferingPixels (shown, before.cropped (area), area.withZeroOrigin()), 0)
            << covering.what << ": never drawn";
        covered = covered.getUnion (area);

        ASSERT_NE (onTop, nullptr) << covering.what << ": closed by itself";
        ASSERT_TRUE (action.act (*onTop)) << covering.what;
        if (action.closesTheWindow)
            ASSERT_TRUE (test::dispatchUntil ([&] { return onTop == nullptr || ! onTop->isShowing(); })) << covering.what;
    }
    ASSERT_TRUE (test::dispatchUntil ([] { return currentModal() == nullptr; }));

    // The cap only ends a wait for a repaint that never comes.
    EXPECT_TRUE (test::dispatchUntil ([&] { return differingPixels (covered, before) == 0; }, 10000))
        << covering.what << ": " << differingPixels (covered, before) << " pixels of the uncovered area "
        << covered.toString() << " still differ";
}

INSTANTIATE_TEST_SUITE_P (Closings, UncoveredAreaRepaintTest, ::testing::ValuesIn (coverings));
} // namespace
} // namespace vellumar
