#include "export/report/AccentComposition.h"

#include <vector>

namespace vellumar
{
namespace
{
// For each combining mark, the letters it composes with and, in the same
// order, the precomposed letters: every pair whose result the report's
// WinAnsi encoding holds (Latin-1's letters and Š š Ž ž Ÿ).
struct Composition
{
    juce::juce_wchar mark;
    const char* bases;
    const char* composedUtf8;
};

const Composition compositions[] = {
    { 0x0300, "AEIOUaeiou", "\xC3\x80\xC3\x88\xC3\x8C\xC3\x92\xC3\x99\xC3\xA0\xC3\xA8\xC3\xAC\xC3\xB2\xC3\xB9" },
    { 0x0301, "AEIOUYaeiouy",
      "\xC3\x81\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A\xC3\x9D\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBD" },
    { 0x0302, "AEIOUaeiou", "\xC3\x82\xC3\x8A\xC3\x8E\xC3\x94\xC3\x9B\xC3\xA2\xC3\xAA\xC3\xAE\xC3\xB4\xC3\xBB" },
    { 0x0303, "ANOano", "\xC3\x83\xC3\x91\xC3\x95\xC3\xA3\xC3\xB1\xC3\xB5" },
    { 0x0308, "AEIOUYaeiouy",
      "\xC3\x84\xC3\x8B\xC3\x8F\xC3\x96\xC3\x9C\xC5\xB8\xC3\xA4\xC3\xAB\xC3\xAF\xC3\xB6\xC3\xBC\xC3\xBF" },
    { 0x030A, "Aa", "\xC3\x85\xC3\xA5" },
    { 0x0327, "Cc", "\xC3\x87\xC3\xA7" },
    { 0x030C, "SsZz", "\xC5\xA0\xC5\xA1\xC5\xBD\xC5\xBE" },
};

// The precomposed character for the letter and the mark, or 0.
juce::juce_wchar compose (juce::juce_wchar letter, juce::juce_wchar mark)
{
    for (const auto& composition : compositions)
    {
        if (composition.mark != mark)
            continue;

        const auto index = juce::String (composition.bases).indexOfChar (letter);
        return index < 0 ? 0 : juce::String::fromUTF8 (composition.composedUtf8)[index];
    }

    return 0;
}
} // namespace

ComposedCharacters::ComposedCharacters (const juce::String& text)
    : source (text), position (source.getCharPointer())
{
}

juce::juce_wchar ComposedCharacters::next()
{
    if (position.isEmpty())
        return 0;

    auto character = *position;
    ++position;

    // A mark composes with what came before it, so look one character ahead.
    while (! position.isEmpty())
    {
        const auto together = compose (character, *position);
        if (together == 0)
            break;

        character = together;
        ++position;
    }

    return character;
}

juce::String composeAccents (const juce::String& text)
{
    // One pass into a buffer that grows geometrically, then one conversion:
    // appending to the framework's string a character at a time copies it
    // whole each time.
    std::vector<juce::juce_wchar> composed;
    ComposedCharacters characters (text);

    while (const auto c = characters.next())
        composed.push_back (c);

    composed.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (composed.data()));
}
} // namespace vellumar
