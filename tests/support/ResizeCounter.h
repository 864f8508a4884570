#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

namespace vellumar::test
{
// Counts how often a component changes size while it exists: each resize of
// a viewport's content lays out its bars and repaints the view again.
struct ResizeCounter : juce::ComponentListener
{
    explicit ResizeCounter (juce::Component& componentToWatch) : component (componentToWatch)
    {
        component.addComponentListener (this);
    }

    ~ResizeCounter() override { component.removeComponentListener (this); }

    void componentMovedOrResized (juce::Component&, bool, bool wasResized) override
    {
        if (wasResized)
            ++resizes;
    }

    // The count so far, starting again from 0.
    int take() { return std::exchange (resizes, 0); }

    juce::Component& component;
    int resizes = 0;
};
} // namespace vellumar::test
