#pragma once

#include "app/Settings.h"
#include "project/Today.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/ModalWindows.h"
#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"
#include "support/X11Errors.h"
#include "ui/calculator/MainComponent.h"
#include "ui/calculator/SegmentRowComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace vellumar::test
{
// A user at the real main window on the display, doing what the workflows of
// the guide do: finding controls by what they show (a button's text, the
// caption over a field), clicking them where they are painted, typing into
// fields with the keyboard and pressing keys, all delivered through the
// window's peer as the window system delivers them, and answering the boxes,
// menus and file dialogs that the services fake holds open.
//
// A step that cannot be taken (no such control, a click that would land on
// something else, a dialog that never opened) throws, so the test stops at
// the step that failed and says which. Between steps the message loop runs,
// as it runs between a user's actions.
//
// The main component sits in a plain window of its own, with a settings file
// and folders of the test's own and "today" fixed; reopen() puts a new main
// component (over new services) in its place, as a new start of the program.
class WorkflowDriver
{
public:
    using Kind = FakeUiServices::Kind;

    explicit WorkflowDriver (CalendarDate fixedToday)
        : today (fixedToday)
    {
        ignoreX11Errors();
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        documents.createDirectory();
        temporary.createDirectory();
        window.setOpaque (true);
        start();
    }

    ~WorkflowDriver()
    {
        while (dismissModal())
        {
        }
        stop();
        window.removeFromDesktop();
        settings.reset();
    }

    MainComponent& main() { return *mainComponent; }
    FakeUiServices& services() { return *fakeServices; }
    const ProjectData& project() { return mainComponent->getProjectModel().data; }
    const AppState& calculator() { return mainComponent->getAppState(); }

    // A file in the test's own folder.
    juce::File file (const juce::String& name) const { return root.getChildFile (name); }

    // Runs what the last step posted (change messages, refreshes, repaints)
    // until everything posted so far has run, however slowly a busy machine
    // gets to it.
    static void settle()
    {
        if (! dispatchPending())
            throw std::runtime_error ("the message loop did not get through what the step posted");
    }

    //==============================================================================
    // Finding controls

    // The button on screen that shows exactly this text.
    juce::Button& button (const juce::String& text)
    {
        return find<juce::Button> ("button \"" + text.toStdString() + "\"",
                                   [&] (juce::Button& b) { return b.getButtonText() == text; });
    }

    // The button with that text in another window (a dialog).
    static juce::Button& buttonIn (juce::Component& dialog, const juce::String& text)
    {
        for (auto* c : showingIn<juce::Button> (dialog))
            if (c->getButtonText() == text)
                return *c;
        throw std::runtime_error ("no button \"" + text.toStdString() + "\" in " + dialog.getName().toStdString());
    }

    // The field of that type under the caption on screen: the first of its
    // type in the row of controls that the caption heads (the nearest row
    // below it that starts within the caption's width, at most 60 px down).
    // With several captions of that text (two DEADLINEs), the first that
    // heads one.
    template <typename Field>
    Field& field (const juce::String& caption)
    {
        for (auto* label : showing<juce::Label>())
        {
            if (label->getText() != caption)
                continue;

            const auto head = boundsInMain (*label);
            std::vector<juce::Component*> row;
            int rowTop = std::numeric_limits<int>::max();

            for (auto* c : showing<juce::Component>())
            {
                const auto b = boundsInMain (*c);
                if (c == label || c->isParentOf (label) || b.getX() < head.getX() - 2 || b.getX() >= head.getRight()
                    || b.getY() < head.getCentreY() || b.getY() > head.getBottom() + 60)
                    continue;

                if (b.getY() < rowTop - 3)
                {
                    row.clear();
                    rowTop = b.getY();
                }

                if (b.getY() <= rowTop + 3)
                    row.push_back (c);
            }

            std::sort (row.begin(), row.end(),
                       [this] (auto* a, auto* b) { return boundsInMain (*a).getX() < boundsInMain (*b).getX(); });
            for (auto* c : row)
                if (auto* typed = dynamic_cast<Field*> (c))
                    return *typed;
        }

        throw std::runtime_error ("no field under the caption \"" + caption.toStdString() + "\"");
    }

    // The text a value label under the caption shows (the summary's figures).
    juce::String valueUnder (const juce::String& caption) { return field<juce::Label> (caption).getText(); }

    // The card of the segment at that position in the segment list.
    SegmentRowComponent& segmentCard (int index)
    {
        return find<SegmentRowComponent> ("the card of segment " + std::to_string (index + 1),
                                          [index] (SegmentRowComponent& row) { return row.getRowIndex() == index; });
    }

    //==============================================================================
    // The mouse

    // A left click at the point (the centre when none is given), which must
    // land on the component itself and find it enabled.
    void click (juce::Component& target, std::optional<juce::Point<int>> point = {}, juce::ModifierKeys keys = {})
    {
        const auto at = aim (target, point);
        auto& peer = *target.getPeer();
        const auto time = juce::Time::currentTimeMillis();
        withKeys (keys, [&] {
            mouse (peer, at, juce::ModifierKeys::leftButtonModifier, time);
            mouse (peer, at, {}, time + 1);
        });
        settle();
    }

    void click (const juce::String& buttonText) { click (button (buttonText)); }

    void rightClick (juce::Component& target, juce::Point<int> point)
    {
        const auto at = aim (target, point);
        auto& peer = *target.getPeer();
        const auto time = juce::Time::currentTimeMillis();
        mouse (peer, at, juce::ModifierKeys::rightButtonModifier, time);
        mouse (peer, at, {}, time + 1);
        settle();
    }

    // Presses the button, moves the pointer 12 px away with the button held
    // and lets go: how a file is dragged out of DRAG TO DAW. The path of the
    // file handed to the drag, which must have started.
    juce::String dragOutOf (juce::Button& target)
    {
        const auto at = aim (target, {});
        auto& peer = *target.getPeer();
        const auto drags = services().count (Kind::fileDrag);
        const auto time = juce::Time::currentTimeMillis();
        mouse (peer, at, juce::ModifierKeys::leftButtonModifier, time);
        mouse (peer, at + juce::Point<float> (6.0f, 2.0f), juce::ModifierKeys::leftButtonModifier, time + 20);
        mouse (peer, at + juce::Point<float> (12.0f, 4.0f), juce::ModifierKeys::leftButtonModifier, time + 40);
        mouse (peer, at + juce::Point<float> (12.0f, 4.0f), {}, time + 60);
        settle();

        if (services().count (Kind::fileDrag) != drags + 1)
            throw std::runtime_error ("dragging out of \"" + target.getButtonText().toStdString() + "\" started no file drag: "
                                      + target.getTooltip().toStdString());

        return services().last (Kind::fileDrag)->files[0];
    }

    //==============================================================================
    // The keyboard

    // A key to the main window, or to the window that the component is in.
    bool press (const juce::KeyPress& key) { return pressIn (window, key); }

    static bool pressIn (juce::Component& inWindow, const juce::KeyPress& key)
    {
        const auto taken = inWindow.getTopLevelComponent()->getPeer()->handleKeyPress (key);
        settle();
        return taken;
    }

    // One typed character.
    bool pressCharacter (juce::juce_wchar c) { return pressIn (window, juce::KeyPress ((int) c, {}, c)); }

    // Clicks into the field, selects what it holds and types the text over it.
    void type (juce::TextEditor& editor, const juce::String& text)
    {
        click (editor);
        if (! editor.hasKeyboardFocus (true))
            throw std::runtime_error ("the field \"" + editor.getText().toStdString() + "\" took no keyboard focus");

        press (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));
        for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
            pressCharacter (*p);
        settle();
    }

    // Types the text and presses Return.
    void enter (juce::TextEditor& editor, const juce::String& text)
    {
        type (editor, text);
        press (juce::KeyPress (juce::KeyPress::returnKey));
    }

    void enter (const juce::String& caption, const juce::String& text) { enter (field<juce::TextEditor> (caption), text); }

    // Opens the box's list with a click and picks the item that shows the text.
    void choose (juce::ComboBox& box, const juce::String& itemText)
    {
        click (box);
        if (! dispatchUntil ([] { return currentModal() != nullptr; }))
            throw std::runtime_error ("the list of the box showing \"" + box.getText().toStdString() + "\" did not open");

        auto* item = findMenuItem (*currentModal(), itemText);
        if (item == nullptr)
            throw std::runtime_error ("the open list has no item \"" + itemText.toStdString() + "\"");

        item->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press);
        dispatchUntil ([] { return currentModal() == nullptr; });
        settle();

        if (box.getText() != itemText)
            throw std::runtime_error ("the box shows \"" + box.getText().toStdString() + "\" after choosing \""
                                      + itemText.toStdString() + "\"");
    }

    void choose (const juce::String& caption, const juce::String& itemText) { choose (field<juce::ComboBox> (caption), itemText); }

    //==============================================================================
    // What the services fake holds open

    // The latest message box.
    const FakeUiServices::Call& lastMessage()
    {
        if (const auto* box = services().last (Kind::messageBox))
            return *box;
        throw std::runtime_error ("no message box was shown");
    }

    // Fills the open form (fields by their captions: texts typed, list items
    // chosen by their text) and presses the button with that caption; the
    // fields not named keep what the form put in them.
    void answerForm (const juce::String& title, const juce::String& buttonText,
                     const std::map<juce::String, juce::String>& typed,
                     const std::map<juce::String, juce::String>& chosen = {})
    {
        const auto& form = pending (Kind::form, title);
        std::map<juce::String, juce::String> texts;
        std::map<juce::String, int> ids;

        for (const auto& [caption, text] : typed)
            texts[formField (form, caption).name] = text;

        for (const auto& [caption, itemText] : chosen)
        {
            const auto& f = formField (form, caption);
            const auto item = std::find_if (f.items.begin(), f.items.end(), [&] (const auto& i) { return i.first == itemText; });
            if (item == f.items.end())
                throw std::runtime_error ("the list \"" + caption.toStdString() + "\" has no item \"" + itemText.toStdString() + "\"");
            ids[f.name] = item->second;
        }

        const auto result = buttonResult (form, buttonText);
        services().answerForm (result, texts, ids);
        settle();
    }

    // Picks the enabled item with that text in the open menu.
    void answerMenu (const juce::String& itemText)
    {
        for (juce::PopupMenu::MenuItemIterator it (pending (Kind::popupMenu, {}).menu, true); it.next();)
        {
            const auto& item = it.getItem();
            if (item.text == itemText && item.isEnabled)
            {
                services().answerMenu (item.itemID);
                settle();
                return;
            }
        }

        throw std::runtime_error ("the open menu has no enabled item \"" + itemText.toStdString() + "\"");
    }

    // Answers the open file dialog, which must carry that title.
    void chooseFile (const juce::String& title, const juce::File& chosen)
    {
        pending (Kind::fileChooser, title);
        services().chooseFile (chosen);
        settle();
    }

    //==============================================================================
    // The clock of taps and animations

    void setClock (double milliseconds) { services().millisecondCounter = milliseconds; }

    //==============================================================================
    // Screens, settings, saving and reopening

    // Ctrl+comma: the "Preferences" window, modal over the main window.
    juce::Component& openPreferences()
    {
        press (juce::KeyPress (',', juce::ModifierKeys::commandModifier, 0));
        if (! dispatchUntil ([] { return currentModal() != nullptr && currentModal()->getName() == "Preferences"; }))
            throw std::runtime_error ("Ctrl+comma opened no Preferences window");
        return *currentModal();
    }

    // Escape closes the window on top.
    static void closeWithEscape (juce::Component& dialog)
    {
        juce::Component::SafePointer<juce::Component> open (&dialog);
        pressIn (dialog, juce::KeyPress (juce::KeyPress::escapeKey));
        if (! dispatchUntil ([&] { return open == nullptr; }))
            throw std::runtime_error ("Escape left " + dialog.getName().toStdString() + " open");
    }

    void showCalculator() { click (main().getCalculatorModeButton()); }
    void showProject() { click (main().getProjectModeButton()); }

    // The Project screen's "Save"; a project without a file yet asks for
    // one, answered with the target.
    void saveProject (const juce::File& target)
    {
        showProject();
        click ("Save");
        if (services().hasPending (Kind::fileChooser))
            chooseFile ("Save Vellumar Project", target);

        if (! target.existsAsFile() || main().getProjectModel().isModified())
            throw std::runtime_error ("the project was not saved to " + target.getFullPathName().toStdString());
    }

    // A new start of the program, which opens the file through the Project
    // screen's "Open".
    void reopen (const juce::File& saved)
    {
        stop();
        start();
        showProject();
        click ("Open");
        chooseFile ("Open Vellumar Project", saved);

        if (main().getProjectModel().getProjectFile() != saved)
            throw std::runtime_error ("the project " + saved.getFullPathName().toStdString() + " did not open");
    }

    //==============================================================================
    // The Project screen's timeline

    // A click on the cue's name in the timeline's label column, as the
    // calendar paints the row; right-clicked, it opens the cue's menu.
    void clickCueInTimeline (const Cue& cue, bool popupMenu = false)
    {
        auto& calendar = main().getProjectScreen().getCalendar();
        const auto row = calendar.getRowForCue (cue);
        if (row < 0)
            throw std::runtime_error ("the timeline shows no row for " + cue.cueNumber);

        const juce::Point<int> name { 60, calendarGeometry::headerHeight + row * calendarGeometry::rowHeight + 19 };
        if (popupMenu)
            rightClick (calendar.getLabelCanvas(), name);
        else
            click (calendar.getLabelCanvas(), name);
    }

    // The cue's menu in the timeline: "Open in Calculator".
    void openInCalculator (const Cue& cue)
    {
        clickCueInTimeline (cue, true);
        answerMenu ("Open in Calculator");
    }

    // A click on the date in the timeline's day header (with Shift: the range
    // from the day clicked before).
    void clickDayInTimeline (const CalendarDate& date, juce::ModifierKeys keys = {})
    {
        auto& calendar = main().getProjectScreen().getCalendar();
        const auto& days = calendar.getDays();
        const auto day = std::find (days.begin(), days.end(), date);
        if (day == days.end())
            throw std::runtime_error ("the timeline shows no day " + formatIsoDate (date));

        const auto x = (int) (((double) (day - days.begin()) + 0.5) * (double) calendar.getPixelsPerDay());
        const auto y = calendar.getTimelineViewport().getViewPositionY() + calendarGeometry::headerHeight / 2;
        click (calendar.getTimelineCanvas(), juce::Point<int> { x, y }, keys);
    }

    //==============================================================================
    // The RESULTS box

    const CalculationResult& result() { return main().getResultBox().getResult(); }

    // Clicks SELECT THIS OPTION on the recommendation card with that name, as
    // the box last painted it.
    void selectRecommendation (const juce::String& cardName)
    {
        auto& box = main().getResultBox();
        const auto& cards = result().cards;
        const auto card = std::find_if (cards.begin(), cards.end(), [&] (const auto& c) { return c.name == cardName; });
        if (card == cards.end() || ! card->isSelectable)
            throw std::runtime_error ("the results show no selectable card \"" + cardName.toStdString() + "\"");

        const auto index = card->optionIndex;
        const auto area = [&]() -> std::optional<juce::Rectangle<int>> {
            for (const auto& a : box.getOptionSelectAreas())
                if (a.optionIndex == index)
                    return juce::Rectangle<int> (a.x, a.y, a.width, a.height);
            return std::nullopt;
        };

        box.repaint();
        if (! dispatchUntil ([&] { return area().has_value(); }))
            throw std::runtime_error ("the card \"" + cardName.toStdString() + "\" was painted without its SELECT button");

        click (box, area()->getCentre());
    }

    //==============================================================================
    // The files written

    // The events of a MIDI file as midicsv lists them, without the file and
    // track framing: "tick, Type, values".
    static juce::StringArray midiEvents (const juce::String& path)
    {
        const auto run = runTool ({ "midicsv", path });
        if (run.exitCode != 0)
            throw std::runtime_error ("midicsv " + path.toStdString() + ": " + run.output);

        juce::StringArray events;
        for (const auto& line : juce::StringArray::fromLines (run.output))
        {
            const auto fields = juce::StringArray::fromTokens (line, ",", "\"");
            if (fields.size() < 3 || fields[0].trim() != "1" || fields[2].trim() == "Start_track")
                continue;

            events.add (line.fromFirstOccurrenceOf (",", false, false).trim());
        }
        return events;
    }

