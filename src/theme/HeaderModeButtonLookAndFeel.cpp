/*
 * Paints the header buttons with their own fill, a faint inner highlight, an outline and, when the
 * button was reached with Tab, the focus ring. The caption font is capped in size. One shared
 * instance serves every header button.
 */
#include "theme/HeaderModeButtonLookAndFeel.h"

#include "theme/CardPainter.h"
#include "theme/KeyboardFocus.h"
#include "theme/Palette.h"

#include <algorithm>

namespace vellumar::theme
{
void HeaderModeButtonLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                                        juce::Button& button,
                                                        const juce::Colour& backgroundColour,
                                                        bool isMouseOverButton,
                                                        bool isButtonDown)
{
    const auto base = buttonStateColour (backgroundColour, isMouseOverButton, isButtonDown, 0.025f, 0.05f);
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const auto bounds = insetBounds (w, h);

    g.setColour (base);
    g.fillRoundedRectangle (bounds, 3.0f);

    // An alpha of 9 of 255 under the mouse and 5 otherwise, so the highlight only brightens
    // slightly on hover.
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) (isMouseOverButton ? 9 : 5)));
    // Inset 1.5 px and 3 px smaller on each axis, clamped at zero so a button under 3 px wide or
    // tall gives an empty rectangle rather than a negative size.
    g.drawRoundedRectangle (juce::Rectangle<float> (1.5f, 1.5f,
                                                    (float) std::max (0, w - 3),
                                                    (float) std::max (0, h - 3)),
                            2.5f, 0.55f);

    g.setColour (button.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (bounds, 3.0f, 0.85f);

    // Drawn last, over the outline, with the same 3 px radius as the fill.
    if (showsKeyboardFocus (button))
        drawKeyboardFocusRing (g, bounds, 3.0f, accent);
}

juce::Font HeaderModeButtonLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // 0.42 of the height, capped at 12.6: a 24 px button gets 10.08, and any button of 30 px or
    // more gets 12.6.
    return juce::Font (std::min ((float) buttonHeight * 0.42f, 12.6f), juce::Font::bold);
}

HeaderModeButtonLookAndFeel& getHeaderModeButtonLookAndFeel()
{
    // A function-local static: built on the first call and kept until static destruction, so it is
    // still alive after every window is gone.
    static HeaderModeButtonLookAndFeel lookAndFeel;
    return lookAndFeel;
}
} // namespace vellumar::theme
