#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace vellumar::test
{
// Runs the message loop until done() holds or the time-out passes, so that a
// test waits for an asynchronous message however busy the machine is.
inline bool dispatchUntil (const std::function<bool()>& done, int timeoutMs = 5000)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (! done())
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
    return true;
}
} // namespace vellumar::test
