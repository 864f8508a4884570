/*
 * Transcodes text to the one-byte WinAnsi encoding the report's fonts use, and escapes it for
 * literal strings. toWinAnsi first composes letters with their accents, then maps each resulting
 * character through toWinAnsiByte. escapePdfText then works on those bytes, so escaping sees only
 * single bytes.
 */
#include "export/report/WinAnsiText.h"

#include "export/report/AccentComposition.h"

namespace vellumar
{
namespace
{
constexpr unsigned char replacementByte = '?';

// WinAnsi differs from Latin-1 only in 0x80 to 0x9F, where it places these
// typographic characters.
struct SpecialCharacter
{
    juce::juce_wchar character;
    unsigned char byte;
};

constexpr SpecialCharacter specialCharacters[] = {
    { 0x20AC, 0x80 }, { 0x201A, 0x82 }, { 0x0192, 0x83 }, { 0x201E, 0x84 }, { 0x2026, 0x85 },
    { 0x2020, 0x86 }, { 0x2021, 0x87 }, { 0x02C6, 0x88 }, { 0x2030, 0x89 }, { 0x0160, 0x8A },
    { 0x2039, 0x8B }, { 0x0152, 0x8C }, { 0x017D, 0x8E }, { 0x2018, 0x91 }, { 0x2019, 0x92 },
    { 0x201C, 0x93 }, { 0x201D, 0x94 }, { 0x2022, 0x95 }, { 0x2013, 0x96 }, { 0x2014, 0x97 },
    { 0x02DC, 0x98 }, { 0x2122, 0x99 }, { 0x0161, 0x9A }, { 0x203A, 0x9B }, { 0x0153, 0x9C },
    { 0x017E, 0x9E }, { 0x0178, 0x9F }
};
} // namespace

unsigned char toWinAnsiByte (juce::juce_wchar character) noexcept
{
    // Printable ASCII and the range from 0xA0 up keep their own code, since WinAnsi shares them
    // with Latin-1. Control characters fall through to the table and then to '?'.
    if ((character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char> (character);

    for (const auto& special : specialCharacters)
        if (special.character == character)
            return special.byte;

    return replacementByte;
}

std::string toWinAnsi (const juce::String& text)
{
    std::string bytes;
    ComposedCharacters characters (text);

    while (const auto c = characters.next())
        bytes += static_cast<char> (toWinAnsiByte (c));

    return bytes;
}

std::string escapePdfText (const juce::String& text)
{
    std::string escaped;

    // Escaping after transcoding means a character with no WinAnsi byte has already become '?',
    // which needs no escape.
    for (const char byte : toWinAnsi (text))
    {
        if (byte == '\\' || byte == '(' || byte == ')')
            escaped += '\\';

        escaped += byte;
    }

    return escaped;
}
} // namespace vellumar
