/*
 * Tests loadPdfImage, which decodes PNG bytes into a named image of packed RGB, three bytes per
 * pixel, row by row, with alpha flattened over a given background colour. Images are built in
 * memory and encoded to PNG so that exact pixel values can be checked, and the bundled report
 * images are loaded to check their sizes and their transparent surroundings.
 */
#include "export/report/PdfImage.h"

#include <BinaryData.h>
#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vellumar
{
namespace
{
// Round-trips through PNG so loadPdfImage gets encoded bytes, as it would from a file.
juce::MemoryBlock encodePng (const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    return stream.getMemoryBlock();
}

// Converts through unsigned char so that bytes above 127 compare as 128 to 255.
std::vector<int> bytesOf (const std::string& rgb)
{
    std::vector<int> bytes;

    for (const char c : rgb)
        bytes.push_back (static_cast<unsigned char> (c));

    return bytes;
}

TEST (PdfImage, CompositesAlphaOverTheBackgroundRowByRow)
{
    // true clears every pixel to transparent.
    juce::Image source (juce::Image::ARGB, 3, 2, true);
    source.setPixelAt (0, 0, juce::Colour::fromRGBA (255, 0, 0, 0));
    source.setPixelAt (1, 0, juce::Colour (10, 200, 30));
    source.setPixelAt (2, 0, juce::Colour::fromRGBA (100, 200, 50, 51));
    source.setPixelAt (0, 1, juce::Colour (1, 2, 3));
    source.setPixelAt (1, 1, juce::Colour::fromRGBA (0, 0, 0, 128));
    source.setPixelAt (2, 1, juce::Colour (255, 255, 255));
    const auto png = encodePng (source);

    // The background is given as 0 to 1 per channel and is scaled by 255.
    const auto image = loadPdfImage ("Test", png.getData(), png.getSize(), { 0.3, 0.1, 1.0 });

    EXPECT_EQ (image.name, "Test");
    EXPECT_EQ (image.width, 3);
    EXPECT_EQ (image.height, 2);
    // Transparent: the background, 76.5 and 25.5 rounded away from zero.
    // A fifth opaque: 0.2 x colour + 204 x background; half opaque black: 127 x background.
    const std::vector<int> expected {
        77, 26, 255,   10, 200, 30,   81, 60, 214,
        1, 2, 3,       38, 13, 127,   255, 255, 255
    };
    // Pixels run left to right along row 0, then along row 1.
    EXPECT_EQ (bytesOf (image.rgb), expected);
}

TEST (PdfImage, ClampsABackgroundOutsideTheColourRange)
{
    // A single pixel left fully transparent, so the result is the background alone.
    juce::Image source (juce::Image::ARGB, 1, 1, true);
    const auto png = encodePng (source);

    const auto image = loadPdfImage ("Test", png.getData(), png.getSize(), { -0.5, 2.0, 0.5 });

    // -0.5 clamps to 0, 2.0 to 255, and 0.5 × 255 = 127.5 rounds to 128.
    EXPECT_EQ (bytesOf (image.rgb), (std::vector<int> { 0, 255, 128 }));
}

TEST (PdfImage, AnImageThatDoesNotDecodeKeepsOnlyItsName)
{
    const char garbage[] = "neither PNG nor JPEG";

    // Unknown bytes, a zero size and a null pointer all take the same path.
    for (const auto& [data, size] : { std::pair<const void*, std::size_t> { garbage, sizeof (garbage) },
                                      std::pair<const void*, std::size_t> { garbage, 0 },
                                      std::pair<const void*, std::size_t> { nullptr, 0 } })
    {
        const auto image = loadPdfImage ("ImKavrel", data, size, { 1, 1, 1 });
        EXPECT_EQ (image.name, "ImKavrel");
        EXPECT_EQ (image.width, 0);
        EXPECT_EQ (image.height, 0);
        EXPECT_TRUE (image.rgb.empty());
    }
}

TEST (PdfImage, TheReportImagesHaveTheirSizesAndTransparentSurroundings)
{
    struct Resource
    {
        const char* data;
        int size;
        int width;
        int height;
        const char* lettering;
    };

    const Resource resources[] = {
        { BinaryData::orsolin_wordmark_white_png, BinaryData::orsolin_wordmark_white_pngSize, 2000, 338, "\xFF\xFF\xFF" },
        { BinaryData::orsolin_wordmark_black_png, BinaryData::orsolin_wordmark_black_pngSize, 2000, 338, "\x00\x00\x00" },
        { BinaryData::kavrel_badge_light_png, BinaryData::kavrel_badge_light_pngSize, 1110, 151, "\xEC\xF2\xF0" },
        { BinaryData::kavrel_badge_dark_png, BinaryData::kavrel_badge_dark_pngSize, 1076, 151, "\x1E\x24\x26" },
    };

    const PdfColour background { 0.09, 0.12, 0.135 };

    for (const auto& resource : resources)
    {
        // Each image is flattened over the same card colour.
        const auto image = loadPdfImage ("Im", resource.data, static_cast<std::size_t> (resource.size), background);
        ASSERT_EQ (image.width, resource.width);
        ASSERT_EQ (image.height, resource.height);
        // Three bytes per pixel with no row padding: 2000 × 338 × 3 bytes for the first.
        ASSERT_EQ (image.rgb.size(), static_cast<std::size_t> (resource.width * resource.height * 3));

        // The corner shows the background; somewhere the lettering shows at full strength.
        EXPECT_EQ (bytesOf (image.rgb.substr (0, 3)), (std::vector<int> { 23, 31, 34 }));
        // 0.09, 0.12 and 0.135 times 255 round to 23, 31 and 34, the corner checked above; the
        // lettering bytes must appear somewhere as an exact three-byte run.
        EXPECT_NE (image.rgb.find (std::string (resource.lettering, 3)), std::string::npos);
    }
}
} // namespace
} // namespace vellumar
