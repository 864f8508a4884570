/*
 * Builds the About box: a fixed list of centred text rows, two embedded images and three buttons,
 * all drawn at absolute positions on a 500 by 680 canvas, plus the free helpers that describe the
 * system and open the box. The constructor decodes the images and wires the buttons. Website and
 * Support go through the injected launcher, and Close ends the enclosing dialog's modal state.
 * showAboutDialog hands a fresh component to launchDialogAsync, which reads the size set in the
 * constructor.
 */
#include "app/AboutComponent.h"

#include "app/DialogLaunch.h"
#include "theme/Palette.h"

#include <BinaryData.h>

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
const char* const websiteAddress = "www.orsolin.com";
const char* const websiteUrl = "https://www.orsolin.com";
const char* const supportAddress = "support@orsolin.com";
const char* const buildNumber = "20260709";
// Also used as the dialog window's background in showAboutDialog, so the window and its content
// match.
const juce::Colour dialogBackground { 0xff0b0f11 };

juce::String rightsHolderLine()
{
    // The literal holds UTF-8 bytes, so it is read as UTF-8 rather than in the default char
    // encoding.
    return juce::String::fromUTF8 ("\xc2\xa9 2026 Orsolin. All trademarks belong to their owners.");
}

juce::String applicationVersion()
{
    // Empty when no application object exists, as when the component is built outside a running
    // app; the version row then shows nothing.
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        return app->getApplicationVersion();

    return {};
}

juce::Image loadImage (const char* data, int size)
{
    // Gives an invalid image when the data cannot be decoded, and drawCentredImage then draws
    // nothing.
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

// An image scaled to the given width, centred horizontally, without stretching.
void drawCentredImage (juce::Graphics& g, const juce::Image& image, int componentWidth, int top, int width)
{
    // Skipping invalid images also keeps a zero width out of the height division below.
    if (! image.isValid())
        return;

    // Halves round to even, as the framework's rounding does.
    const auto height = juce::roundToInt ((double) width * image.getHeight() / image.getWidth());
    // The left edge is half the spare width: a 172 px image in a 500 px component starts at x =
    // 164.
    const juce::Rectangle<float> box ((float) (componentWidth - width) / 2.0f, (float) top, (float) width, (float) height);

    // Only the images are slightly translucent; opacity goes back to full so later drawing is
    // unaffected.
    g.setOpacity (0.96f);
    g.drawImage (image, box, juce::RectanglePlacement::centred);
    g.setOpacity (1.0f);
}
} // namespace

juce::String describeOperatingSystem (juce::SystemStats::OperatingSystemType osType)
{
    switch (osType)
    {
        case juce::SystemStats::Windows11: return "Windows 11";
        case juce::SystemStats::Windows10: return "Windows 10";
        case juce::SystemStats::Windows8_1: return "Windows 8.1";
        case juce::SystemStats::Windows8_0: return "Windows 8.0";
        case juce::SystemStats::Windows7: return "Windows 7";
        case juce::SystemStats::WinVista: return "Windows Vista";
        case juce::SystemStats::WinXP: return "Windows XP";
        case juce::SystemStats::Win2000: return "Windows 2000";
        // Every type not named above, including every non-Windows system, gives this same text.
        default: return "Unknown OS";
    }
}

juce::String describeSystem (const juce::String& frameworkVersion, juce::SystemStats::OperatingSystemType osType)
{
    // Joins the framework version, the system name and a fixed third part, with two spaces on each
    // side of each bar.
    return frameworkVersion + "  |  " + describeOperatingSystem (osType) + "  |  " + "Intel 64-bit";
}

void styleAboutButton (juce::TextButton& button)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff192123));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff1b5a43));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffe5ebe6));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff0b0f11));
}

// An empty launcher is replaced by one that opens the address in the default browser, so launchUrl
// can always be called.
AboutComponent::AboutComponent (UrlLauncher launcher)
    : launchUrl (launcher ? std::move (launcher)
                          : UrlLauncher ([] (const juce::URL& url) { return url.launchInDefaultBrowser(); }))
{
    wordmarkImage = loadImage (BinaryData::orsolin_wordmark_white_png, BinaryData::orsolin_wordmark_white_pngSize);
    creditBadgeImage = loadImage (BinaryData::kavrel_badge_light_png, BinaryData::kavrel_badge_light_pngSize);

    for (auto* button : { &closeButton, &websiteButton, &supportButton })
        styleAboutButton (*button);

    closeButton.onClick = [this] {
        // Works only when the component is hosted in a DialogWindow; as a bare component, Close
        // does nothing.
        if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
            dialog->exitModalState (0);
    };
    websiteButton.onClick = [this] { launchUrl (juce::URL (websiteUrl)); };
    // The mailto: prefix makes the launcher open the mail program with the support address.
    supportButton.onClick = [this] { launchUrl (juce::URL (juce::String ("mailto:") + supportAddress)); };

    for (auto* button : { &closeButton, &websiteButton, &supportButton })
        addAndMakeVisible (*button);

    // launchDialogAsync reads this size before launching in order to restore it, so it must be set
    // here and not in resized.
    setSize (500, 680);
}

