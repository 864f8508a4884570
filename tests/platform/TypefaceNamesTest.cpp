#include "platform/TypefaceNames.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (TypefaceNames, FamilyAndStyleComeOutTheSameFromEitherNaming)
{
    const struct
    {
        const char* name;
        const char* style;
        TypefaceName expected;
    } cases[] = {
        // As the framework names faces on Linux: family and style apart.
        { "Inter", "Regular", { "Inter", "Regular" } },
        { "JetBrains Mono", "Bold", { "JetBrains Mono", "Bold" } },
        // As it names them on Windows: the full name, no style.
        { "Inter Regular", "", { "Inter", "Regular" } },
        { "JetBrains Mono Bold", "", { "JetBrains Mono", "Bold" } },
        { "Inter Bold Italic", "", { "Inter", "Bold Italic" } },
        { "Inter Italic", "", { "Inter", "Italic" } },
        // No style word: the family in its regular style.
        { "JetBrains Mono", "", { "JetBrains Mono", "Regular" } },
        { "Bold", "", { "Bold", "Regular" } },
        { "Inter Semibold", "", { "Inter Semibold", "Regular" } },
        // A given style is never second-guessed.
        { "Inter Bold", "Regular", { "Inter Bold", "Regular" } },
    };

    for (const auto& c : cases)
    {
        const auto split = splitTypefaceName (c.name, c.style);
        EXPECT_EQ (split.family, c.expected.family) << c.name << " / " << c.style;
        EXPECT_EQ (split.style, c.expected.style) << c.name << " / " << c.style;
    }
}
} // namespace
} // namespace vellumar
