/*
 * A framework look that paints buttons, text fields and combo boxes as drawCard cards and lays the
 * accent ring over any control that showsKeyboardFocus picks out. The constructor stores the
 * palette under the framework's colour ids; the draw methods read those ids back with findColour,
 * so a colour set on one control changes only that control. Fonts for popup menus, combo-box text
 * and combo-box labels come from getMonospaceFont, which uses a typeface given through
 * setMonospaceTypeface or falls back to monospaceFont.
 */
#include "theme/AppLookAndFeel.h"

#include "theme/CardPainter.h"
#include "theme/KeyboardFocus.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"

#include <algorithm>

namespace vellumar::theme
{
AppLookAndFeel::AppLookAndFeel()
{
    setColour (juce::ResizableWindow::backgroundColourId, windowBackground);
    setColour (juce::TextButton::buttonColourId, panelBackground);
    setColour (juce::TextButton::textColourOffId, textMuted);
    setColour (juce::TextButton::textColourOnId, textPrimary);
    setColour (juce::TextEditor::backgroundColourId, fieldBackground);
    setColour (juce::TextEditor::textColourId, textPrimary);
    setColour (juce::TextEditor::outlineColourId, outline);
    setColour (juce::TextEditor::focusedOutlineColourId, accent);
    setColour (juce::ComboBox::backgroundColourId, fieldBackground);
    setColour (juce::ComboBox::textColourId, textPrimary);
    setColour (juce::ComboBox::outlineColourId, outline);
    setColour (juce::PopupMenu::backgroundColourId, panelBackground);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, accentDark);
    setColour (juce::PopupMenu::highlightedTextColourId, textPrimary);
    setColour (juce::Label::textColourId, textPrimary);
    // Fully transparent, so list boxes show whatever lies behind them.
    setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00000000));
}

AppLookAndFeel::~AppLookAndFeel()
{
    // Releases this object's reference to the typeface before the base class is torn down.
    monospaceTypeface = nullptr;
}

void AppLookAndFeel::setMonospaceTypeface (juce::Typeface::Ptr typeface)
{
    monospaceTypeface = std::move (typeface);
}

juce::Font AppLookAndFeel::getMonospaceFont (float height) const
{
    if (monospaceTypeface == nullptr)
        return monospaceFont (height, juce::Font::plain);

    // Built from the given typeface at the requested height and the "Regular" style.
    juce::Font font (monospaceTypeface);
    font.setHeight (height);
    font.setTypefaceStyle ("Regular");
    return font;
}

void AppLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                           juce::Button& button,
                                           const juce::Colour& backgroundColour,
                                           bool isMouseOverButton,
                                           bool isButtonDown)
{
    // Pressed wins over hover: brightened by 0.12 when down and by 0.06 when only under the mouse.
    const auto base = buttonStateColour (backgroundColour, isMouseOverButton, isButtonDown, 0.06f, 0.12f);
    const auto w = button.getWidth();
    const auto h = button.getHeight();

    // The border is the ComboBox outline id looked up on the button, so buttons take the outline
    // set in the constructor unless a control overrides it.
    drawCard (g,
              insetBounds (w, h),
              base.brighter (0.08f),
              base.darker (0.12f),
              button.findColour (juce::ComboBox::outlineColourId),
              4.5f,
              1.0f);

    // Accent buttons get a soft glow so the primary action stands out.
    if (backgroundColour == accentDark || backgroundColour == accentMid)
    {
        // Alpha 71 of 255 under the mouse and 46 otherwise.
        g.setColour (accent.withAlpha ((juce::uint8) (isMouseOverButton ? 71 : 46)));
        // Inset 1.5 px inside the card and clamped at zero so that a tiny button gets no negative
        // size.
        g.drawRoundedRectangle (juce::Rectangle<float> (1.5f, 1.5f,
                                                        (float) std::max (0, w - 3),
                                                        (float) std::max (0, h - 3)),
                                4.0f, 1.3f);
    }

    // Drawn last so that the ring lies over the card and the glow.
    if (showsKeyboardFocus (button))
        drawKeyboardFocusRing (g, insetBounds (w, h), 4.5f, accent);
}

juce::Font AppLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // For example, a 30 px button gets 13.8 px, and anything taller than about 37 px gets the 17
    // px cap.
    return juce::Font (std::min ((float) buttonHeight * 0.46f, 17.0f), juce::Font::plain);
}

void AppLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    const auto bg = editor.findColour (juce::TextEditor::backgroundColourId);

    // The border is drawn at alpha 217 of 255.
    drawCard (g,
              insetBounds (width, height),
              bg.brighter (0.03f),
              bg.darker (0.1f),
              editor.findColour (juce::TextEditor::outlineColourId).withAlpha ((juce::uint8) 217),
              4.5f,
              1.0f);
}

void AppLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // A ring reached by Tab replaces the outline; the return keeps both from being drawn.
    if (showsKeyboardFocus (editor))
    {
        drawKeyboardFocusRing (g, insetBounds (width, height), 4.5f, accent);
        return;
    }

    // Passing true also counts focus held by a child of the editor.
    const bool focused = editor.hasKeyboardFocus (true);

    if (focused)
        g.setColour (editor.findColour (juce::TextEditor::focusedOutlineColourId).withAlpha ((juce::uint8) 217));
    else
        g.setColour (editor.findColour (juce::TextEditor::outlineColourId).withAlpha ((juce::uint8) 140));

    // A focused field gets a 1.4 px line, others 1.0 px.
    g.drawRoundedRectangle (insetBounds (width, height), 4.5f, focused ? 1.4f : 1.0f);
}

juce::Font AppLookAndFeel::getPopupMenuFont()
{
    return getMonospaceFont (15.5f);
}

void AppLookAndFeel::drawComboBox (juce::Graphics& g,
                                   int width,
                                   int height,
                                   bool,
                                   int,
                                   int,
                                   int,
                                   int,
                                   juce::ComboBox& box)
{
    const auto bg = box.findColour (juce::ComboBox::backgroundColourId);

    drawCard (g,
              insetBounds (width, height),
              bg.brighter (0.04f),
              bg.darker (0.08f),
              box.findColour (juce::ComboBox::outlineColourId).withAlpha ((juce::uint8) 217),
              4.5f,
              1.0f);

    // Integer halving: a height of 25 puts the arrow's middle at 12.
    const auto midY = (float) (height / 2);
    juce::Path arrow;
    // An 8 px wide, 5 px tall chevron pointing down, placed in the 30 px that positionComboBoxText
    // leaves free on the right.
    arrow.startNewSubPath ((float) width - 20.0f, midY - 2.0f);
    arrow.lineTo ((float) width - 16.0f, midY + 3.0f);
    arrow.lineTo ((float) width - 12.0f, midY - 2.0f);

    // The arrow keeps one colour whatever the box's own colours are.
    g.setColour (textMuted.brighter (0.2f));
    g.strokePath (arrow, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    if (showsKeyboardFocus (box))
        drawKeyboardFocusRing (g, insetBounds (width, height), 4.5f, accent);
}

juce::Font AppLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // 0.48 of the box height, capped at 19 px.
    return getMonospaceFont (std::min ((float) box.getHeight() * 0.48f, 19.0f));
}

void AppLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Inset 1 px from the box's edges and 30 px narrower, leaving room for the arrow.
    label.setBounds (1, 1, box.getWidth() - 30, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, box.findColour (juce::ComboBox::textColourId));
}

juce::Font AppLookAndFeel::getLabelFont (juce::Label& label)
{
    // A label inside a combo box gets the monospace face at 0.48 of its height, never below 14 px.
    // Every other label is bold and at least 12.5 px.
    if (dynamic_cast<juce::ComboBox*> (label.getParentComponent()) != nullptr)
        return getMonospaceFont (std::max ((float) label.getHeight() * 0.48f, 14.0f));

    return juce::Font (std::max (label.getFont().getHeight(), 12.5f), juce::Font::bold);
}

void AppLookAndFeel::drawLinearSlider (juce::Graphics& g,
                                       int x,
                                       int y,
                                       int width,
                                       int height,
                                       float sliderPos,
                                       float minSliderPos,
                                       float maxSliderPos,
                                       juce::Slider::SliderStyle style,
                                       juce::Slider& slider)
{
    // The framework draws the slider itself; only the focus ring around its whole area is added
    // here.
    juce::LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);

    if (showsKeyboardFocus (slider))
        drawKeyboardFocusRing (g, juce::Rectangle<int> (x, y, width, height).toFloat().reduced (0.5f), 4.5f, accent);
}
} // namespace vellumar::theme
