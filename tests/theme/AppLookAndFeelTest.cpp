/*
 * Tests the application look-and-feel and the card painter against fixed values: the colour table
 * it sets over the framework's, font heights derived from control sizes, a monospace font that
 * switches between a named family and a handed-over typeface, combo box text placement, and the
 * pixels of painted buttons and cards. Most checks render into an off-screen ARGB image and read
 * single pixels back, so each pixel coordinate depends on the sizes its test sets. channelDistance
 * is the tolerance measure for the gradient and glow checks.
 */
#include "theme/AppLookAndFeel.h"
#include "theme/CardPainter.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellumar::theme
{
namespace
{
// Sums the absolute red, green and blue differences and ignores alpha, so the result runs from 0
// to 765; for example (10, 20, 30) against (12, 18, 30) gives 4.
int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
         + std::abs (a.getBlue() - b.getBlue());
}

TEST (AppLookAndFeel, SetsTheColourTableOnTopOfTheFramework)
{
    AppLookAndFeel lf;

    // Expected ARGB value for each colour id. The list box background has alpha 0, so it is fully
    // transparent.
    const std::pair<int, juce::uint32> table[] = {
        { juce::ResizableWindow::backgroundColourId, 0xff0b0f11 },
        { juce::TextButton::buttonColourId, 0xff141b1d },
        { juce::TextButton::textColourOffId, 0xff7e8d86 },
        { juce::TextButton::textColourOnId, 0xffe5ebe6 },
        { juce::TextEditor::backgroundColourId, 0xff0f1516 },
        { juce::TextEditor::textColourId, 0xffe5ebe6 },
        { juce::TextEditor::outlineColourId, 0xff2a3533 },
        { juce::TextEditor::focusedOutlineColourId, 0xff3a8c6c },
        { juce::ComboBox::backgroundColourId, 0xff0f1516 },
        { juce::ComboBox::textColourId, 0xffe5ebe6 },
        { juce::ComboBox::outlineColourId, 0xff2a3533 },
        { juce::PopupMenu::backgroundColourId, 0xff141b1d },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xff1b5a43 },
        { juce::PopupMenu::highlightedTextColourId, 0xffe5ebe6 },
        { juce::Label::textColourId, 0xffe5ebe6 },
        { juce::ListBox::backgroundColourId, 0x00000000 },
    };

    for (const auto& [id, argb] : table)
        EXPECT_EQ (lf.findColour (id).getARGB(), argb) << "colour id 0x" << std::hex << id;
}

TEST (AppLookAndFeel, FontSizesFollowTheControlHeights)
{
    AppLookAndFeel lf;

    juce::TextButton button;
    // Two heights fix the mapping: 30 px gives 13.8 and 40 px gives 17.0, which is 0.32 px of font
    // for each px of height between them.
    EXPECT_FLOAT_EQ (lf.getTextButtonFont (button, 30).getHeight(), 13.8f);
    EXPECT_FLOAT_EQ (lf.getTextButtonFont (button, 40).getHeight(), 17.0f);
    EXPECT_FALSE (lf.getTextButtonFont (button, 30).isBold());

    juce::ComboBox box;
    // The combo box font takes its height from the box's own size, so the size must be set before
    // each query.
    box.setSize (120, 20);
    EXPECT_FLOAT_EQ (lf.getComboBoxFont (box).getHeight(), 9.6f);
    box.setSize (120, 50);
    EXPECT_FLOAT_EQ (lf.getComboBoxFont (box).getHeight(), 19.0f);

    // A label inside a combo box uses the monospace face with a 14 px floor.
    juce::ComboBox parent;
    // The monospace branch depends on the label being a child of a ComboBox. At 18 px high the 14
    // px floor sets the height.
    juce::Label boxLabel;
    parent.addChildComponent (boxLabel);
    boxLabel.setSize (80, 18);
    const auto boxLabelFont = lf.getLabelFont (boxLabel);
    EXPECT_FLOAT_EQ (boxLabelFont.getHeight(), 14.0f);
    EXPECT_EQ (boxLabelFont.getTypefaceName(), juce::String (monospaceFamilyName));

    // Every other label is drawn bold, at least 12.5 px high.
    juce::Label small;
    // A 10 px font is raised to the 12.5 floor, and a 20 px font is kept as it is; both come back
    // bold.
    small.setFont (juce::Font (10.0f));
    EXPECT_FLOAT_EQ (lf.getLabelFont (small).getHeight(), 12.5f);
    EXPECT_TRUE (lf.getLabelFont (small).isBold());
    juce::Label large;
    large.setFont (juce::Font (20.0f));
    EXPECT_FLOAT_EQ (lf.getLabelFont (large).getHeight(), 20.0f);
    EXPECT_TRUE (lf.getLabelFont (large).isBold());
}

