/*
 * Checks the shared look-and-feels and styling helpers for the project screen's controls: fonts
 * that follow the control height, the colours that styleButton, styleTextEditor and styleComboBox
 * set, caption and value label fonts, and what the styled controls actually paint. Painting tests
 * render into images over black and compare sampled pixels with theme colours within a tolerance
 * measured by distance. Look-and-feels come from getter functions and are compared by address, so
 * every call must return one shared instance, with two separate combo instances, one for each
 * monospace choice.
 */
#include "theme/EmbeddedFonts.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/project/ProjectComboLookAndFeel.h"
#include "ui/project/ProjectControlLookAndFeel.h"
#include "ui/project/ProjectControlStyle.h"
#include "ui/project/ProjectInfoBadgeButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellumar
{
namespace
{
// Sum of the absolute red, green and blue differences; alpha is ignored, so 0 means the same
// colour and the most is 765.
int distance (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
         + std::abs (a.getBlue() - b.getBlue());
}

// Fills black first so translucent fills blend towards black, and paints the component with its
// children; sizes are raised to at least 1 so an unsized component still gives an image.
juce::Image paintOnBlack (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, std::max (1, c.getWidth()), std::max (1, c.getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colours::black);
    c.paintEntireComponent (g, true);
    return image;
}

TEST (ProjectControlStyle, FontsFollowTheControlHeightUpToACap)
{
    struct Case
    {
        int height;
        float combo, button;
    };
    // Fonts follow the height up to a cap: the combo at 0.48 of it (20 gives 9.6, 26 gives 12.48)
    // and buttons at 0.44 (20 gives 8.8); at 40 they stop at 13.2 and 13.4, well below 19.2 and
    // 17.6.
    const Case cases[] = { { 20, 9.6f, 8.8f }, { 26, 12.48f, 11.44f }, { 40, 13.2f, 13.4f } };

    // One box is resized for each case, since getComboBoxFont is given the box.
    juce::ComboBox box;
    juce::TextButton button;
    for (const auto& c : cases)
    {
        box.setSize (100, c.height);
        for (const bool monospace : { false, true })
        {
            // Both combo look-and-feels give the same height and differ only in family.
            const auto font = getProjectComboLookAndFeel (monospace).getComboBoxFont (box);
            EXPECT_FLOAT_EQ (font.getHeight(), c.combo) << c.height;
            EXPECT_EQ (font.getTypefaceName(), monospace ? juce::String (theme::monospaceFamilyName)
                                                         : juce::Font::getDefaultSansSerifFontName());
            EXPECT_FALSE (font.isBold());
        }
        EXPECT_FLOAT_EQ (getProjectControlLookAndFeel().getTextButtonFont (button, c.height).getHeight(), c.button);
    }

    // The popup menu font is fixed at 13, whatever the control.
    EXPECT_FLOAT_EQ (getProjectComboLookAndFeel (false).getPopupMenuFont().getHeight(), 13.0f);
    EXPECT_EQ (getProjectComboLookAndFeel (true).getPopupMenuFont().getTypefaceName(), theme::monospaceFamilyName);
    EXPECT_NE (&getProjectComboLookAndFeel (true), &getProjectComboLookAndFeel (false));
}

TEST (ProjectControlStyle, OnlyAccentMidGivesTheAccentStyle)
{
    struct Case
    {
        juce::Colour given;
        bool accent;
    };
    // Only accentMid itself gives the accent style: a copy whose alpha is 0xfe gets the normal
    // one, so the match is exact equality on the full ARGB value.
    const Case cases[] = { { theme::accentMid, true },
                           { theme::panelBackground, false },
                           { theme::accent, false },
                           { theme::blueDeep, false },
                           { theme::accentMid.withAlpha ((juce::uint8) 0xfe), false } };

    for (const auto& c : cases)
    {
        juce::TextButton button;
        styleButton (button, c.given);
        // Every styled button also switches to the shared control look-and-feel.
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (c.accent ? 0xff2d8fd3 : 0xff0d1d2a));
        EXPECT_EQ (button.findColour (juce::ComboBox::outlineColourId), juce::Colour (c.accent ? 0xc768b7f0 : 0x9e20313d));
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colour (c.accent ? 0xffe5ebe6 : 0xffb7c2bb));
        EXPECT_EQ (&button.getLookAndFeel(), &getProjectControlLookAndFeel());
    }

    // Restyling switches both ways.
    juce::TextButton button;
    // Styling the same button again replaces the earlier colours; with accentMid the fill is
    // blueDeep, and otherwise navy rather than the colour passed in.
    styleButton (button, theme::panelBackground);
    styleButton (button, theme::accentMid);
    EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), theme::blueDeep);
    styleButton (button, theme::panelBackground);
    EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), theme::navy);
}

