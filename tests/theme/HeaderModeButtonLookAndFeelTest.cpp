/*
 * Tests the shared header mode button look-and-feel. One instance is returned by reference, its
 * caption font is bold and scales with button height up to a cap, and its background is a flat
 * fill brightened by state and outlined with the button's ComboBox outline colour. The background
 * is checked for each over/down combination through a parameterised test.
 */
#include "theme/HeaderModeButtonLookAndFeel.h"

#include <gtest/gtest.h>

namespace vellumar::theme
{
namespace
{
TEST (HeaderModeButtonLookAndFeel, CaptionIsSmallAndBold)
{
    auto& lf = getHeaderModeButtonLookAndFeel();
    // Both calls return the same address, so there is a single shared instance.
    EXPECT_EQ (&lf, &getHeaderModeButtonLookAndFeel());

    juce::TextButton button;
    // Heights of 30 and 24 give 0.42 of the height (12.6 and 10.08). At 40 the height is capped at
    // 12.6.
    EXPECT_FLOAT_EQ (lf.getTextButtonFont (button, 30).getHeight(), 12.6f);
    EXPECT_FLOAT_EQ (lf.getTextButtonFont (button, 24).getHeight(), 10.08f);
    EXPECT_FLOAT_EQ (lf.getTextButtonFont (button, 40).getHeight(), 12.6f);
    EXPECT_TRUE (lf.getTextButtonFont (button, 30).isBold());
}

struct StateCase
{
    // brighten is the brighter() amount the fill should show; 0 means the fill is unchanged.
    bool over;
    bool down;
    float brighten;
};

// Lets gtest name each parameter in test output as its state instead of raw bytes.
void PrintTo (const StateCase& c, std::ostream* os)
{
    *os << (c.over ? "over" : "not over") << ", " << (c.down ? "down" : "up");
}

class HeaderModeButtonColours : public ::testing::TestWithParam<StateCase>
{
};

TEST_P (HeaderModeButtonColours, FillsFlatWithTheBrightenedColourAndOutlinesWithTheBorderColour)
{
    const auto c = GetParam();
    const juce::Colour fill (0xff247355);
    const juce::Colour border (0xffff2020);

    juce::TextButton button;
    button.setSize (90, 30);
    // The outline is read from the button's ComboBox::outlineColourId, not from a TextButton
    // colour.
    button.setColour (juce::ComboBox::outlineColourId, border);

    juce::Image image (juce::Image::ARGB, 90, 30, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        getHeaderModeButtonLookAndFeel().drawButtonBackground (g, button, fill, c.over, c.down);
    }

    const auto expected = c.brighten > 0.0f ? fill.brighter (c.brighten) : fill;
    // Exact equality holds only because the fill is flat; a gradient would break this check.
    EXPECT_EQ (image.getPixelAt (45, 15), expected);

    // The 0.85 px border covers most of the outer pixel row.
    const auto edge = image.getPixelAt (45, 0);
    // The red border over black gives high red, and the low green shows that the fill's green
    // barely bleeds into row 0.
    EXPECT_GT (edge.getRed(), 190);
    EXPECT_LT (edge.getGreen(), 0x50);
}

// Pressed wins over hover: 0.05, not 0.05 plus 0.025.
INSTANTIATE_TEST_SUITE_P (States,
                          HeaderModeButtonColours,
                          ::testing::Values (StateCase { false, false, 0.0f },
                                             StateCase { true, false, 0.025f },
                                             StateCase { false, true, 0.05f },
                                             StateCase { true, true, 0.05f }));

TEST (HeaderModeButtonLookAndFeel, HoverMakesTheInnerHighlightStronger)
{
    juce::TextButton button;
    button.setSize (90, 30);
    button.setColour (juce::ComboBox::outlineColourId, juce::Colours::black);

    // Row 1 lies just inside the border. The fill, border and background are all black and both
    // calls are pressed, so any green there comes only from the highlight.
    auto highlightPixel = [&button] (bool over) {
        juce::Image image (juce::Image::ARGB, 90, 30, true);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        // Same fill for both, so only the highlight differs.
        getHeaderModeButtonLookAndFeel().drawButtonBackground (g, button, juce::Colours::black, over, true);
        return image.getPixelAt (45, 1);
    };

    EXPECT_GT (highlightPixel (true).getGreen(), highlightPixel (false).getGreen());
}
} // namespace
} // namespace vellumar::theme
