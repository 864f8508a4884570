#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// What lies under a layer of a component, painted once into an image: the
// component's own painting and its visible children stacked below the layer,
// over the given area of the component, at the given pixel scale. The guide
// overlay slides over this picture instead of having everything beneath it
// painted anew on each frame; nothing beneath it changes during a slide.
// Children in front of the layer are left out, and so is what the component
// paints over its children.
juce::Image paintBeneathLayer (juce::Component& owner, const juce::Component& layer, juce::Rectangle<int> area, float scale);
} // namespace vellumar