private:
    void start()
    {
        fakeServices = std::make_unique<FakeUiServices>();
        fakeServices->documentsFolder = documents;
        fakeServices->temporaryFolder = temporary;
        fakeServices->millisecondCounter = 100000.0;

        mainComponent = std::make_unique<MainComponent> (*fakeServices);
        window.setSize (mainComponent->getWidth(), mainComponent->getHeight());
        window.addAndMakeVisible (*mainComponent);

        if (! window.isOnDesktop())
        {
            window.addToDesktop (0);
            window.setVisible (true);
        }

        if (! dispatchUntil ([this] {
                mainComponent->grabKeyboardFocus();
                return mainComponent->hasKeyboardFocus (false);
            }))
            throw std::runtime_error ("the main component never got the keyboard focus");

        settle();
    }

    void stop()
    {
        mainComponent.reset();
        fakeServices.reset();
    }

    juce::Rectangle<int> boundsInMain (const juce::Component& c) const
    {
        return mainComponent->getLocalArea (c.getParentComponent(), c.getBounds());
    }

    template <typename Type>
    std::vector<Type*> showing() { return showingIn<Type> (*mainComponent); }

    template <typename Type>
    static std::vector<Type*> showingIn (juce::Component& root)
    {
        std::vector<Type*> found;
        std::function<void (juce::Component&)> walk = [&] (juce::Component& parent) {
            for (auto* child : parent.getChildren())
            {
                if (! child->isShowing())
                    continue;
                if (auto* typed = dynamic_cast<Type*> (child))
                    found.push_back (typed);
                walk (*child);
            }
        };
        walk (root);
        return found;
    }

    template <typename Type>
    Type& find (const std::string& what, const std::function<bool (Type&)>& matches)
    {
        for (auto* c : showing<Type>())
            if (matches (*c))
                return *c;

        throw std::runtime_error ("no " + what + " on screen");
    }

    // The point in the target's window where a click at `point` of the
    // target lands; it must reach the target (or a child of it), enabled.
    static juce::Point<float> aim (juce::Component& target, std::optional<juce::Point<int>> point)
    {
        auto* top = target.getTopLevelComponent();
        if (! target.isShowing() || top->getPeer() == nullptr)
            throw std::runtime_error (juce::String (typeid (target).name()).toStdString() + " is not on screen");

        const auto local = point.value_or (target.getLocalBounds().getCentre());
        const auto at = top->getLocalPoint (&target, local);
        auto* hit = top->getComponentAt (at);
        const auto name = target.getName().isNotEmpty() ? target.getName() : juce::String (typeid (target).name());

        if (hit != &target && ! target.isParentOf (hit))
            throw std::runtime_error ("a click at " + local.toString().toStdString() + " of " + name.toStdString()
                                      + " would land on " + (hit != nullptr ? typeid (*hit).name() : "nothing"));

        if (! target.isEnabled())
            throw std::runtime_error (name.toStdString() + " is disabled");

        return at.toFloat();
    }

    static void mouse (juce::ComponentPeer& peer, juce::Point<float> at, juce::ModifierKeys buttons, juce::int64 time)
    {
        peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, buttons,
                               juce::MouseInputSource::defaultPressure, 0.0f, time);
    }

    // Holds the keyboard modifiers (Shift for a range) during the action.
    static void withKeys (juce::ModifierKeys keys, const std::function<void()>& action)
    {
        const auto before = juce::ModifierKeys::currentModifiers;
        juce::ModifierKeys::currentModifiers = before.withFlags (keys.getRawFlags());
        action();
        juce::ModifierKeys::currentModifiers = before;
    }

    static juce::Component* findMenuItem (juce::Component& menu, const juce::String& text)
    {
        for (auto* child : menu.getChildren())
        {
            if (auto* handler = child->getAccessibilityHandler();
                handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem && handler->getTitle() == text)
                return child;

            if (auto* inner = findMenuItem (*child, text))
                return inner;
        }
        return nullptr;
    }

    const FakeUiServices::Call& pending (Kind kind, const juce::String& title)
    {
        for (auto it = services().calls.rbegin(); it != services().calls.rend(); ++it)
        {
            if (it->kind != kind || it->answered)
                continue;
            if (title.isNotEmpty() && it->title != title)
                throw std::runtime_error ("the open dialog is \"" + it->title.toStdString() + "\", not \"" + title.toStdString() + "\"");
            return *it;
        }

        throw std::runtime_error ("no open dialog " + (title.isNotEmpty() ? "\"" + title.toStdString() + "\"" : std::string ("(menu)")));
    }

    static const UiServices::FormField& formField (const FakeUiServices::Call& form, const juce::String& caption)
    {
        for (const auto& f : form.fields)
            if (f.label == caption)
                return f;
        throw std::runtime_error ("the form \"" + form.title.toStdString() + "\" has no field \"" + caption.toStdString() + "\"");
    }

    static int buttonResult (const FakeUiServices::Call& call, const juce::String& buttonText)
    {
        if (const auto* b = call.findButton (buttonText))
            return b->result;
        throw std::runtime_error ("\"" + call.title.toStdString() + "\" has no button \"" + buttonText.toStdString() + "\"");
    }

    ScopedFixedToday today;
    TemporaryFolder root { "workflow" };
    juce::File documents = root.getChildFile ("Documents");
    juce::File temporary = root.getChildFile ("tmp");
    std::optional<ScopedSettingsFile> settings;
    juce::Component window;
    std::unique_ptr<FakeUiServices> fakeServices;
    std::unique_ptr<MainComponent> mainComponent;
};
} // namespace vellumar::test
