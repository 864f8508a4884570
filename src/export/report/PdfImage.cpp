/*
 * Decodes an encoded image with JUCE and flattens it into packed 8-bit RGB, blending each pixel
 * over a background colour because PdfImage holds no alpha. Any failure returns the named image
 * with a size of 0 x 0 and no bytes, which drawImageCentred skips.
 */
#include "export/report/PdfImage.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
char compositeChannel (juce::uint8 channel, double alpha, double background) noexcept
{
    // Alpha and the background are fractions from 0 to 1, and the result is scaled back to 0 to
    // 255. For channel 255 at alpha 0.5 over background 0, the value is 127.5, which rounds to
    // 128.
    const double value = (channel * alpha / 255.0 + (1.0 - alpha) * background) * 255.0;
    // The value is clamped against rounding past the range, then cast through unsigned char so
    // that values above 127 keep their bit pattern in the std::string.
    return static_cast<char> (static_cast<unsigned char> (std::clamp (std::round (value), 0.0, 255.0)));
}
} // namespace

PdfImage loadPdfImage (const juce::String& name, const void* encodedData, std::size_t encodedSize,
                       const PdfColour& background)
{
    PdfImage image;
    image.name = name;

    if (encodedData == nullptr || encodedSize == 0)
        return image;

    const auto decoded = juce::ImageFileFormat::loadFrom (encodedData, encodedSize);

    if (! decoded.isValid() || decoded.getWidth() <= 0 || decoded.getHeight() <= 0)
        return image;

    const int width = decoded.getWidth();
    const int height = decoded.getHeight();
    // The read-only bitmap access lets getPixelColour read any pixel of the decoded image.
    const juce::Image::BitmapData pixels (decoded, juce::Image::BitmapData::readOnly);

    // Three bytes per pixel, so the loop appends without reallocating.
    image.rgb.reserve (static_cast<std::size_t> (width) * static_cast<std::size_t> (height) * 3);

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const auto colour = pixels.getPixelColour (x, y);
            const double alpha = colour.getAlpha() / 255.0;
            image.rgb += compositeChannel (colour.getRed(), alpha, background.red);
            image.rgb += compositeChannel (colour.getGreen(), alpha, background.green);
            image.rgb += compositeChannel (colour.getBlue(), alpha, background.blue);
        }
    }

    // The size is set only after every pixel has been written, so each early return leaves 0 x 0.
    image.width = width;
    image.height = height;
    return image;
}
} // namespace vellumar
