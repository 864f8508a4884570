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
} // namespace
} // namespace vellumar
