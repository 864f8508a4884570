#include "app/VellumarApplication.h"

namespace vellumar
{
juce::JUCEApplicationBase* createApplication()
{
    return new VellumarApplication();
}
} // namespace vellumar

// The framework's standard GUI start with our factory: it initialises the GUI
// layer, runs the message loop and returns the (always zero) exit code.
juce::JUCEApplicationBase* juce_CreateApplication();
juce::JUCEApplicationBase* juce_CreateApplication()
{
    return vellumar::createApplication();
}

JUCE_MAIN_FUNCTION_DEFINITION
