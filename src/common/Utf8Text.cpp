/*
 * Small UTF-8 helpers over standard strings. readUtf8Sequence decodes and checks one sequence at a
 * time, isUtf8Text runs it over a whole buffer with a fast path for plain ASCII, and appendUtf8
 * encodes a code point the other way. toJuceString and isBlankText convert and test the standard
 * strings that hold project records.
 */
#include "common/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace vellumar
{
juce::String toJuceString (const std::string& text)
{
    // c_str() makes the text end at its first zero byte.
    return juce::String::fromUTF8 (text.c_str());
}

bool isBlankText (const std::string& text) noexcept
{
    // An empty text has no character that is not white space, so it counts as blank.
    return text.find_first_not_of (" \t\r\n") == std::string::npos;
}

Utf8Sequence readUtf8Sequence (const char* at, const char* end) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*> (at);
    const auto available = end - at;
    // An empty or reversed range gives length 0, the same as invalid bytes.
    if (available <= 0)
        return {};

    const auto lead = p[0];
    if (lead < 0x80)
        return { lead, 1 };

    // The length, the lead byte's bits, and the range of the second byte that
    // rules out overlong forms and code points past U+10FFFF.
    int length = 0;
    char32_t c = 0;
    unsigned char low = 0x80, high = 0xbf;
    // Lead bytes 0x80 to 0xc1 and everything above 0xf4 reach the final else and are rejected.
    if (lead >= 0xc2 && lead <= 0xdf)      { length = 2; c = lead & 0x1f; }
    else if (lead == 0xe0)                 { length = 3; c = 0; low = 0xa0; }
    else if (lead >= 0xe1 && lead <= 0xef) { length = 3; c = lead & 0x0f; }
    else if (lead == 0xf0)                 { length = 4; c = 0; low = 0x90; }
    else if (lead >= 0xf1 && lead <= 0xf3) { length = 4; c = lead & 0x07; }
    else if (lead == 0xf4)                 { length = 4; c = 4; high = 0x8f; }
    else                                   return {};

    if (available < length || p[1] < low || p[1] > high)
        return {};

    // For C3 A9 the lead gives 0x03, and (0x03 << 6) | 0x29 gives 0xE9.
    c = (c << 6) | (p[1] & 0x3f);
    for (int i = 2; i < length; ++i)
    {
        // Every byte after the second must have the form 10xxxxxx.
        if ((p[i] & 0xc0) != 0x80)
            return {};
        c = (c << 6) | (p[i] & 0x3f);
    }
    return { c, length };
}

bool isUtf8Text (std::string_view bytes) noexcept
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();

    while (p < end)
    {
        // Runs of ASCII, eight bytes at a time.
        if (end - p >= 8)
        {
            std::uint64_t word;
            // memcpy reads the eight bytes without an unaligned load; the mask tests the top bit
            // of each byte, and a word with any top bit set goes on byte by byte.
            std::memcpy (&word, p, sizeof (word));
            if ((word & 0x8080808080808080ull) == 0)
            {
                p += 8;
                continue;
            }
        }

        const auto sequence = readUtf8Sequence (p, end);
        // One bad sequence fails the whole text; an empty text passes.
        if (sequence.length == 0)
            return false;
        p += sequence.length;
    }
    return true;
}

// Picks one to four bytes by the code point's range, so 0x20AC becomes E2 82 AC.
void appendUtf8 (std::string& out, char32_t c)
{
    if (c < 0x80)
    {
        out += (char) c;
    }
    else if (c < 0x800)
    {
        const char bytes[] = { (char) (0xc0 | (c >> 6)), (char) (0x80 | (c & 0x3f)) };
        out.append (bytes, sizeof (bytes));
    }
    else if (c < 0x10000)
    {
        const char bytes[] = { (char) (0xe0 | (c >> 12)), (char) (0x80 | ((c >> 6) & 0x3f)), (char) (0x80 | (c & 0x3f)) };
        out.append (bytes, sizeof (bytes));
    }
    else
    {
        const char bytes[] = { (char) (0xf0 | (c >> 18)), (char) (0x80 | ((c >> 12) & 0x3f)),
                               (char) (0x80 | ((c >> 6) & 0x3f)), (char) (0x80 | (c & 0x3f)) };
        out.append (bytes, sizeof (bytes));
    }
}
} // namespace vellumar
