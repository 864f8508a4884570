#include "common/JsonText.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
juce::var makeObject()
{
    return juce::var (new juce::DynamicObject());
}

TEST (JsonText, DoublesUseTheFrameworkStyleWithAtMostFifteenDecimals)
{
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
    root.getDynamicObject()->setProperty ("big", (juce::int64) 5000000000LL);
    root.getDynamicObject()->setProperty ("on", true);
    root.getDynamicObject()->setProperty ("list", juce::Array<juce::var> { 1, 2.5 });
    root.getDynamicObject()->setProperty ("empty", juce::Array<juce::var>());

    const auto text = toJsonText (root, JsonLayout::singleLine);
    EXPECT_EQ (text.toStdString(),
               "{\"name\": \"Zo\xc3\xab \xe2\x80\x9c" "Cue\xe2\x80\x9d\", \"notes\": \"a\\\"b\\\\c\\nd\\te\\u0007\", "
               "\"bars\": 8, \"big\": 5000000000, \"on\": true, \"list\": [1, 2.5], \"empty\": []}");

    juce::var back;
    ASSERT_TRUE (parseJsonGuarded (text, back));
    EXPECT_EQ (back["name"].toString(), root["name"].toString());
    EXPECT_EQ (back["notes"].toString(), root["notes"].toString());
}

// JSON allows no raw character below U+0020 in a string: each is escaped,
// by its short name where it has one. From U+0020 on the text goes out raw.
// (U+0000 ends the program's strings, so it never reaches the writer.)
TEST (JsonText, EveryControlCharacterIsEscapedAndNothingFromTheSpaceOn)
{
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
        const auto text = juce::String ("a") + juce::String::charToString (character) + "b";
        const auto json = toJsonText (juce::Array<juce::var> { text }, JsonLayout::singleLine);
        EXPECT_EQ (json.toStdString(), "[\"a" + std::string (escaped) + "b\"]") << "U+" << std::hex << (int) character;

        juce::var back;
        ASSERT_TRUE (parseJsonGuarded (json, back)) << json;
        EXPECT_EQ (back[0].toString(), text) << "U+" << std::hex << (int) character;
    }
}

TEST (JsonText, IndentedLayoutUsesTwoSpacesAndCrlf)
{
    auto inner = makeObject();
    inner.getDynamicObject()->setProperty ("x", 1);
    auto root = makeObject();
    root.getDynamicObject()->setProperty ("format", "f");
    root.getDynamicObject()->setProperty ("items", juce::Array<juce::var> { inner });
    root.getDynamicObject()->setProperty ("none", juce::Array<juce::var>());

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

TEST (JsonText, GuardedParseRejectsDeepNestingAndBadText)
{
    juce::var result;
    const auto deep = juce::String::repeatedString ("[", 100000) + juce::String::repeatedString ("]", 100000);
    EXPECT_FALSE (parseJsonGuarded (deep, result));
    EXPECT_TRUE (result.isVoid());

    EXPECT_FALSE (parseJsonGuarded ("{\"a\": ", result));
    EXPECT_FALSE (parseJsonGuarded ("not json", result));

    // Brackets inside strings do not count towards the depth.
    const auto quoted = "{\"a\": \"" + juce::String::repeatedString ("[", 5000) + "\"}";
    ASSERT_TRUE (parseJsonGuarded (quoted, result));
    EXPECT_EQ (result["a"].toString().length(), 5000);
}

// The framework's parser reads strings in either quote, each closed only by its
// own quote and with a backslash escaping any character. The depth guard must
// see the brackets the parser will recurse into, whatever quotes precede them.
TEST (JsonText, DepthGuardReadsStringsAsTheParserDoes)
{
    const auto nested = [] (const char* prefix, int depth) {
        return "{\"a\": [" + juce::String (prefix) + juce::String::repeatedString ("[", depth)
             + juce::String::repeatedString ("]", depth) + "]}";
    };
    const auto limit = maxJsonNestingDepth - 2; // the object and its array are two levels

    const std::pair<juce::String, bool> cases[] = {
        { nested ("", limit), true },
        { nested ("", limit + 1), false },
        { nested ("'\"', ", limit + 1), false },
        { nested ("'\\'\"', ", limit + 1), false },
        { nested ("\"'\", ", limit + 1), false },
        { nested ("\"\\\"'\", ", limit + 1), false },
        { nested ("'\"', ", 60000), false },
        { nested ("'[[[[', ", limit), true },
        { nested ("'\\u0027[[', ", limit), true },
    };
    for (const auto& [text, accepted] : cases)
    {
        juce::var result;
        EXPECT_EQ (parseJsonGuarded (text, result), accepted) << text.substring (0, 40);
    }

    juce::var single;
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": 'say \"hi\" [', \"b\": '\\'x'}", single));
    EXPECT_EQ (single["a"].toString(), "say \"hi\" [");
    EXPECT_EQ (single["b"].toString(), "'x");
}

