#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vellumar
{
// The "SAVED" badge shown after a project save: fully visible for 1.4 s, then
// fading out until it hides itself 2 s after the save. It never takes clicks
// or the keyboard focus.
class SaveToastComponent : public juce::Component, public juce::Timer
{
public:
    // Milliseconds of a monotonic clock; the framework's high-resolution
    // counter unless a test supplies its own.
    using Clock = std::function<double()>;

    explicit SaveToastComponent (Clock clock = {});
    ~SaveToastComponent() override;

    void show();

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

private:
    Clock now;
    double shownAtMs = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveToastComponent)
};
} // namespace vellumar
