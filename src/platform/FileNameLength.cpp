#include "platform/FileNameLength.h"

#include "platform/SafeFileWriter.h"

#include <vector>

namespace vellumar
{
namespace
{
int characterLength (juce::juce_wchar c, FileNameUnit unit) noexcept
{
    const auto code = static_cast<std::uint32_t> (c);

    if (unit == FileNameUnit::utf16Unit)
        return code >= 0x10000 ? 2 : 1;

    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Characters that belong to the one before them: combining marks (of Latin,
// Greek, Cyrillic, Hebrew and Arabic text and the general blocks), variation
// selectors, skin-tone modifiers and the zero-width joiner.
bool extendsPrevious (juce::juce_wchar c) noexcept
{
    struct Range
    {
        std::uint32_t first, last;
    };
    static constexpr Range ranges[] = {
        { 0x0300, 0x036F },   { 0x0483, 0x0489 },   { 0x0591, 0x05BD },   { 0x05BF, 0x05BF },
        { 0x05C1, 0x05C2 },   { 0x05C4, 0x05C5 },   { 0x05C7, 0x05C7 },   { 0x0610, 0x061A },
        { 0x064B, 0x065F },   { 0x0670, 0x0670 },   { 0x06D6, 0x06DC },   { 0x06DF, 0x06E4 },
        { 0x06E7, 0x06E8 },   { 0x06EA, 0x06ED },   { 0x1AB0, 0x1AFF },   { 0x1DC0, 0x1DFF },
        { 0x200D, 0x200D },   { 0x20D0, 0x20FF },   { 0xFE00, 0xFE0F },   { 0xFE20, 0xFE2F },
        { 0x1F3FB, 0x1F3FF }, { 0xE0100, 0xE01EF },
    };

    const auto code = static_cast<std::uint32_t> (c);
    for (const auto& range : ranges)
        if (code >= range.first && code <= range.last)
            return true;

    return false;
}

constexpr juce::juce_wchar zeroWidthJoiner = 0x200D;
} // namespace

int fileNameLength (const juce::String& name, FileNameUnit unit)
{
    int length = 0;
    for (const auto c : name)
        length += characterLength (c, unit);
    return length;
}

juce::String fitFileNameStem (const juce::String& stem, const juce::String& tail, int maxLength, FileNameUnit unit)
{
    const int budget = maxLength - fileNameLength (tail, unit);

    if (fileNameLength (stem, unit) <= budget)
        return stem;

    if (budget <= 0)
        return {};

    std::vector<juce::juce_wchar> characters;
    int used = 0;
    for (const auto c : stem)
    {
        used += characterLength (c, unit);
        if (used > budget)
        {
            characters.push_back (c); // the first one left out
            break;
        }
        characters.push_back (c);
    }

    // Steps back while the first character left out belongs to the last one kept.
    auto kept = characters.size() - 1;
    while (kept > 0 && (extendsPrevious (characters[kept]) || characters[kept - 1] == zeroWidthJoiner))
        --kept;

    // A name that ends in a space or a dot is refused or silently changed by
    // some systems.
    while (kept > 0 && (characters[kept - 1] == ' ' || characters[kept - 1] == '.'))
        --kept;

    juce::String fitted;
    for (std::size_t i = 0; i < kept; ++i)
        fitted += juce::String::charToString (characters[i]);
    return fitted;
}

juce::String fitProposedFileStem (const juce::String& stem, const juce::String& tail, FileNameUnit unit)
{
    return fitFileNameStem (stem, tail, maxFileNameLength - temporarySiblingExtraLength, unit);
}
} // namespace vellumar
