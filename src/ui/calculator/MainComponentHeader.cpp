// The window's header: the logo with the title painted under it, the screen
// and Guide buttons marked for what is shown, and the target duration.
#include "ui/calculator/MainComponent.h"

#include "theme/HeaderModeButtonLookAndFeel.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "theme/TextWidth.h"
#include "ui/calculator/CalculatorStyle.h"

#include <BinaryData.h>

#include <cmath>

namespace vellumar
{
namespace
{
// Header button states: the current screen and an open guide are marked.
const juce::Colour markedFill { 0xd1247355 };
// The marked and plain fills and outlines are applied together as pairs by markHeaderButton, so a
// button always shows one complete set and never a mix of the two.
const juce::Colour markedOutline { 0x8f3a8c6c };
const juce::Colour plainFill { 0xd1141a1c };
const juce::Colour plainOutline { 0x8f2a3533 };
const juce::Colour plainText { 0xe6b3bfb7 };

// Sets all four colours on every call, so the same button can move between marked and plain in
// either direction. The "on" text colour is primary in both states, which means only the "off"
// text colour shows whether the button is marked.
void markHeaderButton (juce::TextButton& button, bool marked)
{
    button.setColour (juce::TextButton::buttonColourId, marked ? markedFill : plainFill);
    button.setColour (juce::ComboBox::outlineColourId, marked ? markedOutline : plainOutline);
    button.setColour (juce::TextButton::textColourOffId, marked ? theme::textPrimary : plainText);
    button.setColour (juce::TextButton::textColourOnId, theme::textPrimary);
}

// Centred in its place and never enlarged.
constexpr auto logoPlacement = juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize;
} // namespace

// The product name followed by one extra character built from its code point; tempoHelpText uses
// this so the help text spells the name the same way.
juce::String productTitle()
{
    return juce::String ("Vellumar") + juce::String::charToString ((juce::juce_wchar) 0x00b2);
}

// When no typeface was loaded, this falls back to the default bold font at the same height, so the
// header still draws. Otherwise it requests the font by the typeface's name.
juce::Font makeBoldFont (const juce::Typeface::Ptr& typeface, float height)
{
    if (typeface == nullptr)
        return juce::Font (height, juce::Font::bold);

    return juce::Font (typeface->getName(), height, juce::Font::bold);
}

// Both forms are loaded on every call. drawHeaderLogo uses the image only if the vector data fails
// to parse. The image's pixel size is also passed to computeMainLayout in resized, so it must be
// loaded before the first layout. The component is added hidden because the background paints the
// logo at its bounds.
void MainComponent::buildHeaderLogo()
{
    // The vector form draws sharp at any scale; the image is its fallback.
    headerLogoDrawable = juce::Drawable::createFromImageData (BinaryData::vellumar_wordmark_white_svg,
                                                              (size_t) BinaryData::vellumar_wordmark_white_svgSize);
    headerLogoImage = juce::ImageFileFormat::loadFrom (BinaryData::vellumar_wordmark_white_png,
                                                       (size_t) BinaryData::vellumar_wordmark_white_pngSize);
    headerLogo.setImage (headerLogoImage, logoPlacement);
    addChildComponent (headerLogo);
}

// Each hidden label still keeps its text, font and bounds. drawHeaderTitle reads the title label's
// font and bounds, and layoutTitleFont reads its text.
void MainComponent::buildHeaderTexts()
{
    // The title is painted at this label's bounds; the label itself never shows.
    titleLabel.setText ("VELLUMAR", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, theme::textPrimary);
    titleLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (titleLabel);
    titleLabel.setVisible (false);

    titleSuperscriptLabel.setText ("2", juce::dontSendNotification);
    titleSuperscriptLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (titleSuperscriptLabel);
    titleSuperscriptLabel.setVisible (false);

    subtitleLabel.setText ("FILM SCORING TIMECODE & TEMPO CALCULATOR", juce::dontSendNotification);
    subtitleLabel.setColour (juce::Label::textColourId, theme::textPrimary);
    subtitleLabel.setFont (juce::Font (14.0f, juce::Font::bold));
    subtitleLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (subtitleLabel);
    subtitleLabel.setVisible (false);

    sectionCaptionStyle (targetDurationCaption, "TARGET DURATION");
    targetDurationCaption.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (targetDurationCaption);

    targetDurationLabel.setColour (juce::Label::textColourId, theme::textPrimary);
    targetDurationLabel.setFont (theme::monospaceFont (26.0f, juce::Font::bold));
    targetDurationLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (targetDurationLabel);
}

// Sets only the fill, outline and shared look-and-feel. updateHeader later replaces these colours
// through markHeaderButton.
void MainComponent::styleHeaderButton (juce::TextButton& button, juce::Colour fill, juce::Colour border)
{
    button.setColour (juce::TextButton::buttonColourId, fill);
    button.setColour (juce::ComboBox::outlineColourId, border);
    button.setLookAndFeel (&theme::getHeaderModeButtonLookAndFeel());
    addAndMakeVisible (button);
}

// Every header state is worked out again from appMode and the overlay's visibility, so this must
// run after either one changes. Both toggleGuide and the end of a closing slide call it.
void MainComponent::updateHeader()
{
    markHeaderButton (calculatorModeButton, appMode == AppMode::calculator);
    markHeaderButton (projectModeButton, appMode == AppMode::project);

    const bool guideShown = guideOverlay.isVisible();
    markHeaderButton (guideButton, guideShown);

    const juce::String guideText (guideShown ? "Guide: ON" : "Guide");
    // The text is changed only when it differs, which avoids a repaint on every refresh.
    if (guideButton.getButtonText() != guideText)
    {
        guideButton.setButtonText (guideText);
        guideButton.repaint();
    }

    // The target duration belongs to the Calculator: dimmed on the Project screen.
    const bool onProject = appMode == AppMode::project;
    targetDurationCaption.setColour (juce::Label::textColourId, onProject ? juce::Colour (0x947e8d86) : theme::textPrimary);
    targetDurationLabel.setAlpha (onProject ? 0.48f : 1.0f);

    // The guide caption and tab buttons get their text here but are hidden on every call.
    guideModeTabButton.setButtonText (appMode == AppMode::project ? "Project" : "Calculator");
    guideCaption.setVisible (false);
    guideModeTabButton.setVisible (false);
    guideWorkflowsTabButton.setVisible (false);
}

// Sets the font only when it differs. Returns the rounded-up pixel width of the title, which
// resized passes to computeMainLayout before any bounds exist.
int MainComponent::layoutTitleFont()
{
    auto font = makeBoldFont (sansTypeface, 22.5f);
    font.setExtraKerningFactor (0.022f);

    if (titleLabel.getFont() != font)
        titleLabel.setFont (font);

    return (int) std::ceil (theme::measureTextWidth (font, titleLabel.getText()));
}

void MainComponent::drawHeaderLogo (juce::Graphics& g) const
{
    const auto area = headerLogo.getBounds();
    if (area.isEmpty())
        return;

    if (headerLogoDrawable != nullptr)
        headerLogoDrawable->drawWithin (g, area.toFloat(), logoPlacement, 1.0f);
    else if (headerLogoImage.isValid())
        g.drawImage (headerLogoImage, area.toFloat(), logoPlacement);
}

// The title and its superscript, with a 2 px gap between them, are centred under the logo. For
// example, with a logo at x 100 and width 200, a text width of 150 and a superscript width of 10:
// x = 100 + 100 − 162/2 = 119.
void MainComponent::drawHeaderTitle (juce::Graphics& g) const
{
    const auto title = titleLabel.getBounds();
    if (title.isEmpty())
        return;

    const auto font = titleLabel.getFont();
    const auto fontHeight = font.getHeight();
    // The superscript is 0.62 of the title height, so 22.5 gives 13.95.
    auto superscriptFont = makeBoldFont (sansTypeface, fontHeight * 0.62f);
    superscriptFont.setExtraKerningFactor (0.012f);

    const auto textWidth = (int) std::ceil (theme::measureTextWidth (font, "VELLUMAR"));
    const auto superscriptWidth = (int) std::ceil (theme::measureTextWidth (superscriptFont, "2"));
    const auto logo = headerLogo.getBounds();
    const auto x = logo.getX() + logo.getWidth() / 2 - (textWidth + superscriptWidth + 2) / 2;

    g.setColour (juce::Colour (0xfff0f5f1));
    g.setFont (font);
    g.drawText ("VELLUMAR", x, title.getY(), textWidth, title.getHeight(), juce::Justification::centredLeft, false);

    // The superscript's colour follows the screen. This is why resized clears the cached
    // background when appMode changes.
    g.setColour (appMode == AppMode::project ? juce::Colour (0xc768b7f0) : juce::Colour (0xc73a8c6c));
    g.setFont (superscriptFont);
    // The superscript is drawn 5 px above the title's top, in a box 70% of the font height tall
    // and 4 px wider than the measured glyph.
    g.drawText ("2", x + textWidth + 2, title.getY() - 5, superscriptWidth + 4,
                (int) std::ceil (fontHeight * 0.7f), juce::Justification::centredLeft, false);
}
} // namespace vellumar