TEST (AppLookAndFeel, MonospaceFontFallsBackToTheFamilyUntilATypefaceIsHandedOver)
{
    AppLookAndFeel lf;
    // With no typeface handed over, the font equals the plain family font at the asked height.
    EXPECT_TRUE (lf.getMonospaceFont (15.5f) == monospaceFont (15.5f, juce::Font::plain));
    EXPECT_FLOAT_EQ (lf.getPopupMenuFont().getHeight(), 15.5f);

    const auto bold = monospaceFont (12.0f, juce::Font::bold);
    EXPECT_EQ (bold.getTypefaceName(), juce::String ("JetBrains Mono"));
    EXPECT_TRUE (bold.isBold());

    // Any typeface pointer works here, because the test checks only that later fonts hold this
    // exact pointer, whatever face the system resolved.
    auto typeface = juce::Typeface::createSystemTypefaceFor (juce::Font ("JetBrains Mono", 12.0f, juce::Font::plain));
    lf.setMonospaceTypeface (typeface);
    const auto held = lf.getMonospaceFont (11.0f);
    EXPECT_EQ (held.getTypefacePtr(), typeface);
    EXPECT_FLOAT_EQ (held.getHeight(), 11.0f);
    EXPECT_EQ (held.getTypefaceStyle(), juce::String ("Regular"));

    // Handing over nullptr brings back the family-based font.
    lf.setMonospaceTypeface (nullptr);
    EXPECT_TRUE (lf.getMonospaceFont (15.5f) == monospaceFont (15.5f, juce::Font::plain));
}

TEST (AppLookAndFeel, ComboBoxTextIsCentredInsideTheArrow)
{
    AppLookAndFeel lf;
    juce::ComboBox box;
    box.setSize (150, 30);
    box.setColour (juce::ComboBox::textColourId, juce::Colours::orange);
    juce::Label label;

    lf.positionComboBoxText (box, label);

    // The box is 150 × 30. The label is inset 1 px at the top, left and bottom, and its 120 px
    // width leaves 150 − 1 − 120 = 29 px on the right for the arrow. Its 14.4 px font is 0.48 ×
    // 30, the same ratio as 9.6 for a 20 px box.
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 1, 120, 28));
    EXPECT_EQ (label.getJustificationType(), juce::Justification (juce::Justification::centred));
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colours::orange);
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 14.4f);
}

// Paints only the button background onto a 100 × 30 image first filled with windowBackground. The
// Graphics scope closes before the image is returned, and the look-and-feel is removed from the
// button before the button is destroyed.
juce::Image paintButton (AppLookAndFeel& lf, juce::Colour colour, bool over, bool down)
{
    juce::TextButton button;
    button.setSize (100, 30);
    button.setLookAndFeel (&lf);
    juce::Image image (juce::Image::ARGB, 100, 30, true);
    {
        juce::Graphics g (image);
        g.fillAll (windowBackground);
        lf.drawButtonBackground (g, button, colour, over, down);
    }
    button.setLookAndFeel (nullptr);
    return image;
}

