/*
 * Paints the Project screen's buttons and text editors as flat rounded cards through
 * theme::drawCard. It also provides drawProjectFieldCard, which the combo look-and-feel calls too,
 * so editors and combo boxes share one face. Each card's fill runs from a slightly brighter to a
 * darker shade of the component's colour. When keyboard focus is shown, a focus ring follows a
 * button's card and takes the place of an editor's outline.
 */
#include "ui/project/ProjectControlLookAndFeel.h"

#include "theme/CardPainter.h"
#include "theme/KeyboardFocus.h"
#include "theme/Palette.h"

#include <algorithm>

namespace vellumar
{
ProjectControlLookAndFeel::ProjectControlLookAndFeel() = default;
ProjectControlLookAndFeel::~ProjectControlLookAndFeel() = default;

void ProjectControlLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                                      juce::Button& button,
                                                      const juce::Colour& backgroundColour,
                                                      bool isHighlighted,
                                                      bool isDown)
{
    // The face colour is first adjusted for hover and press by buttonStateColour, with the two
    // amounts given here, and only then shaded lighter and darker for the card.
    const auto base = theme::buttonStateColour (backgroundColour, isHighlighted, isDown, 0.045f, 0.1f);

    theme::drawCard (g,
                     theme::insetBounds (button.getWidth(), button.getHeight()),
                     base.brighter (0.035f),
                     base.darker (0.11f),
                     button.findColour (juce::ComboBox::outlineColourId).withAlpha ((juce::uint8) 0xb8),
                     2.0f,
                     0.7f);

    // The screen's own accent, as its text fields outline the focus.
    if (theme::showsKeyboardFocus (button))
        theme::drawKeyboardFocusRing (g, theme::insetBounds (button.getWidth(), button.getHeight()), 2.0f, theme::blue);
}

juce::Font ProjectControlLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Text is 0.44 of the button height up to 13.4: a 24-pixel button gets 10.56, a 32-pixel one
    // gets 13.4 instead of 14.08.
    return juce::Font (std::min (0.44f * (float) buttonHeight, 13.4f), juce::Font::plain);
}

void ProjectControlLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    drawProjectFieldCard (g, width, height, editor.findColour (juce::TextEditor::backgroundColourId),
                          editor.findColour (juce::TextEditor::outlineColourId));
}

void ProjectControlLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // The focus ring is drawn instead of the outline, and the early return keeps the two from
    // stacking.
    if (theme::showsKeyboardFocus (editor))
    {
        theme::drawKeyboardFocusRing (g, theme::insetBounds (width, height), 2.0f, theme::blue);
        return;
    }

    // Passing true also counts focus held by a child component of the editor as the editor's own.
    const bool focused = editor.hasKeyboardFocus (true);

    if (focused)
        g.setColour (editor.findColour (juce::TextEditor::focusedOutlineColourId).withAlpha ((juce::uint8) 0xc7));
    else
        g.setColour (editor.findColour (juce::TextEditor::outlineColourId).withAlpha ((juce::uint8) 0x6b));

    // The focused outline is drawn thicker, 1.0 against 0.7, in the focused-outline colour.
    g.drawRoundedRectangle (theme::insetBounds (width, height), 2.0f, focused ? 1.0f : 0.7f);
}

void drawProjectFieldCard (juce::Graphics& g, int width, int height, juce::Colour background, juce::Colour outline)
{
    // The fill shades differ less than a button's: 0.018 brighter here against 0.035, and 0.09
    // darker against 0.11.
    theme::drawCard (g,
                     theme::insetBounds (width, height),
                     background.brighter (0.018f),
                     background.darker (0.09f),
                     outline.withAlpha ((juce::uint8) 0xad),
                     2.0f,
                     0.7f);
}

ProjectControlLookAndFeel& getProjectControlLookAndFeel()
{
    // A function-local static, built on the first call and returned as the same object on every
    // later call.
    static ProjectControlLookAndFeel instance;
    return instance;
}
} // namespace vellumar
