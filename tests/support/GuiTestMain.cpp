#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

// Component tests need the GUI layer (and an X display: run under xvfb-run).
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI gui;
        result = RUN_ALL_TESTS();
    }
    return result;
}
