#include <gtest/gtest.h>

#include <juce_events/juce_events.h>

// Core tests run on a message thread of their own so that asynchronous change
// messages can be dispatched with runDispatchLoopUntil.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    juce::MessageManager::getInstance();
    const int result = RUN_ALL_TESTS();
    juce::MessageManager::deleteInstance();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
