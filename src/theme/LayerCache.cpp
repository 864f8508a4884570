/*
 * Caches a component's unchanging background as an image at the display's physical pixel scale.
 * The layer is repainted only when it was invalidated or the size or scale changed, and otherwise
 * each paint just draws the stored image.
 */
#include "theme/LayerCache.h"

namespace vellumar::theme
{
void LayerCache::draw (juce::Graphics& g, int width, int height, const std::function<void (juce::Graphics&)>& paintLayer)
{
    if (width <= 0 || height <= 0)
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Physical pixels, never below 1: a 100 px width at scale 1.5 makes a 150 px image.
    const auto imageWidth = std::max (1, juce::roundToInt ((float) width * scale));
    const auto imageHeight = std::max (1, juce::roundToInt ((float) height * scale));

    if (image.isNull() || image.getWidth() != imageWidth || image.getHeight() != imageHeight || imageScale != scale)
    {
        // The true argument clears the new image before paintLayer draws on it.
        image = juce::Image (isOpaque ? juce::Image::RGB : juce::Image::ARGB, imageWidth, imageHeight, true);
        imageScale = scale;

        juce::Graphics layer (image);
        // With this transform paintLayer draws in the component's own coordinates.
        layer.addTransform (juce::AffineTransform::scale (scale));
        paintLayer (layer);
    }

    // The image carries its own alpha; the colour left in the context must not dim it.
    g.setColour (juce::Colours::black);

    // At scale 1 the image is copied pixel for pixel. Otherwise it is scaled back down, for
    // example by 100 / 150 for the image above.
    if (imageWidth == width && imageHeight == height)
        g.drawImageAt (image, 0, 0);
    else
        g.drawImageTransformed (image,
                                juce::AffineTransform::scale ((float) width / (float) imageWidth,
                                                              (float) height / (float) imageHeight),
                                false);
}
} // namespace vellumar::theme
