#include "common/Utf8Text.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (Utf8Text, ReadsUtf8AndEndsAtTheFirstZeroByte)
{
    // "Café ★" in UTF-8: two- and three-byte sequences come back as one character each.
    const auto text = toJuceString ("Caf\xc3\xa9 \xe2\x98\x85");
    EXPECT_EQ (text.length(), 6);
    EXPECT_EQ (text[3], (juce::juce_wchar) 0xe9);
    EXPECT_EQ (text[5], (juce::juce_wchar) 0x2605);
    EXPECT_EQ (text.toStdString(), "Caf\xc3\xa9 \xe2\x98\x85");

    EXPECT_EQ (toJuceString (std::string ("cue\0hidden", 10)), "cue");
    EXPECT_TRUE (toJuceString ({}).isEmpty());
}

TEST (Utf8Text, BlankMeansOnlySpacesTabsAndLineBreaks)
{
    for (const char* blank : { "", " ", "\t\r\n ", "\n\n" })
        EXPECT_TRUE (isBlankText (blank)) << '"' << blank << '"';

    for (const char* text : { "a", "  x  ", "\t.\n", "\xc2\xa0" /* a no-break space is a character */ })
        EXPECT_FALSE (isBlankText (text)) << '"' << text << '"';
}

TEST (Utf8Text, Utf8TextIsWellFormedAndShortest)
{
    const std::pair<std::string, bool> cases[] = {
        { "", true },
        { "plain ASCII text, longer than eight bytes", true },
        { "Caf\xc3\xa9 \xe2\x98\x85 \xf0\x9f\x8e\xb5", true },
        { "\xef\xbf\xbf \xf4\x8f\xbf\xbf", true },       // U+FFFF, U+10FFFF
        { std::string ("a\0b", 3), true },                // a zero byte is UTF-8
        { "C. Omposer \xe9", false },                     // Latin-1
        { "\x80", false },                                // a lone continuation byte
        { "abcdefgh\xc3", false },                        // cut short at the end, after an ASCII run
        { "\xe2\x98", false },
        { "\xe2\x28\xa1", false },
        { "\xc0\xaf", false },                            // overlong "/"
        { "\xe0\x9f\xbf", false },                        // overlong three-byte form
        { "\xf0\x8f\xbf\xbf", false },                    // overlong four-byte form
        { "\xed\xa0\xbc\xed\xbe\xb5 \xed\xa0\x80", true },    // surrogate halves, as the framework's strings hold them
        { "\xf4\x90\x80\x80", false },                    // past U+10FFFF
        { "\xf5\x80\x80\x80", false },
        { "\xff\xfe", false },
    };
    for (const auto& [bytes, valid] : cases)
        EXPECT_EQ (isUtf8Text (bytes), valid) << juce::String::toHexString (bytes.data(), (int) bytes.size());
}
} // namespace
} // namespace vellumar
