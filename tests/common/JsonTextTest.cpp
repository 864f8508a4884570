#include "common/JsonReader.h"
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

// What the writer writes is UTF-8 even where a framework string holds
// surrogate halves, as it does for a character typed on Windows.
TEST (JsonText, WritesSurrogateHalvesAsUtf8)
{
    auto root = makeObject();
    root.getDynamicObject()->setProperty ("name", juce::String::fromUTF8 ("a\xed\xa0\xbc\xed\xbe\xb5" "b\xed\xa0\xbc"));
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
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": [1, {\"b\": 1e999}]}", parsed));
    EXPECT_TRUE (containsNonFiniteNumber (parsed));
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": [1, {\"b\": 1e99}]}", parsed));
    EXPECT_FALSE (containsNonFiniteNumber (parsed));
}
} // namespace
} // namespace vellumar
