/*
 * Renders what a component paints beneath one of its child layers into an image, cropped to an
 * area and scaled. The owner's own paint runs first. Then each visible child listed before the
 * layer is painted, each in a saved graphics state so that clip and origin changes stay local.
 */
#include "app/GuideBackdrop.h"

#include <algorithm>

namespace vellumar
{
juce::Image paintBeneathLayer (juce::Component& owner, const juce::Component& layer, juce::Rectangle<int> area, float scale)
{
    // A scale of zero or below falls back to 1, and each side is at least 1 px.
    const auto s = scale > 0.0f ? scale : 1.0f;
    const auto w = std::max (1, juce::roundToInt ((float) area.getWidth() * s));
    const auto h = std::max (1, juce::roundToInt ((float) area.getHeight() * s));
    juce::Image image (owner.isOpaque() ? juce::Image::RGB : juce::Image::ARGB, w, h, true);

    if (area.isEmpty())
        return image;

    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (s));
    // The scale is applied before the offset, so the area's top-left lands at the image origin.
    g.setOrigin (-area.getPosition());
    g.reduceClipRegion (area);

    {
        const juce::Graphics::ScopedSaveState state (g);
        owner.paint (g);
    }

    // The children in their stacking order, as the owner paints them.
    for (auto* child : owner.getChildren())
    {
        if (child == &layer)
            break;

        if (! child->isVisible())
            continue;

        const juce::Graphics::ScopedSaveState state (g);
        // Children outside the area are skipped.
        if (! g.reduceClipRegion (child->getBounds()))
            continue;

        g.setOrigin (child->getPosition());
        child->paintEntireComponent (g, false);
    }

    return image;
}
} // namespace vellumar