std::vector<AboutComponent::TextRow> AboutComponent::getTextRows() const
{
    using namespace theme;

    // Each row's first value is its top y in pixels; the gap from 184 to 359 is where paint puts
    // the dividers and the two images.
    return {
        { 48, "Vellumar 2", 25.0f, textPrimary, true },
        { 82, "Professional workflow software for film, television and game composers.", 13.0f, textSecondary, false },
        { 126, "Version", 10.5f, textSecondary, true },
        { 142, applicationVersion(), 13.2f, textPrimary, false },
        { 168, "Build", 10.5f, textSecondary, true },
        { 184, juce::String ("Build ") + buildNumber, 13.2f, textPrimary, false },
        { 359, "Professional DSP.", 15.5f, textPrimary, true },
        { 381, "Simplified Workflow.", 15.5f, textPrimary, true },
        { 439, "Website", 10.5f, textSecondary, true },
        { 455, websiteAddress, 12.7f, accentDark, false },
        { 480, "Support", 10.5f, textSecondary, true },
        { 496, supportAddress, 12.7f, accentDark, false },
        { 553, rightsHolderLine(), 11.5f, textSecondary, false },
        { 571, "All rights reserved.", 11.5f, textSecondary, false },
        { 595, describeSystem (juce::SystemStats::getJUCEVersion(), juce::SystemStats::getOperatingSystemType()),
          9.6f, textSecondary, false },
    };
}

void AboutComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // The button strip is the bottom 56 px, or the whole height when that is smaller, with 30 px
    // buttons centred in it; at 680 high, y = 637.
    const auto b = std::min (h, 56);
    const auto y = h - b + (b - 30) / 2;
    int index = 0;

    for (auto* button : { &closeButton, &websiteButton, &supportButton })
        button->setBounds ((w - 330) / 2 + 116 * index++, y, 96, 30);
}

void AboutComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (dialogBackground);

    g.setColour (theme::outline.withAlpha ((juce::uint8) 0x73));
    // The frame is inset 34 px left and right and 26 px top and bottom, with sizes clamped at 0
    // for tiny windows.
    g.drawRoundedRectangle (juce::Rectangle<float> (34.0f, 26.0f, (float) std::max (0, w - 68), (float) std::max (0, h - 52)),
                            10.0f, 1.0f);

    auto drawDivider = [&g, w] (int y) {
        // A divider runs from 96 px in to 96 px before the right edge and is skipped when that
        // leaves no length, that is at widths up to 192.
        if (w - 96 <= 96)
            return;

        g.setColour (theme::outline.withAlpha ((juce::uint8) 0x7a));
        g.fillRect (96, y, w - 192, 1);
    };

    for (const auto& row : getTextRows())
    {
        g.setColour (row.colour);
        g.setFont (juce::Font (row.height, row.bold ? juce::Font::bold : juce::Font::plain));
        // Every row gets a 22 px high box, 38 px in from each side; the final false turns off the
        // ellipsis for text that is too wide.
        g.drawText (row.text, juce::Rectangle<int> (38, row.top, w - 76, 22), juce::Justification::centred, false);
    }

    // Dividers and images come after the text, so they lie on top where they overlap.
    drawDivider (216);
    drawCentredImage (g, wordmarkImage, w, 240, 172);
    drawCentredImage (g, creditBadgeImage, w, 292, 142);
    drawDivider (334);
    drawDivider (413);
    drawDivider (527);
}

void showAboutDialog (juce::Component* centreAround, juce::Component* returnFocusTo)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Vellumar 2";
    options.dialogBackgroundColour = dialogBackground;
    // The dialog owns this new component and deletes it when it closes.
    options.content.setOwned (new AboutComponent());
    options.componentToCentreAround = centreAround;
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;
    options.useBottomRightCornerResizer = false;
    launchDialogAsync (options, returnFocusTo);
}
} // namespace vellumar
