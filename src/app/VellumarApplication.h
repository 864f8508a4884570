#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace vellumar
{
class MainWindow;

namespace theme
{
class EmbeddedFonts;
}

// The root of the program: decides between the window and the headless run,
// and routes every quit request through the unsaved-changes prompt.
class VellumarApplication : public juce::JUCEApplication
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

    MainWindow* getMainWindow() const noexcept { return mainWindow.get(); }

private:
    // Made before the first window and released after the last, so that every
    // font of every window draws with the program's own faces.
    std::unique_ptr<theme::EmbeddedFonts> fonts;
    std::unique_ptr<MainWindow> mainWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VellumarApplication)
};

juce::JUCEApplicationBase* createApplication();
} // namespace vellumar
