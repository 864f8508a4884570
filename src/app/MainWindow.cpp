/*
 * Opens the main window, sizes it for the display it sits on, and routes focus, keys and the close
 * button to the content and the application. computeMainWindowGeometry is a pure function. The
 * constructor first fits the window to its content, then asks for the opening size and limits for
 * that display before centring.
 */
#include "app/MainWindow.h"

#include "ui/calculator/MainComponent.h"

#include <algorithm>

namespace vellumar
{
MainWindowGeometry computeMainWindowGeometry (int contentWidth,
                                              int contentHeight,
                                              std::optional<juce::Rectangle<int>> userArea)
{
    MainWindowGeometry g;
    g.width = contentWidth;
    g.height = contentHeight;

    if (! userArea.has_value())
        return g;

    // Keep a 24 px margin around the window inside the display's user area.
    const int uw = std::max (0, userArea->getWidth() - 48);
    const int uh = std::max (0, userArea->getHeight() - 48);
    const int m = std::min (uh, 860);

    g.minimumHeight = m;
    // The width never drops below 1100, even on a narrower display.
    g.width = std::max (std::min (uw, 1280), 1100);
    g.height = std::max (std::min (uh, 920), m);
    return g;
}

MainWindow::MainWindow (const juce::String& name, juce::MenuBarModel* menuBarModel)
    : juce::DocumentWindow (name, juce::Colour (0xff000000), juce::DocumentWindow::allButtons, true)
{
    setUsingNativeTitleBar (true);
    setResizable (true, true);
    setResizeLimits (1100, 860, 1800, 1600);
    setContentOwned (new MainComponent(), true);

    std::optional<juce::Rectangle<int>> userArea;
    if (auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds()))
        userArea = display->userArea;

    // The size here is the one the window took from its owned content.
    const auto g = computeMainWindowGeometry (getWidth(), getHeight(), userArea);
    setResizeLimits (g.minimumWidth, g.minimumHeight, g.maximumWidth, g.maximumHeight);
    centreWithSize (g.width, g.height);
    setMenuBar (menuBarModel);
    setVisible (true);
}

void MainWindow::focusGained (FocusChangeType)
{
    if (auto* content = getContentComponent(); content != nullptr && content->isShowing())
        content->grabKeyboardFocus();
}

bool MainWindow::keyPressed (const juce::KeyPress& key)
{
    // Only a MainComponent content gets first refusal. Unhandled keys fall through to
    // DocumentWindow.
    if (auto* content = dynamic_cast<MainComponent*> (getContentComponent()); content != nullptr && content->isShowing())
        if (content->keyPressed (key))
            return true;

    return juce::DocumentWindow::keyPressed (key);
}

void MainWindow::closeButtonPressed()
{
    // Closing asks the application to quit rather than deleting the window; with no application
    // instance, nothing happens.
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}
} // namespace vellumar
