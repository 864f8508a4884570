#pragma once

#include "project/Today.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/X11Errors.h"
#include "ui/project/ProjectModeComponent.h"
#include "ui/project/ProjectScreenLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace vellumar::test
{
inline Cue makeScreenCue (const std::string& id, const std::string& number, double seconds, CueStatus status)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = number;
    cue.cueName = "Cue " + number;
    cue.durationSeconds = seconds;
    cue.status = status;
    return cue;
}

// The Project screen over a small project, on a fixed today (Wednesday
// 5 March 2025), laid out at 1240 x 800 so that its controls are found where
// the layout puts them.
//
// The project runs ten days from today to Friday 14 March with three days off
// inside (8, 9 and 12 March) and one after (20 March): 7 working days. Cue
// "1M1" (60 s, in progress) has a block from 6 to 7 March; cue "1M2" (120 s)
// is completed.
class ProjectScreenFixture : public ::testing::Test
{
protected:
    static ProjectData makeSmallProject()
    {
        ProjectData project;
        project.info.projectName = "Night Shift";
        project.info.projectType = "Feature Film";
        project.info.director = "A. Director";
        project.info.composer = "A. Composer";
        project.info.fps = { "25", 25.0, false };
        project.info.reels = 3;
        project.info.startDate = { 2025, 3, 5 };
        project.info.deadline = { 2025, 3, 14 };
        project.scheduleCalendar.startDate = project.info.startDate;
        project.scheduleCalendar.deadline = project.info.deadline;
        project.scheduleCalendar.nonWorkingDays = { { 2025, 3, 8 }, { 2025, 3, 9 }, { 2025, 3, 12 }, { 2025, 3, 20 } };
        project.cues = { makeScreenCue ("cue-a", "1M1", 60.0, CueStatus::inProgress),
                         makeScreenCue ("cue-b", "1M2", 120.0, CueStatus::completed) };
        project.scheduleAssignments = { { CueId ("cue-a"), { 2025, 3, 6 }, { 2025, 3, 7 } } };
        return project;
    }

    void SetUp() override { open (makeSmallProject()); }

    void TearDown() override
    {
        if (screen.has_value() && screen->isOnDesktop())
            screen->removeFromDesktop();
        screen.reset();
    }

    // A new screen over the project, as the program starts it.
    void open (ProjectData project)
    {
        screen.reset();
        model.resetToNewProject (std::move (project));
        screen.emplace (model, services);
        screen->setBounds (0, 0, 1240, 800);
    }

    // The screen's child of that type at exactly those bounds.
    template <typename Type>
    Type& childAt (juce::Rectangle<int> bounds)
    {
        for (auto* child : screen->getChildren())
            if (auto* typed = dynamic_cast<Type*> (child); typed != nullptr && child->getBounds() == bounds)
                return *typed;

        throw std::runtime_error ("no child at " + bounds.toString().toStdString());
    }

    template <typename Type>
    Type& childShowing (const juce::String& text)
    {
        for (auto* child : screen->getChildren())
        {
            if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
                if (auto* typed = dynamic_cast<Type*> (child))
                    return *typed;

            if (auto* box = dynamic_cast<juce::ComboBox*> (child); box != nullptr && box->getNumItems() > 0 && box->getItemText (0) == text)
                if (auto* typed = dynamic_cast<Type*> (child))
                    return *typed;
        }

        throw std::runtime_error ("no child showing " + text.toStdString());
    }

    juce::TextEditor& nameEditor() { return childAt<juce::TextEditor> (l.projectName.field); }
    juce::TextEditor& startEditor() { return childAt<juce::TextEditor> (l.startDate.field); }
    juce::TextEditor& deadlineEditor() { return childAt<juce::TextEditor> (l.deadline.field); }
    juce::TextEditor& reelsEditor() { return childAt<juce::TextEditor> (l.reels.field); }
    juce::ComboBox& fpsCombo() { return childAt<juce::ComboBox> (l.fps.field); }
    juce::ComboBox& zoomCombo() { return childShowing<juce::ComboBox> ("Day"); }

    // The text of a summary value, by its place.
    juce::String valueAt (const CaptionedSlot& slot) { return childAt<juce::Label> (slot.field).getText(); }
    juce::String completionText() { return childAt<juce::Label> (l.completionBar).getText(); }

    juce::ListBox& cueList()
    {
        for (auto* child : screen->getChildren())
            if (auto* list = dynamic_cast<juce::ListBox*> (child))
                return *list;

        throw std::runtime_error ("no cue list");
    }

    // Runs what the controls have posted (Return, focus loss, combo changes).
    static void settle() { ASSERT_TRUE (dispatchPending()); }

    // Types the text over the field's, as a user does (through the field's
    // filter). Not setText: its late echo would undo typing that follows.
    static void type (juce::TextEditor& editor, const juce::String& text)
    {
        editor.selectAll();
        editor.insertTextAtCaret (text);
    }

    // Types the text and presses Return.
    void typeAndReturn (juce::TextEditor& editor, const juce::String& text)
    {
        type (editor, text);
        editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        settle();
    }

    // Shows the screen in a window of its own so that its editors can hold
    // the keyboard focus; false when the display would not give it.
    bool focus (juce::Component& target)
    {
        if (! screen->isOnDesktop())
        {
            ignoreX11Errors();
            screen->addToDesktop (juce::ComponentPeer::windowIsTemporary);
            screen->setVisible (true);
        }

        const auto deadline = juce::Time::getMillisecondCounter() + 5000;
        while (! target.hasKeyboardFocus (true) && juce::Time::getMillisecondCounter() < deadline)
        {
            screen->toFront (true);
            target.grabKeyboardFocus();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        }

        return target.hasKeyboardFocus (true);
    }

    const ScopedFixedToday fixedToday { { 2025, 3, 5 } };
    const ProjectScreenLayout l = computeProjectScreenLayout (1240, 800);
    ProjectModel model;
    FakeUiServices services;
    std::optional<ProjectModeComponent> screen;
};
} // namespace vellumar::test
