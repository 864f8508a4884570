#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <utility>

namespace vellumar::test
{
// Hands reads on to another stream and records what a reader asked of it:
// how many bytes at most in one read, how many in all, and how often it went
// back to read again. A second source may take over at the first step back,
// as if the file had changed between two readings.
class RecordingInputStream final : public juce::InputStream
{
public:
    explicit RecordingInputStream (juce::InputStream& sourceToUse) : source (&sourceToUse) {}

    void changeOnRewind (juce::InputStream& other) { changed = &other; }

    juce::int64 getTotalLength() override { return source->getTotalLength(); }
    bool isExhausted() override { return source->isExhausted(); }
    juce::int64 getPosition() override { return source->getPosition(); }

    bool setPosition (juce::int64 newPosition) override
    {
        if (newPosition < source->getPosition())
        {
            ++rewinds;
            if (changed != nullptr)
                source = std::exchange (changed, nullptr);
        }
        return source->setPosition (newPosition);
    }

    int read (void* destination, int maxBytes) override
    {
        largestRead = std::max (largestRead, maxBytes);
        const auto got = source->read (destination, maxBytes);
        bytesRead += std::max (0, got);
        return got;
    }

    int largestRead = 0;
    juce::int64 bytesRead = 0;
    int rewinds = 0;

private:
    juce::InputStream* source;
    juce::InputStream* changed = nullptr;
};
} // namespace vellumar::test
