#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace vellumar
{
// The window's opening size and resize limits for a display's user area.
struct MainWindowGeometry
{
    int width = 1280;
    int height = 860;
    int minimumWidth = 1100;
    int minimumHeight = 860;
    int maximumWidth = 1800;
    int maximumHeight = 1600;
};

// With no display the window keeps the content's size and the fixed limits.
MainWindowGeometry computeMainWindowGeometry (int contentWidth,
                                              int contentHeight,
                                              std::optional<juce::Rectangle<int>> userArea);

// The one main window: it owns the MainComponent, carries the application's
// menu and hands its close button to the application's quit handling.
class MainWindow : public juce::DocumentWindow
{
public:
    MainWindow (const juce::String& name, juce::MenuBarModel* menuBarModel);

    void closeButtonPressed() override;

    // The window's shortcuts live in its content, so whenever the window
    // itself is given the keyboard focus (as it is shown, and as the system
    // activates it) it hands the focus on to the content.
    void focusGained (FocusChangeType cause) override;

    // Keys that reach the window itself find nothing focused (a Project
    // field left with Return gives the focus away): they go to the content's
    // own key handling all the same, so that its shortcuts, Tab and Space
    // work whatever holds the focus.
    bool keyPressed (const juce::KeyPress& key) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
} // namespace vellumar
