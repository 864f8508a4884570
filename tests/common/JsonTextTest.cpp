/*
 * Tests the JSON writer: toJsonText for numbers, string escapes, surrogate halves and both
 * layouts, and formatJsonDouble on its own. Where the round trip matters, each written text is
 * read back with parseJsonGuarded and compared. containsNonFiniteNumber is checked on parsed
 * values that hold an infinity deep inside.
 */
#include "common/JsonReader.h"
#include "common/JsonText.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
// A fresh empty object held in a var; the tests fill it through its DynamicObject.
juce::var makeObject()
{
    return juce::var (new juce::DynamicObject());
}

TEST (JsonText, DoublesUseTheFrameworkStyleWithAtMostFifteenDecimals)
{
    // At most fifteen decimals, so 1/3 gives fifteen threes and 0.1 + 0.2 rounds to 0.3 instead of
    // showing its binary error. Whole values keep ".0". From 1e7 up, and at 1e-7, the value takes
    // the exponent form, so 12345678.9 becomes 1.23456789e7. Infinity and NaN, which JSON cannot
    // hold, go out as null.
    const std::pair<double, const char*> cases[] = {
        { 120.0, "120.0" },
        { -10.0, "-10.0" },
        { 0.5, "0.5" },
        { 23.976, "23.976" },
        { 29.97002997002997, "29.97002997002997" },
        { 0.1 + 0.2, "0.3" },
        { 1.0 / 3.0, "0.333333333333333" },
        { 1.0e7, "1.0e7" },
        { 12345678.9, "1.23456789e7" },
        { 0.0, "0.0" },
        { 1.0e-7, "1.0e-7" },
        { std::numeric_limits<double>::infinity(), "null" },
        { std::numeric_limits<double>::quiet_NaN(), "null" },
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ (formatJsonDouble (value), juce::String (expected)) << value;
}

TEST (JsonText, SingleLineLayoutWritesRawUtf8AndEscapes)
{
    auto root = makeObject();
    root.getDynamicObject()->setProperty ("name", juce::String::fromUTF8 ("Zo\xc3\xab \xe2\x80\x9c" "Cue\xe2\x80\x9d"));
    root.getDynamicObject()->setProperty ("notes", juce::String ("a\"b\\c\nd\te\x07"));
    root.getDynamicObject()->setProperty ("bars", 8);
    // A 64-bit integer is written in full, not as a double.
    root.getDynamicObject()->setProperty ("big", (juce::int64) 5000000000LL);
    root.getDynamicObject()->setProperty ("on", true);
    root.getDynamicObject()->setProperty ("list", juce::Array<juce::var> { 1, 2.5 });
    root.getDynamicObject()->setProperty ("empty", juce::Array<juce::var>());

    const auto text = toJsonText (root, JsonLayout::singleLine);
    // The single-line layout puts a space after each colon and comma, keeps the properties in the
    // order they were set, and writes the empty array as [].
    EXPECT_EQ (text.toStdString(),
               "{\"name\": \"Zo\xc3\xab \xe2\x80\x9c" "Cue\xe2\x80\x9d\", \"notes\": \"a\\\"b\\\\c\\nd\\te\\u0007\", "
               "\"bars\": 8, \"big\": 5000000000, \"on\": true, \"list\": [1, 2.5], \"empty\": []}");

    juce::var back;
    // Reading back undoes the escapes and gives the same strings.
    ASSERT_TRUE (parseJsonGuarded (text, back));
    EXPECT_EQ (back["name"].toString(), root["name"].toString());
    EXPECT_EQ (back["notes"].toString(), root["notes"].toString());
}

// JSON allows no raw character below U+0020 in a string: each is escaped,
// by its short name where it has one. From U+0020 on the text goes out raw.
// (U+0000 ends the program's strings, so it never reaches the writer.)
TEST (JsonText, EveryControlCharacterIsEscapedAndNothingFromTheSpaceOn)
{
    // Five characters have short names: backspace, tab, line feed, form feed and carriage return.
    // The rest below the space take four lowercase hex digits. The space, '!' and DEL, which JSON
    // leaves unrestricted, go out raw.
    const std::pair<juce::juce_wchar, const char*> cases[] = {
        { 0x01, "\\u0001" }, { 0x02, "\\u0002" }, { 0x03, "\\u0003" }, { 0x04, "\\u0004" },
        { 0x05, "\\u0005" }, { 0x06, "\\u0006" }, { 0x07, "\\u0007" }, { 0x08, "\\b" },
        { 0x09, "\\t" },     { 0x0a, "\\n" },     { 0x0b, "\\u000b" }, { 0x0c, "\\f" },
        { 0x0d, "\\r" },     { 0x0e, "\\u000e" }, { 0x0f, "\\u000f" }, { 0x10, "\\u0010" },
        { 0x11, "\\u0011" }, { 0x12, "\\u0012" }, { 0x13, "\\u0013" }, { 0x14, "\\u0014" },
        { 0x15, "\\u0015" }, { 0x16, "\\u0016" }, { 0x17, "\\u0017" }, { 0x18, "\\u0018" },
        { 0x19, "\\u0019" }, { 0x1a, "\\u001a" }, { 0x1b, "\\u001b" }, { 0x1c, "\\u001c" },
        { 0x1d, "\\u001d" }, { 0x1e, "\\u001e" }, { 0x1f, "\\u001f" }, { 0x20, " " },
        { 0x21, "!" },       { 0x7f, "\x7f" },
    };

    for (const auto& [character, escaped] : cases)
    {
        // The letters on both sides show that the escape neither eats nor adds a neighbouring
        // character.
        const auto text = juce::String ("a") + juce::String::charToString (character) + "b";
        // A bare array serves as the root.
        const auto json = toJsonText (juce::Array<juce::var> { text }, JsonLayout::singleLine);
        EXPECT_EQ (json.toStdString(), "[\"a" + std::string (escaped) + "b\"]") << "U+" << std::hex << (int) character;

        juce::var back;
        ASSERT_TRUE (parseJsonGuarded (json, back)) << json;
        EXPECT_EQ (back[0].toString(), text) << "U+" << std::hex << (int) character;
    }
}

// What the writer writes is UTF-8 even where a framework string holds
// surrogate halves, as it does for a character typed on Windows.
TEST (JsonText, WritesSurrogateHalvesAsUtf8)
{
    auto root = makeObject();
    // A half followed by its partner becomes one four-byte UTF-8 character, and a half left alone
    // at the end becomes the three bytes of U+FFFD.
    root.getDynamicObject()->setProperty ("name", juce::String::fromUTF8 ("a\xed\xa0\xbc\xed\xbe\xb5" "b\xed\xa0\xbc"));
    // Order matters: the expected text is two U+FFFD and then one joined character, so only the
    // last two halves form a pair.
    root.getDynamicObject()->setProperty ("low", juce::String::fromUTF8 ("\xed\xbe\xb5\xed\xa0\xbc\xed\xa0\xbc\xed\xbe\xb5"));

    EXPECT_EQ (toJsonText (root, JsonLayout::singleLine).toStdString(),
               "{\"name\": \"a\xf0\x9f\x8e\xb5" "b\xef\xbf\xbd\", \"low\": \"\xef\xbf\xbd\xef\xbf\xbd\xf0\x9f\x8e\xb5\"}");
}

TEST (JsonText, IndentedLayoutUsesTwoSpacesAndCrlf)
{
    auto inner = makeObject();
    inner.getDynamicObject()->setProperty ("x", 1);
    auto root = makeObject();
    root.getDynamicObject()->setProperty ("format", "f");
    root.getDynamicObject()->setProperty ("items", juce::Array<juce::var> { inner });
    root.getDynamicObject()->setProperty ("none", juce::Array<juce::var>());

    // Two spaces per level and CRLF after every line but the last. The object inside the array is
    // indented one level further, and the empty array stays as [] on its key's line.
    EXPECT_EQ (toJsonText (root, JsonLayout::indentedCrlf).toStdString(),
               "{\r\n"
               "  \"format\": \"f\",\r\n"
               "  \"items\": [\r\n"
               "    {\r\n"
               "      \"x\": 1\r\n"
               "    }\r\n"
               "  ],\r\n"
               "  \"none\": []\r\n"
               "}");
}

TEST (JsonText, FindsNonFiniteNumbersAnywhere)
{
    juce::var parsed;
    // 1e999 parses as an infinite double, which the search finds inside an object inside an array.
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": [1, {\"b\": 1e999}]}", parsed));
    EXPECT_TRUE (containsNonFiniteNumber (parsed));
    // 1e99 is large but finite, so nothing is found.
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": [1, {\"b\": 1e99}]}", parsed));
    EXPECT_FALSE (containsNonFiniteNumber (parsed));
}
} // namespace
} // namespace vellumar
