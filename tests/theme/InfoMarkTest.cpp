/*
 * Tests the info mark: its alpha for each hover and pressed state, its font height taken from the
 * smaller side of its bounds between a floor of 9 and a cap of 13, and its drawing. paintMark
 * paints onto a transparent image and measures the extent of the inked pixels and its most opaque
 * pixel.
 */
#include "theme/InfoMark.h"

#include <gtest/gtest.h>

namespace vellumar::theme
{
namespace
{
TEST (InfoMark, AlphaByState)
{
    EXPECT_FLOAT_EQ (infoMarkAlpha (false, false), 0.92f);
    EXPECT_FLOAT_EQ (infoMarkAlpha (true, false), 1.0f);
    EXPECT_FLOAT_EQ (infoMarkAlpha (false, true), 0.88f);
    EXPECT_FLOAT_EQ (infoMarkAlpha (true, true), 0.88f) << "pressed wins over hover";
}

TEST (InfoMark, FontHeightFromTheSmallerSide)
{
    struct Case
    {
        int width, height;
        float fontHeight;
    };
    // Sizes 10 and 0 fall to the 9 px floor and 40 is capped at 13. The 40 × 16 and 16 × 40 cases
    // match 16 × 16, so only the smaller side counts.
    const Case cases[] = {
        { 16, 16, 9.52f }, { 18, 18, 10.88f }, { 10, 10, 9.0f }, { 0, 0, 9.0f },
        { 40, 40, 13.0f }, { 40, 16, 9.52f },  { 16, 40, 9.52f },
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (infoMarkFontHeight (c.width, c.height), c.fontHeight) << c.width << " x " << c.height;
}

// The mark on a transparent image: where its pixels are and how opaque.
struct Coverage
{
    juce::Rectangle<int> extent;
    int maxAlpha = 0;
    juce::Colour mostOpaque;
};

// Pixels with alpha 0 are ignored. The first inked pixel starts the extent and later ones widen
// it. When several pixels share the highest alpha, the first one in row order is kept.
Coverage paintMark (int size, juce::Rectangle<int> bounds, juce::Colour colour, float alpha)
{
    juce::Image image (juce::Image::ARGB, size, size, true);
    {
        juce::Graphics g (image);
        drawInfoMark (g, bounds, colour, alpha);
    }

    Coverage c;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            if (pixel.getAlpha() == 0)
                continue;
            c.extent = c.extent.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : c.extent.getUnion ({ x, y, 1, 1 });
            if (pixel.getAlpha() > c.maxAlpha)
            {
                c.maxAlpha = pixel.getAlpha();
                c.mostOpaque = pixel;
            }
        }
    return c;
}

TEST (InfoMark, DrawnCentredInTheColourAtTheGivenAlpha)
{
    const juce::Colour colour (0xff7fc1f2);
    // Bounds of 40 × 40 at (10, 20) centre the mark on (30, 40), and the 40 px side reaches the 13
    // px cap.
    const auto mark = paintMark (60, { 10, 20, 40, 40 }, colour, 0.92f);

    // A 13 px font at this size: a mark about 10 px high and a few px wide,
    // centred on (30, 40).
    ASSERT_FALSE (mark.extent.isEmpty());
    EXPECT_NEAR (mark.extent.getCentreX(), 30, 1);
    EXPECT_NEAR (mark.extent.getCentreY(), 40, 1);
    EXPECT_GE (mark.extent.getHeight(), 9);
    EXPECT_LE (mark.extent.getHeight(), 12);
    EXPECT_LT (mark.extent.getWidth(), mark.extent.getHeight());

    // The stem covers whole pixels: there the colour shows at 0.92 (0xeb).
    EXPECT_NEAR (mark.maxAlpha, 0xeb, 1);
    EXPECT_NEAR (mark.mostOpaque.getRed(), colour.getRed(), 2);
    EXPECT_NEAR (mark.mostOpaque.getBlue(), colour.getBlue(), 2);

    // Empty bounds draw nothing at all.
    EXPECT_TRUE (paintMark (20, {}, colour, 1.0f).extent.isEmpty());
}
} // namespace
} // namespace vellumar::theme
