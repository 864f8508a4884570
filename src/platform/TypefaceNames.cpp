#include "platform/TypefaceNames.h"

namespace vellumar
{
TypefaceName splitTypefaceName (const juce::String& name, const juce::String& style)
{
    if (style.isNotEmpty())
        return { name, style };

    // Longest first, so that "Bold Italic" is not taken for "Italic".
    static const char* const styleWords[] = { "Bold Italic", "Regular", "Bold", "Italic" };

    for (const auto* word : styleWords)
    {
        const auto suffix = " " + juce::String (word);
        if (name.endsWith (suffix) && name.length() > suffix.length())
            return { name.dropLastCharacters (suffix.length()), word };
    }

    return { name, "Regular" };
}
} // namespace vellumar