TEST (ProjectControlStyle, EditorsShowFiguresInMonospace)
{
    struct Case
    {
        bool readOnly, monospace;
        const char* family;
        float height;
    };
    // A read-only editor always uses the monospace family, whatever the flag; an editable one only
    // when asked. Sans text is 12.8 high, monospace 12.7.
    const Case cases[] = { { false, false, nullptr, 12.8f },
                           { false, true, theme::monospaceFamilyName, 12.7f },
                           { true, false, theme::monospaceFamilyName, 12.7f },
                           { true, true, theme::monospaceFamilyName, 12.7f } };

    for (const auto& c : cases)
    {
        juce::TextEditor editor;
        editor.setText ("12-03-2025");
        styleTextEditor (editor, c.readOnly, c.monospace);

        // A null family in the table stands for the platform's default sans-serif name.
        const auto family = c.family != nullptr ? juce::String (c.family) : juce::Font::getDefaultSansSerifFontName();
        EXPECT_EQ (editor.getFont().getTypefaceName(), family);
        EXPECT_FLOAT_EQ (editor.getFont().getHeight(), c.height);
        EXPECT_FALSE (editor.getFont().isBold());
        EXPECT_EQ (editor.isReadOnly(), c.readOnly);
        // Every style gives the same border: 1 px top and bottom, 6 px left and right.
        EXPECT_EQ (editor.getBorder(), juce::BorderSize<int> (1, 6, 1, 6));
        EXPECT_EQ (&editor.getLookAndFeel(), &getProjectControlLookAndFeel());
    }

    juce::TextEditor editor;
    styleTextEditor (editor, false, false);
    EXPECT_EQ (editor.findColour (juce::TextEditor::backgroundColourId), juce::Colour (0xe00d1d2a));
    EXPECT_EQ (editor.findColour (juce::TextEditor::outlineColourId), juce::Colour (0x9e20313d));
    EXPECT_EQ (editor.findColour (juce::TextEditor::focusedOutlineColourId), juce::Colour (0xe668b7f0));
    EXPECT_EQ (editor.findColour (juce::TextEditor::highlightColourId), juce::Colour (0x612d8fd3));
}

TEST (ProjectControlStyle, ComboBoxesCaptionsAndValues)
{
    juce::ComboBox box;
    box.addItem ("Week", 2);
    box.setSelectedId (2);
    // Restyling moves the box between the two combo look-and-feels.
    styleComboBox (box, true);
    EXPECT_EQ (&box.getLookAndFeel(), &getProjectComboLookAndFeel (true));
    styleComboBox (box, false);
    EXPECT_EQ (&box.getLookAndFeel(), &getProjectComboLookAndFeel (false));
    EXPECT_EQ (box.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0xe00d1d2a));
    EXPECT_EQ (box.getJustificationType(), juce::Justification (juce::Justification::centredLeft));

    // The text label sits left, 7 px in, clear of the chevron.
    box.setSize (120, 26);
    // The label is expected as the box's first child; the ASSERT stops the test before a null is
    // used.
    const auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    ASSERT_NE (label, nullptr);
    // In a 120 by 26 box the label starts 7 px in and 1 px down, is 92 wide and 24 high, leaving
    // 21 px on the right for the chevron; its 12.48 height is 0.48 of 26, as in getComboBoxFont.
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (7, 1, 92, 24));
    EXPECT_FLOAT_EQ (label->getFont().getHeight(), 12.48f);
    EXPECT_EQ (label->findColour (juce::Label::textColourId), theme::textPrimary);

    juce::Label section, field, value;
    // Section captions are bold at 9.6, field captions regular at 10.2, and value labels bold
    // monospace at 12.
    styleSectionCaption (section, "PROJECT INFO");
    styleFieldCaption (field, "CUE NAME");
    styleValueLabel (value);
    EXPECT_EQ (section.getText(), "PROJECT INFO");
    EXPECT_EQ (section.findColour (juce::Label::textColourId), juce::Colour (0xcc68b7f0));
    EXPECT_FLOAT_EQ (section.getFont().getHeight(), 9.6f);
    EXPECT_TRUE (section.getFont().isBold());
    EXPECT_EQ (field.getText(), "CUE NAME");
    EXPECT_EQ (field.findColour (juce::Label::textColourId), juce::Colour (0xdbb3bfb7));
    EXPECT_FLOAT_EQ (field.getFont().getHeight(), 10.2f);
    EXPECT_FALSE (field.getFont().isBold());
    EXPECT_EQ (value.getFont().getTypefaceName(), theme::monospaceFamilyName);
    EXPECT_FLOAT_EQ (value.getFont().getHeight(), 12.0f);
    EXPECT_TRUE (value.getFont().isBold());
}

