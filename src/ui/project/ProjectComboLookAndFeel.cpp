/*
 * Draws the Project screen's combo boxes: the shared field card with a three-point chevron at the
 * right, and the text in a label placed to its left. One flag chosen at construction switches both
 * the box text and the popup menu between monospace and sans-serif fonts.
 * getProjectComboLookAndFeel hands out one static instance for each value of the flag.
 */
#include "ui/project/ProjectComboLookAndFeel.h"

#include "theme/CardPainter.h"
#include "theme/KeyboardFocus.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/project/ProjectControlLookAndFeel.h"

#include <algorithm>

namespace vellumar
{
ProjectComboLookAndFeel::ProjectComboLookAndFeel (bool useMonospaceFontToUse) : useMonospaceFont (useMonospaceFontToUse)
{
}

ProjectComboLookAndFeel::~ProjectComboLookAndFeel() = default;

void ProjectComboLookAndFeel::drawComboBox (juce::Graphics& g,
                                            int width,
                                            int height,
                                            bool,
                                            int,
                                            int,
                                            int,
                                            int,
                                            juce::ComboBox& box)
{
    drawProjectFieldCard (g, width, height, box.findColour (juce::ComboBox::backgroundColourId),
                          box.findColour (juce::ComboBox::outlineColourId));

    // When nothing of the box is to be repainted, the chevron and focus ring are skipped.
    if (g.getClipBounds().isEmpty())
        return;

    // The height is halved in integers before conversion, so an odd height such as 25 gives 12 and
    // the chevron's y coordinates stay whole numbers.
    const auto midY = (float) (height / 2);
    juce::Path chevron;
    // The chevron spans 18 to 11 pixels in from the right edge, inside the 21 pixels
    // positionComboBoxText leaves free to the right of the label.
    chevron.startNewSubPath ((float) width - 18.0f, midY - 2.0f);
    chevron.lineTo ((float) width - 14.5f, midY + 3.0f);
    chevron.lineTo ((float) width - 11.0f, midY - 2.0f);

    g.setColour (theme::textSecondary.brighter (0.12f));
    g.strokePath (chevron, juce::PathStrokeType (1.35f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    if (theme::showsKeyboardFocus (box))
        theme::drawKeyboardFocusRing (g, theme::insetBounds (width, height), 2.0f, theme::blue);
}

juce::Font ProjectComboLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // Scales with the box but stops at 13.2: a 22-pixel box gets 10.56, a 30-pixel box gets 13.2
    // instead of 14.4.
    const auto height = std::min ((float) box.getHeight() * 0.48f, 13.2f);
    return useMonospaceFont ? theme::monospaceFont (height) : juce::Font (height, juce::Font::plain);
}

void ProjectComboLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label starts 7 pixels in, stops 21 short of the right edge where the chevron is drawn,
    // and leaves a pixel above and below.
    label.setBounds (7, 1, box.getWidth() - 28, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centredLeft);
    label.setColour (juce::Label::textColourId, box.findColour (juce::ComboBox::textColourId));
}

juce::Font ProjectComboLookAndFeel::getPopupMenuFont()
{
    return useMonospaceFont ? theme::monospaceFont (13.0f) : juce::Font (13.0f, juce::Font::plain);
}

ProjectComboLookAndFeel& getProjectComboLookAndFeel (bool monospace)
{
    // Function-local statics are built on the first call and live until the program exits, so
    // components can keep the pointer passed to setLookAndFeel.
    static ProjectComboLookAndFeel monospaceLookAndFeel (true);
    static ProjectComboLookAndFeel sansLookAndFeel (false);
    return monospace ? monospaceLookAndFeel : sansLookAndFeel;
}
} // namespace vellumar
