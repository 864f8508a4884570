/*
 * Tests readDocumentText, which turns a stream's bytes into text: UTF-8 with or without its
 * byte-order mark, UTF-16 in either byte order after its mark, and a size limit counted in the
 * text's UTF-8 bytes. Bytes that are not UTF-8, Latin-1 among them, are refused. Most cases go
 * through readBytes, which wraps a string in a memory stream. The rest use a stream that announces
 * more bytes than it holds, or one that changes on rewind. Every case checks both the error code
 * and the decoded text.
 */
#include "common/DocumentText.h"

#include "common/JsonReader.h"
#include "support/RecordingInputStream.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumar
{
namespace
{
// The default limit is maxJsonTextBytes; the limit tests pass 8 instead.
DocumentText readBytes (const std::string& bytes, size_t limit = maxJsonTextBytes)
{
    // The stream is told to keep no copy of its own, so the bytes must outlive it, which they do
    // for the length of this call.
    juce::MemoryInputStream stream (bytes.data(), bytes.size(), false);
    return readDocumentText (stream, limit);
}

// UTF-16 little-endian with its byte-order mark.
std::string utf16 (const std::u16string& text)
{
    // Each UTF-16 unit goes out low byte first after the little-endian mark, so u"ab" becomes six
    // bytes.
    std::string bytes = "\xff\xfe";
    for (const auto unit : text)
        bytes += { (char) (unit & 0xff), (char) (unit >> 8) };
    return bytes;
}

std::string hex (const std::string& bytes)
{
    return juce::String::toHexString (bytes.data(), (int) bytes.size()).toStdString();
}

TEST (DocumentText, Utf8OrUtf16WithAByteOrderMark)
{
    const auto eAcute = juce::String::fromUTF8 ("\xc3\xa9");
    const auto note = juce::String::fromUTF8 ("\xf0\x9f\x8e\xb5");
    const auto replacement = juce::String::fromUTF8 ("\xef\xbf\xbd");

    // Each pair is the bytes in and the text expected out. A zero byte or zero unit ends the text,
    // and a lone mark or no bytes at all give empty text with no error.
    const std::pair<std::string, juce::String> read[] = {
        { "{\"a\": \"\xc3\xa9\"}", "{\"a\": \"" + eAcute + "\"}" },
        { "\xef\xbb\xbf{}", "{}" },
        { "\xef\xbb\xbf", "" },
        { "", "" },
        { "x", "x" },
        { std::string ("{}\0tail", 7), "{}" },
        // UTF-16 little- and big-endian: pairs joined, halves as U+FFFD, an odd byte dropped.
        { std::string ("\xff\xfe{\0\xe9\0<\xd8\xb5\xdf}\0", 12), "{" + eAcute + note + "}" },
        { std::string ("\xfe\xff\0{\xd8<\0}\xdf\xb5\0x\0", 13), "{" + replacement + "}" + replacement + "x" },
        { std::string ("\xff\xfe<\xd8", 4), replacement },
        { std::string ("\xff\xfe" "a\0\0\0b\0", 8), "a" },
    };
    for (const auto& [bytes, text] : read)
    {
        const auto decoded = readBytes (bytes);
        // Many of the bytes are not printable, so they print as hex when an expectation fails.
        EXPECT_EQ (decoded.error, DocumentTextError::none) << hex (bytes);
        EXPECT_EQ (decoded.text, text) << hex (bytes);
    }

    // Not UTF-8: refused, not read as Latin-1.
    for (const char* bytes : { "{\"composer\": \"C. Omposer \xe9\"}", "\xef\xbb\xbf\xe9", "\xe9" })
    {
        const auto decoded = readBytes (bytes);
        EXPECT_EQ (decoded.error, DocumentTextError::notUtf8) << bytes;
        // A refused file gives no partial text.
        EXPECT_TRUE (decoded.text.isEmpty());
    }
}

// The limit counts the text's UTF-8 bytes, whatever the file's encoding.
TEST (DocumentText, TheLimitCountsTheTextAsUtf8)
{
    // One limit case: a label for failure messages, the file's bytes, the expected error and the
    // expected text in UTF-8.
    struct Case
    {
        const char* what;
        std::string bytes;
        DocumentTextError error;
        const char* text; // UTF-8
    };
    // With a limit of 8, four two-byte letters fill it exactly and a fifth character makes 9.
    // "abcd" plus a four-byte character is 8. "abcde" plus the three bytes of U+FFFD for the
    // unpaired half is 8, and one more letter makes 9. In the last case, substr (2) drops the
    // second part's own mark, so the zero unit sits inside one UTF-16 text and the hundred letters
    // after it never count.
    const Case cases[] = {
        { "UTF-8 at the limit", "12345678", DocumentTextError::none, "12345678" },
        { "UTF-8 past it", "123456789", DocumentTextError::tooLarge, "" },
        { "the byte-order mark is not text", "\xef\xbb\xbf" "12345678", DocumentTextError::none, "12345678" },
        { "UTF-8 past it after the mark", "\xef\xbb\xbf" "123456789", DocumentTextError::tooLarge, "" },
        { "four two-byte letters", utf16 (u"\u00e9\u00e9\u00e9\u00e9"), DocumentTextError::none, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9" },
        { "and one more", utf16 (u"\u00e9\u00e9\u00e9\u00e9x"), DocumentTextError::tooLarge, "" },
        { "a pair is four bytes", utf16 (u"abcd\U0001F3B5"), DocumentTextError::none, "abcd\xf0\x9f\x8e\xb5" },
        { "a pair past the limit", utf16 (u"abcde\U0001F3B5"), DocumentTextError::tooLarge, "" },
        { "an unpaired half is U+FFFD's three", utf16 (u"abcde") + "\x3c\xd8", DocumentTextError::none, "abcde\xef\xbf\xbd" },
        { "an unpaired half past the limit", utf16 (u"abcdef") + "\x3c\xd8", DocumentTextError::tooLarge, "" },
        { "a zero ends the text", utf16 (u"ab") + std::string (2, '\0') + utf16 (std::u16string (100, u'x')).substr (2),
          DocumentTextError::none, "ab" },
    };

    for (const auto& c : cases)
    {
        // Every case here reads with a limit of 8 bytes.
        const auto decoded = readBytes (c.bytes, 8);
        EXPECT_EQ (decoded.error, c.error) << c.what;
        // A text refused for its size comes back empty.
        EXPECT_EQ (decoded.text, juce::String::fromUTF8 (c.text)) << c.what;
    }
}

TEST (DocumentText, AStreamThatEndsShortOrChangesIsNotTakenForText)
{
    // Announces more bytes than it gives, as after a failed read.
    struct ShortStream : juce::MemoryInputStream
    {
        using MemoryInputStream::MemoryInputStream;
        // Ten more than the memory holds, so the reader finds the data ends before the length it
        // was told.
        juce::int64 getTotalLength() override { return MemoryInputStream::getTotalLength() + 10; }
    };

    for (const auto& bytes : { std::string ("{}"), utf16 (u"{}") })
    {
        ShortStream stream (bytes.data(), bytes.size(), false);
        // Both the UTF-8 and the UTF-16 path must report unreadable rather than return the two
        // characters they did get.
        EXPECT_EQ (readDocumentText (stream, maxJsonTextBytes).error, DocumentTextError::unreadable) << hex (bytes);
    }

    // A file that grew past the limit after it was measured: the conversion
    // stops at the limit too.
    const auto measured = utf16 (u"ab"), converted = utf16 (u"abcdefghij");
    juce::MemoryInputStream first (measured.data(), measured.size(), false);
    juce::MemoryInputStream second (converted.data(), converted.size(), false);
    test::RecordingInputStream stream (first);
    // The stream gives the short text until its first rewind and the longer one after it.
    stream.changeOnRewind (second);

    // The measured "ab" is six bytes with its mark, under the limit of 8. The text after the
    // rewind is ten letters, ten UTF-8 bytes, so only a check during the conversion can catch it.
    const auto decoded = readDocumentText (stream, 8);
    // The reader measures, rewinds exactly once and then converts.
    EXPECT_EQ (stream.rewinds, 1);
    EXPECT_EQ (decoded.error, DocumentTextError::tooLarge);
    EXPECT_TRUE (decoded.text.isEmpty());
}
} // namespace
} // namespace vellumar
