#include "app/VellumarApplication.h"

#include "app/MainWindow.h"

namespace vellumar
{
VellumarApplication::VellumarApplication() = default;

VellumarApplication::~VellumarApplication()
{
    mainWindow.reset();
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
    mainWindow = std::make_unique<MainWindow> (getApplicationName());
}

void VellumarApplication::shutdown()
{
    mainWindow.reset();
}

void VellumarApplication::anotherInstanceStarted (const juce::String&)
{
}

void VellumarApplication::systemRequestedQuit()
{
    quit();
}
} // namespace vellumar
