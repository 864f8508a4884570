#include "theme/EmbeddedFonts.h"

#include "platform/TypefaceNames.h"
#include "theme/FocusRingLookAndFeel.h"

#include <BinaryData.h>

namespace vellumar::theme
{
juce::Typeface::Ptr makeEmbeddedTypeface (const char* data, int size)
{
    if (data == nullptr || size <= 0)
        return nullptr;

    auto typeface = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);

    // A face that FreeType could not read comes back without a name.
    if (typeface == nullptr || typeface->getName().isEmpty())
        return nullptr;

    return typeface;
}

class EmbeddedFonts::TypefaceLookAndFeel : public FocusRingLookAndFeel
{
public:
    explicit TypefaceLookAndFeel (const EmbeddedFonts& ownerToUse) : owner (ownerToUse) {}

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override
    {
        if (auto typeface = owner.findTypefaceFor (font))
            return typeface;

        return juce::LookAndFeel_V4::getTypefaceForFont (font);
    }

private:
    const EmbeddedFonts& owner;
};

EmbeddedFonts::EmbeddedFonts()
    : sansRegular (makeEmbeddedTypeface (BinaryData::InterRegular_otf, BinaryData::InterRegular_otfSize)),
      sansBold (makeEmbeddedTypeface (BinaryData::InterBold_otf, BinaryData::InterBold_otfSize)),
      monoRegular (makeEmbeddedTypeface (BinaryData::JetBrainsMonoRegular_ttf, BinaryData::JetBrainsMonoRegular_ttfSize)),
      monoBold (makeEmbeddedTypeface (BinaryData::JetBrainsMonoBold_ttf, BinaryData::JetBrainsMonoBold_ttfSize)),
      lookAndFeel (std::make_unique<TypefaceLookAndFeel> (*this))
{
    juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get());
    // Fonts resolved before now still hold the framework's faces.
    juce::Typeface::clearTypefaceCache();
}

EmbeddedFonts::~EmbeddedFonts()
{
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == lookAndFeel.get())
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);

    juce::Typeface::clearTypefaceCache();
    lookAndFeel.reset();
}

juce::Typeface::Ptr EmbeddedFonts::findTypefaceFor (const juce::Font& font) const
{
    const auto name = font.getTypefaceName();

    // A font names its face by the framework's default name, by family
    // ("Inter") or, when it was made from one of the faces, by that face's own
    // name, which on Windows is the full name ("Inter Regular", "Inter Bold").
    auto pick = [&] (const juce::Typeface::Ptr& regular, const juce::Typeface::Ptr& boldFace,
                     const juce::String& defaultName) -> juce::Typeface::Ptr {
        if (regular == nullptr)
            return nullptr;

        const auto family = splitTypefaceName (regular->getName(), regular->getStyle()).family;
        const bool namesBoldFace = boldFace != nullptr && name == boldFace->getName() && name != regular->getName();

        if (name != defaultName && name != family && name != regular->getName() && ! namesBoldFace)
            return nullptr;

        return (font.isBold() || namesBoldFace) && boldFace != nullptr ? boldFace : regular;
    };

    if (auto face = pick (sansRegular, sansBold, juce::Font::getDefaultSansSerifFontName()))
        return face;

    return pick (monoRegular, monoBold, juce::Font::getDefaultMonospacedFontName());
}
} // namespace vellumar::theme
