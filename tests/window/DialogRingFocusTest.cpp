#include "theme/EmbeddedFonts.h"
#include "theme/KeyboardFocus.h"
#include "ui/calculator/MainComponent.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWindows.h"
#include "support/PeerInput.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <algorithm>

namespace vellumar
{
namespace
{
// Pixels along a control's top edge that turned to the ring's bright green.
int ringPixels (const juce::Image& before, const juce::Image& after)
{
    int n = 0;
    for (int x = 4; x < before.getWidth() - 4; ++x)
    {
        const auto a = before.getPixelAt (x, 1), b = after.getPixelAt (x, 1);
        n += b.getGreen() > a.getGreen() + 40 && b.getGreen() > b.getRed() + 30 ? 1 : 0;
    }
    return n;
}

juce::Image snapshot (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds());
}

// The dialogs of both screens, opened by their own controls in the real
// main window with its own services and the application's default look: Tab walks every field, list and button
// of each, and each wears the screens' focus ring while Tab holds it there.
class DialogRingFocusTest : public test::MainWindowFixture<>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE (test::dispatchUntil ([this] { return main->hasKeyboardFocus (false); }));
    }

    // As the application makes it: the dialogs' look is the default one.
    theme::EmbeddedFonts fonts;
};

TEST_F (DialogRingFocusTest, TabRingsEveryControlOfTheNewCueEditCueAndDetailsDialogs)
{
    struct Dialog
    {
        const char* title;
        std::function<void()> open;
    };

    const Dialog dialogs[] = {
        { "New Cue",
          [this] {
              main->setAppMode (AppMode::project);
              dynamic_cast<juce::Button&> (*main->getProjectScreen().findTabControl (ProjectControl::newShellCue)).triggerClick();
          } },
        { "Edit Cue",
          [this] {
              main->setAppMode (AppMode::calculator);
              main->getSegmentList().getEditCueButton().triggerClick();
          } },
        { "Project Report Details",
          [this] {
              main->setAppMode (AppMode::project);
              dynamic_cast<juce::ComboBox&> (*main->getProjectScreen().findTabControl (ProjectControl::exportFormat))
                  .setSelectedId (4, juce::sendNotificationSync);
          } },
    };

    for (const auto& dialog : dialogs)
    {
        SCOPED_TRACE (dialog.title);
        dialog.open();
        ASSERT_TRUE (test::dispatchUntil ([] { return test::currentAlert() != nullptr; }));
        auto* alert = test::currentAlert();
        ASSERT_TRUE (test::dispatchPending());

        // Every control that takes the focus, in reading order, as it looks
        // before any Tab.
        std::map<juce::Component*, juce::Image> plain;
        std::vector<juce::Component*> controls;
        for (auto* child : alert->getChildren())
        {
            if (! child->isShowing() || ! child->getWantsKeyboardFocus())
                continue;
            if (dynamic_cast<juce::TextEditor*> (child) == nullptr && dynamic_cast<juce::ComboBox*> (child) == nullptr
                && dynamic_cast<juce::Button*> (child) == nullptr)
                continue;
            controls.push_back (child);
            plain[child] = snapshot (*child);
        }
        std::stable_sort (controls.begin(), controls.end(), [] (auto* a, auto* b) {
            return a->getY() != b->getY() ? a->getY() < b->getY() : a->getX() < b->getX();
        });
        ASSERT_GE (controls.size(), 4u) << "fields or a list, and two buttons";
        ASSERT_NE (dynamic_cast<juce::TextEditor*> (controls.front()), nullptr);

        // It opens on its first field, ready for typing; Tab then walks down
        // the fields to the buttons and round again, ringing each.
        EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), controls.front());
        for (size_t i = 1; i <= controls.size(); ++i)
        {
            test::pressKeyThroughPeer (*alert, juce::KeyPress (juce::KeyPress::tabKey));
            ASSERT_TRUE (test::dispatchPending());
            auto* focused = juce::Component::getCurrentlyFocusedComponent();
            auto* expected = controls[i % controls.size()];
            ASSERT_EQ (focused, expected) << "Tab " << i;
            EXPECT_TRUE (theme::showsKeyboardFocus (*focused)) << "Tab " << i;
            EXPECT_GT (ringPixels (plain[focused], snapshot (*focused)), focused->getWidth() / 3)
                << "Tab " << i << ": " << typeid (*focused).name();
        }

        // Shift+Tab rings too.
        test::pressKeyThroughPeer (*alert, juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));
        ASSERT_TRUE (test::dispatchPending());
        auto* back = juce::Component::getCurrentlyFocusedComponent();
        ASSERT_NE (back, nullptr);
        EXPECT_TRUE (theme::showsKeyboardFocus (*back));

        ASSERT_TRUE (test::dismissModal());
    }
}
} // namespace
} // namespace vellumar
