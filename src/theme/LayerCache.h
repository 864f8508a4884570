#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace vellumar::theme
{
// A layer of a component's painting that stays the same from one paint to the
// next (a background of large gradients), kept as an image at the display's
// pixel scale so that each paint only copies it. The owner says when the
// layer's look changes (invalidate); a new size or pixel scale is noticed here.
class LayerCache
{
public:
    // An opaque layer is kept without an alpha channel, which copies fastest.
    explicit LayerCache (bool opaque) : isOpaque (opaque) {}

    // Draws the layer over (0, 0, width, height), painting it into the image
    // first with paintLayer when the image is missing or out of date.
    void draw (juce::Graphics& g, int width, int height, const std::function<void (juce::Graphics&)>& paintLayer);

    // The next draw paints the layer anew.
    void invalidate() { image = {}; }

    bool isValid() const { return image.isValid(); }

    // The pixel scale the layer was last drawn at (1 before the first draw).
    float getScale() const noexcept { return imageScale; }

private:
    bool isOpaque;
    juce::Image image;
    float imageScale = 1.0f;
};
} // namespace vellumar::theme