TEST (AppLookAndFeel, OnlyAccentButtonsGetTheGlow)
{
    AppLookAndFeel lf;
    // A colour one step away from the accent in its raw ARGB value. Its body paints almost the
    // same, so a large difference at the ring column can only come from the glow.
    const auto nearAccent = juce::Colour (accentMid.getARGB() + 1);

    // The glow ring covers the second pixel column; without it the two buttons
    // differ there by no more than the one channel step of their colours.
    auto glowDifference = [&lf] (juce::Colour a, juce::Colour b, bool over) {
        return channelDistance (paintButton (lf, a, over, false).getPixelAt (1, 15),
                                paintButton (lf, b, over, false).getPixelAt (1, 15));
    };

    const auto plain = glowDifference (accentMid, nearAccent, false);
    const auto hovered = glowDifference (accentMid, nearAccent, true);
    // The accent colours, hovered or not, and accentDark all differ by more than 6 at the ring.
    // The panel colour pair differs by no more than 2, so neither of them glowed.
    EXPECT_GT (plain, 6);
    EXPECT_GT (hovered, 6);
    EXPECT_GT (glowDifference (accentDark, juce::Colour (accentDark.getARGB() + 1), false), 6);
    EXPECT_LE (glowDifference (panelBackground, juce::Colour (panelBackground.getARGB() + 1), false), 2);

    // Centre of the body: halfway down the card's gradient, from the colour
    // brightened by 0.08 to the colour darkened by 0.12; pressing brightens it.
    const auto centre = paintButton (lf, panelBackground, false, false).getPixelAt (50, 15);
    const auto halfway = panelBackground.brighter (0.08f).interpolatedWith (panelBackground.darker (0.12f), 0.517f);
    // A tolerance of 3 allows for rounding in the gradient.
    EXPECT_LE (channelDistance (centre, halfway), 3);
    const auto pressed = paintButton (lf, panelBackground, false, true).getPixelAt (50, 15);
    // A pressed button is first brightened by 0.12, and then the same gradient is applied to that
    // brighter colour.
    const auto pressedBase = panelBackground.brighter (0.12f);
    EXPECT_LE (channelDistance (pressed, pressedBase.brighter (0.08f).interpolatedWith (pressedBase.darker (0.12f), 0.517f)), 3);
}

TEST (DrawCard, PaintsShadowGradientBodyAndBorder)
{
    juce::Image image (juce::Image::ARGB, 100, 100, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff808080));
        // The card spans x 10–90 and y 10–70 on a 0x808080 grey. Red is expected near its top,
        // blue near its bottom and green on its border.
        drawCard (g, { 10.0f, 10.0f, 80.0f, 60.0f }, juce::Colour (0xffff0000), juce::Colour (0xff0000ff),
                  juce::Colour (0xff00ff00), 4.0f, 2.0f);
    }

    const auto top = image.getPixelAt (50, 14);
    const auto bottom = image.getPixelAt (50, 66);
    EXPECT_GT (top.getRed(), 200);
    EXPECT_LT (top.getBlue(), 60);
    EXPECT_GT (bottom.getBlue(), 200);
    EXPECT_LT (bottom.getRed(), 60);

    // Border along the left edge, shadow showing below the card.
    EXPECT_GT (image.getPixelAt (10, 40).getGreen(), 200);
    // This pixel is 2 px below the card's bottom edge at y 70. A red value under the grey's 0x80
    // shows the shadow there.
    const auto belowCard = image.getPixelAt (50, 72);
    EXPECT_LT (belowCard.getRed(), 0x70);
    // At 20 px below the card the grey is untouched, so the shadow does not reach that far.
    EXPECT_EQ (image.getPixelAt (50, 90), juce::Colour (0xff808080));
}
} // namespace
} // namespace vellumar::theme
