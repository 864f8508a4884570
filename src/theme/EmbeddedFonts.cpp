#include "theme/EmbeddedFonts.h"

#include "theme/MonospaceFont.h"

#include <BinaryData.h>

namespace vellumar::theme
{
namespace
{
juce::Typeface::Ptr makeTypeface (const char* data, int size)
{
    if (data == nullptr || size <= 0)
        return nullptr;

    auto typeface = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);

    // A face that FreeType could not read comes back without a name.
    if (typeface == nullptr || typeface->getName().isEmpty())
        return nullptr;

    return typeface;
}
} // namespace

class EmbeddedFonts::TypefaceLookAndFeel : public juce::LookAndFeel_V4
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
    : sansRegular (makeTypeface (BinaryData::InterRegular_otf, BinaryData::InterRegular_otfSize)),
      sansBold (makeTypeface (BinaryData::InterBold_otf, BinaryData::InterBold_otfSize)),
      monoRegular (makeTypeface (BinaryData::JetBrainsMonoRegular_ttf, BinaryData::JetBrainsMonoRegular_ttfSize)),
      monoBold (makeTypeface (BinaryData::JetBrainsMonoBold_ttf, BinaryData::JetBrainsMonoBold_ttfSize)),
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
    const bool bold = font.isBold();

    auto pick = [bold] (const juce::Typeface::Ptr& regular, const juce::Typeface::Ptr& boldFace) {
        return bold && boldFace != nullptr ? boldFace : regular;
    };

    if (name == juce::Font::getDefaultSansSerifFontName() || (sansRegular != nullptr && name == sansRegular->getName()))
        return pick (sansRegular, sansBold);

    if (name == juce::Font::getDefaultMonospacedFontName() || name == monospaceFamilyName)
        return pick (monoRegular, monoBold);

    return nullptr;
}
} // namespace vellumar::theme