TEST (ProjectControlStyle, CardsFillWithTheControlColours)
{
    // Kept alive through the painting below.
    theme::EmbeddedFonts fonts;

    juce::TextButton accent ("Save"), normal ("Open");
    styleButton (accent, theme::accentMid);
    styleButton (normal, theme::panelBackground);
    accent.setSize (108, 24);
    normal.setSize (108, 24);

    // Left of the caption, halfway down: the face between its top and bottom shades.
    const auto accentFace = paintOnBlack (accent).getPixelAt (5, 12);
    const auto normalFace = paintOnBlack (normal).getPixelAt (5, 12);
    // The tolerances of 30 and 20 leave room for the gradient between the face's two shades.
    EXPECT_LT (distance (accentFace, theme::blueDeep), 30) << accentFace.toDisplayString (true);
    EXPECT_LT (distance (normalFace, theme::navy), 20) << normalFace.toDisplayString (true);

    // A pressed button is brighter.
    juce::Image pressed (juce::Image::ARGB, 108, 24, true);
    {
        juce::Graphics g (pressed);
        g.fillAll (juce::Colours::black);
        // Draws only the background with the pressed flag set, so the brightness compare isolates
        // the pressed state.
        getProjectControlLookAndFeel().drawButtonBackground (g, accent, theme::blueDeep, false, true);
    }
    EXPECT_GT (pressed.getPixelAt (5, 12).getBrightness(), accentFace.getBrightness());

    // An editor: navy inside, its outline lighter than the inside.
    juce::TextEditor editor;
    styleTextEditor (editor, false, false);
    editor.setSize (120, 25);
    // Row 0 is the outline and row 12 the inside; the outline must beat the inside by more than 10
    // in green plus blue.
    const auto image = paintOnBlack (editor);
    const auto inside = image.getPixelAt (60, 12);
    const auto edge = image.getPixelAt (60, 0);
    EXPECT_LT (distance (inside, theme::navy), 20) << inside.toDisplayString (true);
    EXPECT_GT (edge.getGreen() + edge.getBlue(), inside.getGreen() + inside.getBlue() + 10) << edge.toDisplayString (true);
}

TEST (ProjectControlStyle, AOnePixelControlDrawsAnEmptyCard)
{
    juce::TextButton button ("Save");
    juce::TextEditor editor;
    juce::ComboBox box;
    styleButton (button, theme::accentMid);
    styleTextEditor (editor, false, false);
    styleComboBox (box, false);

    // Each control is squeezed to 1 by 1 and painted onto a transparent image.
    for (juce::Component* c : std::initializer_list<juce::Component*> { &button, &editor, &box })
    {
        c->setSize (1, 1);
        juce::Image image (juce::Image::ARGB, 1, 1, true);
        {
            juce::Graphics g (image);
            c->paintEntireComponent (g, true);
        }
        // A card of 0 x 0 leaves no more than a trace of its border.
        EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 0x80);
    }
}

TEST (ProjectInfoBadgeButton, LooksAndBehavesAsAnInformationMark)
{
    ProjectInfoBadgeButton badge;
    // Name and caption are pinned to exact values; the badge neither toggles nor takes focus.
    EXPECT_EQ (badge.getName(), "i");
    EXPECT_EQ (badge.getButtonText(), juce::String::charToString ((juce::juce_wchar) 0x2139));
    EXPECT_FALSE (badge.getClickingTogglesState());
    EXPECT_FALSE (badge.getWantsKeyboardFocus());
    EXPECT_EQ (badge.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    // markColour keeps one RGB and changes only its alpha: true as the first argument makes it
    // opaque, while true as the second gives 0xe0 whatever the first is.
    EXPECT_EQ (ProjectInfoBadgeButton::markColour (false, false), juce::Colour (0xeb7fc1f2));
    EXPECT_EQ (ProjectInfoBadgeButton::markColour (true, false), juce::Colour (0xff7fc1f2));
    EXPECT_EQ (ProjectInfoBadgeButton::markColour (false, true), juce::Colour (0xe07fc1f2));
    EXPECT_EQ (ProjectInfoBadgeButton::markColour (true, true), juce::Colour (0xe07fc1f2));

    // No background: only the mark, and nothing at the corners.
    badge.setSize (16, 16);
    juce::Image image (juce::Image::ARGB, 16, 16, true);
    {
        juce::Graphics g (image);
        badge.paintButton (g, false, false);
    }
    // Keeps the most opaque pixel and its colour, to check the mark's strength and hue.
    int maxAlpha = 0;
    juce::Colour brightest;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (image.getPixelAt (x, y).getAlpha() > maxAlpha)
            {
                maxAlpha = image.getPixelAt (x, y).getAlpha();
                brightest = image.getPixelAt (x, y);
            }
    // Transparent corners show no background was filled.
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (15, 15).getAlpha(), 0);
    EXPECT_GT (maxAlpha, 0x80);
    // The mark never exceeds 0xeb, the alpha of markColour with both arguments false.
    EXPECT_LE (maxAlpha, 0xeb);
    EXPECT_LT (distance (brightest.withAlpha (1.0f), juce::Colour (0xff7fc1f2)), 12) << brightest.toDisplayString (true);
}
} // namespace
} // namespace vellumar
