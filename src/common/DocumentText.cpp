#include "common/DocumentText.h"

#include "common/Utf8Text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumar
{
namespace
{
bool isHighHalf (char32_t unit) noexcept
{
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool isLowHalf (char32_t unit) noexcept
{
    return unit >= 0xdc00 && unit <= 0xdfff;
}

size_t utf8Bytes (char32_t c) noexcept
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// UTF-16 bytes, fed in pieces of any length, as characters: measured in UTF-8
// bytes and, given an output, appended to it as UTF-8. Stops at the text's
// first zero character, or before the character that would take the text
// past the limit.
class Utf16Reader
{
public:
    Utf16Reader (bool bigEndianToUse, size_t limitToUse, std::string* outputToUse) noexcept
        : bigEndian (bigEndianToUse), limit (limitToUse), output (outputToUse)
    {
    }

    void feed (const unsigned char* bytes, size_t count)
    {
        size_t i = 0;
        if (hasCarry && count > 0)
        {
            hasCarry = false;
            takeUnit (unitOf (carry, bytes[0]));
            i = 1;
        }

        for (; i + 1 < count && ! stopped(); i += 2)
            takeUnit (unitOf (bytes[i], bytes[i + 1]));

        if (i < count && ! stopped())
        {
            hasCarry = true;
            carry = bytes[i];
        }
    }

    // At the stream's end: a high half still waiting for its pair stands
    // alone; an odd last byte is dropped.
    void finish()
    {
        if (std::exchange (pendingHigh, 0) != 0 && ! stopped())
            emit (U'\xfffd');
    }

    bool stopped() const noexcept { return ended || overLimit; }
    bool isOverLimit() const noexcept { return overLimit; }
    size_t utf8Length() const noexcept { return length; }

private:
    char32_t unitOf (unsigned char first, unsigned char second) const noexcept
    {
        return bigEndian ? (char32_t) (first << 8 | second) : (char32_t) (second << 8 | first);
    }

    void takeUnit (char32_t unit)
    {
        if (const auto high = std::exchange (pendingHigh, 0); high != 0)
        {
            if (isLowHalf (unit))
            {
                emit (0x10000 + ((high - 0xd800) << 10) + (unit - 0xdc00));
                return;
            }

            emit (U'\xfffd');
            if (stopped())
                return;
        }

        if (isHighHalf (unit))
            pendingHigh = unit;
        else
            emit (isLowHalf (unit) ? U'\xfffd' : unit);
    }

    void emit (char32_t c)
    {
        if (c == 0)
        {
            ended = true;
            return;
        }

        const auto size = utf8Bytes (c);
        if (size > limit - length)
        {
            overLimit = true;
            return;
        }

        length += size;
        if (output != nullptr)
            appendUtf8 (*output, c);
    }

    const bool bigEndian;
    const size_t limit;
    std::string* const output;
    size_t length = 0;
    char32_t pendingHigh = 0;
    unsigned char carry = 0;
    bool hasCarry = false;
    bool ended = false;
    bool overLimit = false;
};

// Feeds the reader from the stream's position, a chunk at a time, to the
// stream's end or until the reader stops. False when the stream ended short
// of the length it announced.
bool readThrough (juce::InputStream& stream, Utf16Reader& reader)
{
    std::vector<unsigned char> chunk ((size_t) documentTextChunkBytes);

    for (;;)
    {
        const auto got = stream.read (chunk.data(), documentTextChunkBytes);
        if (got <= 0)
            break;

        reader.feed (chunk.data(), (size_t) got);
        if (reader.stopped())
            return true;
    }

    reader.finish();
    const auto total = stream.getTotalLength();
    return total < 0 || stream.getPosition() >= total;
}

DocumentText failure (DocumentTextError error)
{
    return { error, {} };
}

// UTF-16 from the stream's position, just past the byte-order mark.
DocumentText readUtf16 (juce::InputStream& stream, bool bigEndian, size_t maxUtf8Bytes)
{
    const auto textStart = stream.getPosition();

    // Measured first, keeping nothing: a text past the limit is refused
    // before any of it is converted.
    Utf16Reader measure (bigEndian, maxUtf8Bytes, nullptr);
    if (! readThrough (stream, measure))
        return failure (DocumentTextError::unreadable);
    if (measure.isOverLimit())
        return failure (DocumentTextError::tooLarge);

    if (! stream.setPosition (textStart))
        return failure (DocumentTextError::unreadable);

    // The same limit holds should the file have grown in between.
    std::string utf8;
    utf8.reserve (measure.utf8Length());
    Utf16Reader convert (bigEndian, maxUtf8Bytes, &utf8);
    if (! readThrough (stream, convert))
        return failure (DocumentTextError::unreadable);
    if (convert.isOverLimit())
        return failure (DocumentTextError::tooLarge);

    return { DocumentTextError::none, juce::String (juce::CharPointer_UTF8 (utf8.data()),
                                                    juce::CharPointer_UTF8 (utf8.data() + utf8.size())) };
}

// UTF-8 from the stream's position; `start` holds the bytes already read.
DocumentText readUtf8 (juce::InputStream& stream, const unsigned char* start, size_t startSize, size_t maxUtf8Bytes)
{
    constexpr size_t markSize = 3;
    const auto readLimit = maxUtf8Bytes + markSize;

    const auto remaining = stream.getNumBytesRemaining();
    if (remaining >= 0 && (juce::uint64) remaining + startSize > readLimit)
        return failure (DocumentTextError::tooLarge);

    // One byte more than the text, for a zero after it: the framework's
    // string reads the character at the end it is given.
    auto capacity = startSize + (size_t) std::max<juce::int64> (0, remaining);
    juce::HeapBlock<char> bytes (capacity + 1);
    std::memcpy (bytes.get(), start, startSize);
    auto filled = startSize;

    for (;;)
    {
        if (filled == capacity)
        {
            if (capacity > readLimit || stream.isExhausted())
                break;
            capacity = std::min (readLimit + 1, std::max (2 * capacity, filled + (size_t) documentTextChunkBytes));
            bytes.realloc (capacity + 1);
        }

        const auto wanted = (int) std::min (capacity - filled, (size_t) documentTextChunkBytes);
        const auto got = stream.read (bytes.get() + filled, wanted);
        if (got <= 0)
            break;
        filled += (size_t) got;
    }
    bytes[filled] = 0;

    const auto total = stream.getTotalLength();
    if (total >= 0 && stream.getPosition() < total && filled <= readLimit)
        return failure (DocumentTextError::unreadable);

    std::string_view text (bytes.get(), filled);
    if (text.substr (0, markSize) == "\xef\xbb\xbf")
        text.remove_prefix (markSize);

    if (text.size() > maxUtf8Bytes)
        return failure (DocumentTextError::tooLarge);
    if (! isUtf8Text (text))
        return failure (DocumentTextError::notUtf8);

    return { DocumentTextError::none, juce::String (juce::CharPointer_UTF8 (text.data()),
                                                    juce::CharPointer_UTF8 (text.data() + text.size())) };
}
} // namespace

DocumentText readDocumentText (juce::InputStream& stream, size_t maxUtf8Bytes)
{
    unsigned char mark[2] {};
    const auto got = std::max (0, stream.read (mark, 2));

    if (got == 2 && ((mark[0] == 0xfe && mark[1] == 0xff) || (mark[0] == 0xff && mark[1] == 0xfe)))
        return readUtf16 (stream, mark[0] == 0xfe, maxUtf8Bytes);

    return readUtf8 (stream, mark, (size_t) got, maxUtf8Bytes);
}
} // namespace vellumar
