/*
 * Checks the Calculator's info button: the colour markColour gives for three combinations of its
 * two flags, and that a 16 by 16 snapshot of a styled button holds only a centred mark in the
 * resting colour, with both corners left transparent.
 */
#include "ui/calculator/CalculatorInfoButton.h"

#include "theme/EmbeddedFonts.h"
#include "ui/calculator/CalculatorStyle.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (CalculatorInfoButton, MarkColoursByState)
{
    // The RGB stays the same in all three cases and only the alpha moves: 0xeb with both flags
    // false, 0xff with the first flag alone and 0xe0 with the second alone.
    EXPECT_EQ (CalculatorInfoButton::markColour (false, false), juce::Colour (0xeb7fb4a0));
    EXPECT_EQ (CalculatorInfoButton::markColour (true, false), juce::Colour (0xff7fb4a0));
    EXPECT_EQ (CalculatorInfoButton::markColour (false, true), juce::Colour (0xe07fb4a0));
}

TEST (CalculatorInfoButton, PaintsOnlyItsMarkCentredInTheLightAccent)
{
    // The fonts object lives for the whole test, so the embedded faces exist while the snapshot is
    // painted.
    theme::EmbeddedFonts fonts;
    CalculatorInfoButton button;
    styleInfoButton (button, "Help");
    button.setBounds (0, 0, 16, 16);

    // The sign has no glyph in the embedded faces; the button still shows it.
    EXPECT_EQ (button.getButtonText(), juce::String::charToString ((juce::juce_wchar) 0x2139));

    // The scan keeps the bounding box of every pixel that is not fully transparent, plus the
    // colour of the most opaque pixel.
    const auto image = button.createComponentSnapshot (button.getLocalBounds());
    juce::Rectangle<int> extent;
    int strongest = 0;
    juce::Colour strongestColour;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            if (pixel.getAlpha() == 0)
                continue;
            extent = extent.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : extent.getUnion ({ x, y, 1, 1 });
            if (pixel.getAlpha() > strongest)
            {
                strongest = pixel.getAlpha();
                strongestColour = pixel;
            }
        }

    // A mark some 7 px high, narrower than high, in the middle; no fill or
    // outline reaches the corners.
    ASSERT_FALSE (extent.isEmpty()) << "the mark is visible";
    EXPECT_GE (extent.getHeight(), 6);
    EXPECT_LT (extent.getWidth(), extent.getHeight());
    EXPECT_NEAR (extent.getCentreX(), 8, 1);
    EXPECT_NEAR (extent.getCentreY(), 8, 1);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (15, 15).getAlpha(), 0);

    // The most opaque pixel should carry the resting colour from markColour (false, false): alpha
    // near 0xeb and RGB near 7f, b4, a0, within a small antialiasing margin.
    EXPECT_NEAR (strongest, 0xeb, 2);
    EXPECT_NEAR (strongestColour.getRed(), 0x7f, 3);
    EXPECT_NEAR (strongestColour.getGreen(), 0xb4, 3);
    EXPECT_NEAR (strongestColour.getBlue(), 0xa0, 3);
}
} // namespace
} // namespace vellumar
