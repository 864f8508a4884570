#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The chain-link button on a segment card: green when the segment is linked
// into the cue group, violet when it is a cue of its own. A click does not
// flip it; the row's onClick changes the segment, and the next refresh shows
// the new state through setLinked. It never takes the keyboard focus, so
// keys keep going to the main component.
class ChainToggleButton : public juce::Button
{
public:
    ChainToggleButton();
    ~ChainToggleButton() override;

    void setLinked (bool shouldBeLinked);
    bool isLinked() const noexcept { return linked; }

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isDown) override;

private:
    bool linked = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChainToggleButton)
};
} // namespace vellumar
