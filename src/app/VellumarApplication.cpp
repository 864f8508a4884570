/*
 * The application object. initialise always loads the embedded fonts first, then takes one of two
 * paths. With the smoke-test switch it runs the headless stress export and returns without a
 * window. Otherwise it starts the platform's repaint fallback or display-event drain and opens the
 * main window. Quit requests from the system pass through routeQuitRequest so the main component
 * can ask about unsaved changes. Menu calls go to the application menu and the window's content.
 * Shutdown and the destructor release the window before the fonts.
 */
#include "app/VellumarApplication.h"

#include "app/AboutComponent.h"
#include "app/ApplicationMenu.h"
#include "app/CommandLineSwitch.h"
#include "app/MainWindow.h"
#include "app/StressExportSmokeTest.h"
#include "platform/DisplayEventDrain.h"
#include "platform/WindowRepaintFallback.h"
#include "theme/EmbeddedFonts.h"
#include "ui/calculator/MainComponent.h"

namespace vellumar
{
VellumarApplication::VellumarApplication() = default;

VellumarApplication::~VellumarApplication()
{
    // The window goes first, so no window outlives the font faces its text draws with.
    mainWindow.reset();
    fonts.reset();
}

const juce::String VellumarApplication::getApplicationName()
{
    return "Vellumar 2";
}

const juce::String VellumarApplication::getApplicationVersion()
{
    return "1.0.0";
}

bool VellumarApplication::moreThanOneInstanceAllowed()
{
    return true;
}

void VellumarApplication::initialise (const juce::String&)
{
    // A repeated initialise keeps the fonts already loaded instead of replacing them under a live
    // window.
    if (fonts == nullptr)
        fonts = std::make_unique<theme::EmbeddedFonts>();

    if (hasStressExportSmokeSwitch (getCommandLineParameterArray()))
    {
        runStressExportSmokeTest();
        // No window is made on this path; the smoke test has already requested quit.
        return;
    }

#if JUCE_WINDOWS
    startWindowRepaintFallback();
#elif JUCE_LINUX
    startDisplayEventDrain();
#endif

    // Resetting first destroys any earlier window before the new one is built.
    mainWindow.reset();
    mainWindow = std::make_unique<MainWindow> (getApplicationName(), this);
}

void VellumarApplication::shutdown()
{
    mainWindow.reset();
    fonts.reset();
}

void VellumarApplication::anotherInstanceStarted (const juce::String&)
{
}

void routeQuitRequest (juce::Component* windowContent, std::function<void()> quit)
{
    if (auto* content = dynamic_cast<MainComponent*> (windowContent))
    {
        content->getProjectScreen().confirmUnsavedChanges (std::move (quit), closingQuestion(), content);
        return;
    }

    // An empty quit function is skipped rather than called.
    if (quit)
        quit();
}

void VellumarApplication::systemRequestedQuit()
{
    // Without a window the content is null, so the quit happens at once.
    routeQuitRequest (mainWindow != nullptr ? mainWindow->getContentComponent() : nullptr,
                      [] { juce::JUCEApplicationBase::quit(); });
}

juce::StringArray VellumarApplication::getMenuBarNames()
{
    return applicationMenu::getMenuBarNames();
}

juce::PopupMenu VellumarApplication::getMenuForIndex (int, const juce::String&)
{
    return applicationMenu::makeMenu();
}

void VellumarApplication::menuItemSelected (int menuItemID, int)
{
    // Any other menu id is ignored.
    if (menuItemID == applicationMenu::aboutItemId)
        showAbout();
    else if (menuItemID == applicationMenu::settingsItemId)
        showSettings();
}

void VellumarApplication::showSettings()
{
    if (mainWindow == nullptr)
        return;

    if (auto* content = dynamic_cast<MainComponent*> (mainWindow->getContentComponent()))
        content->showPreferencesDialog();
}

void VellumarApplication::showAbout()
{
    showAboutDialog (mainWindow.get(), mainWindow != nullptr ? mainWindow->getContentComponent() : nullptr);
}
} // namespace vellumar