TEST (JsonText, GuardedParseRefusesNumbersTooLongForTheParser)
{
    // The framework gathers whole digits in 64 bits and exponent digits in an
    // int without overflow checks; such literals never reach it.
    const std::pair<const char*, bool> cases[] = {
        { "[999999999999999999]", true },           // 18 digits
        { "[-999999999999999999]", true },
        { "[9999999999999999999]", false },         // 19 digits
        { "[-12345678901234567890]", false },
        { "[12345678901234567890.5]", false },      // whole part read before the point
        { "[0.12345678901234567890123]", true },    // fraction digits are safe
        { "[1e999999999]", true },                  // 9 exponent digits: infinity
        { "[1e9999999999]", false },
        { "[1E+9999999999]", false },
        { "[1.5e-9999999999]", false },
        { "{\"a\": \"12345678901234567890123\"}", true }, // digits inside a string
        { "{\"a\": \"\\\"\", \"b\": 1}", true },         // escaped quote keeps the string open
        { "['12345678901234567890123']", true },     // digits inside a single-quoted string
        { "['\"', 12345678901234567890]", false },   // a double quote does not close it
        { "[\"'\", 12345678901234567890]", false },   // nor a single quote a double-quoted one
        { "['\\'', 12345678901234567890]", false },  // an escaped single quote keeps it open
    };
    for (const auto& [text, accepted] : cases)
    {
        juce::var result;
        EXPECT_EQ (parseJsonGuarded (text, result), accepted) << text;
        EXPECT_EQ (result.isVoid(), ! accepted) << text;
    }
}

// Other JSON writers escape characters beyond U+FFFF as surrogate pairs; they
// must come back as the one character, and unpaired halves (no characters at
// all) as U+FFFD, so that writing the value again gives valid UTF-8.
TEST (JsonText, GuardedParseJoinsEscapedSurrogatePairs)
{
    const auto note = juce::String::fromUTF8 ("\xf0\x9f\x8e\xb5"); // U+1F3B5
    const auto replacement = juce::String::fromUTF8 ("\xef\xbf\xbd");

    juce::var parsed;
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": \"x\\ud83c\\udfb5y\", \"b\": [\"\\ud83c\", \"\\udfb5\\u00e9\"],"
                                   " \"c\": {\"d\\ud83c\\udfb5\": \"\\udfb5\\ud83c\"}}",
                                   parsed));
    EXPECT_EQ (parsed["a"].toString(), "x" + note + "y");
    EXPECT_EQ (parsed["b"][0].toString(), replacement);
    EXPECT_EQ (parsed["b"][1].toString(), replacement + juce::String::fromUTF8 ("\xc3\xa9"));

    auto* inner = parsed["c"].getDynamicObject();
    ASSERT_NE (inner, nullptr);
    ASSERT_EQ (inner->getProperties().size(), 1);
    EXPECT_EQ (inner->getProperties().getName (0).toString(), "d" + note);
    EXPECT_EQ (inner->getProperties().getValueAt (0).toString(), replacement + replacement);

    const auto written = toJsonText (parsed, JsonLayout::singleLine);
    for (auto p = written.getCharPointer(); ! p.isEmpty(); ++p)
        EXPECT_FALSE (*p >= 0xd800 && *p <= 0xdfff) << written;
    EXPECT_TRUE (written.contains ("\"x" + note + "y\""));
}

TEST (JsonText, FindsNonFiniteNumbersAnywhere)
{
    juce::var parsed;
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": [1, {\"b\": 1e999}]}", parsed));
    EXPECT_TRUE (containsNonFiniteNumber (parsed));
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": [1, {\"b\": 1e99}]}", parsed));
    EXPECT_FALSE (containsNonFiniteNumber (parsed));
}
} // namespace
} // namespace vellumar
