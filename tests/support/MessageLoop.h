#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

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

// Runs every message posted so far (change messages, a field's text change,
// Return and lost focus, refreshes), then what those posted in turn, a few
// rounds deep: the queue is first in, first out, so a message posted now runs
// after all of them. It waits for that, not for a time, with the cap only
// against a loop that never gets there; false then.
inline bool dispatchPending (int rounds = 3, int timeoutMs = 5000)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    for (int round = 0; round < rounds; ++round)
    {
        auto reached = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([reached] { *reached = true; });
        while (! *reached)
        {
            if (juce::Time::getMillisecondCounter() > deadline)
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }
    }
    return true;
}
} // namespace vellumar::test
