#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace vellumar
{
class MainWindow;

namespace theme
{
class EmbeddedFonts;
}

// The root of the program: decides between the window and the headless run,
// carries the window's menu and routes every quit request through the
// unsaved-changes prompt.
class VellumarApplication : public juce::JUCEApplication, public juce::MenuBarModel
{
public:
    VellumarApplication();
    ~VellumarApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected (int menuItemID, int topLevelMenuIndex) override;

    // The Preferences window of the main window's content; nothing without one.
    void showSettings();
    // The About box, centred on the main window.
    void showAbout();

    MainWindow* getMainWindow() const noexcept { return mainWindow.get(); }

private:
    // Made before the first window and released after the last, so that every
    // font of every window draws with the program's own faces.
    std::unique_ptr<theme::EmbeddedFonts> fonts;
    std::unique_ptr<MainWindow> mainWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VellumarApplication)
};

juce::JUCEApplicationBase* createApplication();

// Where every quit request goes. When the window's content is the main
// component, its Project screen asks about unsaved changes first and runs quit
// only when the user saved or chose not to; any other content quits at once.
void routeQuitRequest (juce::Component* windowContent, std::function<void()> quit);
} // namespace vellumar
