#include "app/VellumarApplication.h"

#include "app/MainWindow.h"
#include "theme/EmbeddedFonts.h"

namespace vellumar
{
VellumarApplication::VellumarApplication() = default;

VellumarApplication::~VellumarApplication()
{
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
    mainWindow.reset();

    if (fonts == nullptr)
        fonts = std::make_unique<theme::EmbeddedFonts>();

    mainWindow = std::make_unique<MainWindow> (getApplicationName());
}

void VellumarApplication::shutdown()
{
    mainWindow.reset();
    fonts.reset();
}

void VellumarApplication::anotherInstanceStarted (const juce::String&)
{
}

void VellumarApplication::systemRequestedQuit()
{
    quit();
}
} // namespace vellumar
