#include "platform/TypefaceNames.h"
#include "theme/EmbeddedFonts.h"
#include "theme/MonospaceFont.h"

#include <gtest/gtest.h>

#include <map>

namespace vellumar::theme
{
namespace
{
// Pixels that carry ink when the text is drawn white on black.
int inkOf (const juce::Font& font, const juce::String& text)
{
    juce::Image image (juce::Image::ARGB, 200, 40, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        g.drawText (text, image.getBounds(), juce::Justification::centred, false);
    }

    int ink = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ink += image.getPixelAt (x, y).getRed();
    return ink;
}

// The family and style of a face, as Linux and Windows name it alike.
TypefaceName nameOf (const juce::Typeface& typeface)
{
    return splitTypefaceName (typeface.getName(), typeface.getStyle());
}

TEST (EmbeddedFonts, EveryFontResolvesToTheEmbeddedFacesWithRealBold)
{
    EmbeddedFonts fonts;
    ASSERT_NE (fonts.getSansTypeface(), nullptr);
    ASSERT_NE (fonts.getMonospaceTypeface(), nullptr);
    EXPECT_EQ (nameOf (*fonts.getSansTypeface()).family, juce::String ("Inter"));
    EXPECT_EQ (nameOf (*fonts.getMonospaceTypeface()).family, juce::String ("JetBrains Mono"));

    struct Case
    {
        juce::Font font;
        const char* family;
        const char* style;
    };

    // Each family and style starts with a font of the framework's default
    // name, which always reaches the embedded faces.
    const Case cases[] = {
        { juce::Font (14.0f), "Inter", "Regular" },
        { juce::Font ("Inter", 13.0f, juce::Font::plain), "Inter", "Regular" },
        { juce::Font (17.0f, juce::Font::bold), "Inter", "Bold" },
        { juce::Font ("Inter", 12.0f, juce::Font::bold), "Inter", "Bold" },
        { juce::Font (juce::Font::getDefaultMonospacedFontName(), 12.0f, juce::Font::plain), "JetBrains Mono", "Regular" },
        { monospaceFont (14.0f, juce::Font::plain), "JetBrains Mono", "Regular" },
        { juce::Font (juce::Font::getDefaultMonospacedFontName(), 12.0f, juce::Font::bold), "JetBrains Mono", "Bold" },
        { monospaceFont (14.0f, juce::Font::bold), "JetBrains Mono", "Bold" },
        // Fonts made from the held faces carry the faces' own names (on
        // Windows the full name, "Inter Regular"), and still turn bold.
        { juce::Font (fonts.getSansTypeface()).withHeight (15.0f), "Inter", "Regular" },
        { juce::Font (fonts.getMonospaceTypeface()).boldened(), "JetBrains Mono", "Bold" },
        { juce::Font (fonts.getSansTypeface()->getName(), 12.0f, juce::Font::bold), "Inter", "Bold" },
    };

    // A missed lookup gives a system face of the asked-for name and style, so
    // the names alone prove nothing: every font of one family and style must
    // resolve to the very same face, and the regular ones to the faces held.
    std::map<juce::String, juce::Typeface::Ptr> faceOf {
        { "Inter Regular", fonts.getSansTypeface() },
        { "JetBrains Mono Regular", fonts.getMonospaceTypeface() },
    };

    for (const auto& c : cases)
    {
        const auto typeface = c.font.getTypefacePtr();
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (nameOf (*typeface).family, juce::String (c.family)) << c.font.toString();
        EXPECT_EQ (nameOf (*typeface).style, juce::String (c.style)) << c.font.toString();

        const auto key = juce::String (c.family) + " " + c.style;
        if (faceOf.count (key) == 0)
            faceOf[key] = typeface;
        EXPECT_EQ (typeface, faceOf[key]) << c.font.toString();
    }
    EXPECT_NE (faceOf["Inter Bold"], faceOf["Inter Regular"]);
    EXPECT_NE (faceOf["JetBrains Mono Bold"], faceOf["JetBrains Mono Regular"]);

    // The faces draw, and bold visibly carries more ink than regular.
    const auto regularInk = inkOf (juce::Font (17.0f), "SAVED");
    const auto boldInk = inkOf (juce::Font (17.0f, juce::Font::bold), "SAVED");
    EXPECT_GT (regularInk, 255 * 60);
    EXPECT_GT (boldInk, regularInk + regularInk / 5);
}

TEST (EmbeddedFonts, DialogsKeepTheFrameworksLookAndTheDefaultIsRestored)
{
    auto* before = &juce::LookAndFeel::getDefaultLookAndFeel();
    juce::LookAndFeel* installed = nullptr;
    {
        EmbeddedFonts fonts;
        installed = &juce::LookAndFeel::getDefaultLookAndFeel();
        EXPECT_NE (dynamic_cast<juce::LookAndFeel_V4*> (installed), nullptr);

        // Only the typefaces change: colours stay the framework's.
        juce::LookAndFeel_V4 framework;
        for (int id : std::initializer_list<int> { juce::ResizableWindow::backgroundColourId, juce::TextButton::buttonColourId,
                        juce::Label::textColourId, juce::ToggleButton::tickColourId })
            EXPECT_EQ (installed->findColour (id), framework.findColour (id));

        juce::Label label ({}, "Drag to DAW");
        EXPECT_EQ (&label.getLookAndFeel(), installed);
        EXPECT_FALSE (installed->getLabelFont (label).isBold());
    }

    EXPECT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), installed);
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), before);
}
} // namespace
} // namespace vellumar::theme
