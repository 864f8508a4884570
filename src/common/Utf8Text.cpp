#include "common/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace vellumar
{
namespace
{
bool isSurrogateHalf (char32_t c) noexcept
{
    return c >= 0xd800 && c <= 0xdfff;
}

std::string utf8FromUtf16 (const unsigned char* units, size_t count, bool bigEndian)
{
    const auto unitAt = [&] (size_t i) -> char32_t {
        const auto* p = units + 2 * i;
        return bigEndian ? (char32_t) (p[0] << 8 | p[1]) : (char32_t) (p[1] << 8 | p[0]);
    };
    const auto isHigh = [] (char32_t c) { return c >= 0xd800 && c <= 0xdbff; };
    const auto isLow = [] (char32_t c) { return c >= 0xdc00 && c <= 0xdfff; };

    std::string out;
    out.reserve (count * 3 / 2);
    for (size_t i = 0; i < count; ++i)
    {
        const auto unit = unitAt (i);
        if (isHigh (unit) && i + 1 < count && isLow (unitAt (i + 1)))
        {
            appendUtf8 (out, 0x10000 + ((unit - 0xd800) << 10) + (unitAt (i + 1) - 0xdc00));
            ++i;
        }
        else
        {
            appendUtf8 (out, isSurrogateHalf (unit) ? U'\xfffd' : unit);
        }
    }
    return out;
}
} // namespace

juce::String toJuceString (const std::string& text)
{
    // c_str() makes the text end at its first zero byte.
    return juce::String::fromUTF8 (text.c_str());
}

bool isBlankText (const std::string& text) noexcept
{
    return text.find_first_not_of (" \t\r\n") == std::string::npos;
}

Utf8Sequence readUtf8Sequence (const char* at, const char* end) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*> (at);
    const auto available = end - at;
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
    if (lead >= 0xc2 && lead <= 0xdf)      { length = 2; c = lead & 0x1f; }
    else if (lead == 0xe0)                 { length = 3; c = 0; low = 0xa0; }
    else if (lead >= 0xe1 && lead <= 0xef) { length = 3; c = lead & 0x0f; }
    else if (lead == 0xf0)                 { length = 4; c = 0; low = 0x90; }
    else if (lead >= 0xf1 && lead <= 0xf3) { length = 4; c = lead & 0x07; }
    else if (lead == 0xf4)                 { length = 4; c = 4; high = 0x8f; }
    else                                   return {};

    if (available < length || p[1] < low || p[1] > high)
        return {};

    c = (c << 6) | (p[1] & 0x3f);
    for (int i = 2; i < length; ++i)
    {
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
            std::memcpy (&word, p, sizeof (word));
            if ((word & 0x8080808080808080ull) == 0)
            {
                p += 8;
                continue;
            }
        }

        const auto sequence = readUtf8Sequence (p, end);
        if (sequence.length == 0)
            return false;
        p += sequence.length;
    }
    return true;
}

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

std::optional<juce::String> textFromFileBytes (const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*> (data);

    if (size >= 2 && ((bytes[0] == 0xfe && bytes[1] == 0xff) || (bytes[0] == 0xff && bytes[1] == 0xfe)))
        return juce::String (utf8FromUtf16 (bytes + 2, (size - 2) / 2, bytes[0] == 0xfe));

    if (size >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf)
    {
        bytes += 3;
        size -= 3;
    }

    const auto* text = reinterpret_cast<const char*> (bytes);
    if (! isUtf8Text (std::string_view (text, size)))
        return std::nullopt;
    return juce::String (juce::CharPointer_UTF8 (text), juce::CharPointer_UTF8 (text + size));
}
} // namespace vellumar
