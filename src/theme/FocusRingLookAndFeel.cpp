/*
 * Draws the framework's own button, combo box and text editor looks, then adds the program's focus
 * ring on top when the control was reached from the keyboard. Each override calls the
 * LookAndFeel_V4 version first and then ringIfReachedByTab, so the ring is painted last and is
 * never covered by the base drawing.
 */
#include "theme/FocusRingLookAndFeel.h"

#include "theme/CardPainter.h"
#include "theme/KeyboardFocus.h"
#include "theme/Palette.h"

namespace vellumar::theme
{
namespace
{
// The framework's buttons and boxes are rounded by about this much.
constexpr float cornerRadius = 4.5f;

// Draws the ring in the accent colour only while showsKeyboardFocus holds, that is, while the
// control is the one noted on a Tab move and it or a child still has the focus. A control focused
// by a click draws exactly as the base look.
void ringIfReachedByTab (juce::Graphics& g, const juce::Component& control, int width, int height)
{
    if (showsKeyboardFocus (control))
        drawKeyboardFocusRing (g, insetBounds (width, height), cornerRadius, accent);
}
} // namespace

void FocusRingLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                                 juce::Button& button,
                                                 const juce::Colour& backgroundColour,
                                                 bool isMouseOverButton,
                                                 bool isButtonDown)
{
    // Base first: the ring must lie over the fill and the border.
    juce::LookAndFeel_V4::drawButtonBackground (g, button, backgroundColour, isMouseOverButton, isButtonDown);
    ringIfReachedByTab (g, button, button.getWidth(), button.getHeight());
}

void FocusRingLookAndFeel::drawComboBox (juce::Graphics& g,
                                         int width,
                                         int height,
                                         bool isButtonDown,
                                         int buttonX,
                                         int buttonY,
                                         int buttonW,
                                         int buttonH,
                                         juce::ComboBox& box)
{
    juce::LookAndFeel_V4::drawComboBox (g, width, height, isButtonDown, buttonX, buttonY, buttonW, buttonH, box);
    // The ring uses the width and height handed to drawComboBox, the same area the base look just
    // filled.
    ringIfReachedByTab (g, box, width, height);
}

void FocusRingLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    juce::LookAndFeel_V4::drawTextEditorOutline (g, width, height, editor);
    ringIfReachedByTab (g, editor, width, height);
}
} // namespace vellumar::theme
