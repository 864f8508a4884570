#include "common/JsonReader.h"
#include "common/JsonText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vellumar
{
namespace
{
JsonReadReport read (const std::string& text, juce::var& result)
{
    return readJson (text, result);
}

std::string repeated (const std::string& piece, int count)
{
    std::string text;
    text.reserve (piece.size() * (size_t) count);
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string nestedArrays (int depth, const std::string& inside = {})
{
    return std::string ((size_t) depth, '[') + inside + std::string ((size_t) depth, ']');
}

TEST (JsonReader, ValuesComeAsTheProgramUsesThem)
{
    juce::var v;
    ASSERT_TRUE (read (R"({"int": 8, "negative": -2147483647, "edge": -2147483648, "big": 5000000000,)"
                       R"( "largest": 999999999999999999, "one": 1.0, "exponent": 1e3, "minusZero": -0,)"
                       R"( "fraction": 0.12345678901234567890123, "infinite": 1e999, "on": true, "off": false,)"
                       R"( "none": null, "text": "Zo\u00eb \"Cue\"\n\/", "raw": "Zoë ★", "list": [1, [], {}]})",
                       v)
                     .succeeded());

    const struct
    {
        const char* name;
        bool (juce::var::*kind)() const noexcept;
    } kinds[] = {
        { "int", &juce::var::isInt },        { "negative", &juce::var::isInt }, { "edge", &juce::var::isInt64 },
        { "big", &juce::var::isInt64 },      { "largest", &juce::var::isInt64 }, { "one", &juce::var::isDouble },
        { "exponent", &juce::var::isDouble }, { "minusZero", &juce::var::isInt }, { "fraction", &juce::var::isDouble },
        { "infinite", &juce::var::isDouble }, { "on", &juce::var::isBool },      { "none", &juce::var::isVoid },
        { "text", &juce::var::isString },     { "list", &juce::var::isArray },
    };
    for (const auto& k : kinds)
        EXPECT_TRUE ((v[k.name].*k.kind)()) << k.name << ": " << v[k.name].toString();

    EXPECT_EQ ((int) v["int"], 8);
    EXPECT_EQ ((juce::int64) v["edge"], -2147483648LL);
    EXPECT_EQ ((juce::int64) v["largest"], 999999999999999999LL);
    EXPECT_EQ ((double) v["one"], 1.0);
    EXPECT_EQ ((double) v["exponent"], 1000.0);
    EXPECT_TRUE (std::isinf ((double) v["infinite"]));
    EXPECT_FALSE ((bool) v["off"]);
    EXPECT_EQ (v["text"].toString(), juce::String::fromUTF8 ("Zo\xc3\xab \"Cue\"\n/"));
    EXPECT_EQ (v["raw"].toString(), juce::String::fromUTF8 ("Zo\xc3\xab \xe2\x98\x85"));
    ASSERT_EQ (v["list"].size(), 3);
    EXPECT_TRUE (v["list"][1].isArray());
    EXPECT_NE (v["list"][2].getDynamicObject(), nullptr);

    // A name given twice keeps its first place and takes the last value.
    ASSERT_TRUE (read (R"({"a": 1, "b": 2, "a": [3]})", v).succeeded());
    const auto& properties = v.getDynamicObject()->getProperties();
    ASSERT_EQ (properties.size(), 2);
    EXPECT_EQ (properties.getName (0).toString(), "a");
    EXPECT_EQ ((int) properties.getValueAt (0)[0], 3);

    // What the writer writes comes back as it was.
    const auto written = toJsonText (v, JsonLayout::indentedCrlf);
    juce::var back;
    ASSERT_TRUE (parseJsonGuarded (written, back));
    EXPECT_EQ (toJsonText (back, JsonLayout::indentedCrlf), written);
}

// Strict JSON only: the program writes nothing else, and every looser form the
// framework's parser read was one more path for a crafted file.
TEST (JsonReader, RefusesWhatIsNotStrictJson)
{
    const char* const cases[] = {
        "",
        "  \r\n",
        "not json",
        "42",
        "\"text\"",
        "null",
        "{\"a\": ",
        "{\"a\": 1} trailing",
        "{\"a\": 1}}",
        "[1,]",
        "{'a': 1}",
        "['x']",
        "[007]",
        "[- 5]",
        "[+5]",
        "[.5]",
        "[1.]",
        "[NaN]",
        "[\"\\x\"]",
        "[\"\\a\"]",
        "[\"tab\there\"]",
        "[\"\\u00e\"]",
        "[\"nul \\u0000 inside\"]",
        "{\"\": 1}",
        "{\"a\\u0000\": 1}",
        "[1] // comment",
        "[\"\xff\"]",
        "[\"\xc3\"]",
        "[\"\xc0\xaf\"]",     // an overlong form
    };
    for (const auto* text : cases)
    {
        juce::var v { 1 };
        const auto report = read (text, v);
        EXPECT_EQ (report.error, JsonReadError::notJson) << text;
        EXPECT_TRUE (v.isVoid()) << text;
    }
}

// Crafted files that crashed or fooled the reader before: a number reader that
// took any character after a minus sign, and a pre-scan that counted brackets
// the parser then swallowed.
TEST (JsonReader, CraftedTextsFailCleanly)
{
    const struct
    {
        std::string text;
        JsonReadError error;
    } cases[] = {
        { repeated ("[-],", 200000), JsonReadError::notJson },
        { std::string ("[-',") + std::string (100000, '['), JsonReadError::notJson },
        { std::string ("[-z") + std::string (18, '9') + "]", JsonReadError::notJson },
        { std::string ("[-") + std::string (18, '9') + "z]", JsonReadError::notJson },
        { nestedArrays (600), JsonReadError::tooDeep },
        { std::string ("{\"a\": ") + nestedArrays (511) + "}", JsonReadError::none },
        { std::string ("{\"a\": ") + nestedArrays (512) + "}", JsonReadError::tooDeep },
        { std::string (1000000, '['), JsonReadError::tooDeep },
        { repeated ("{\"k\": ", 100000), JsonReadError::tooDeep },
        // Brackets and quotes inside strings are text, escaped quotes included.
        { std::string ("[") + repeated ("\"[{\\\"\", ", 2000) + nestedArrays (511) + "]", JsonReadError::none },
        { std::string ("[\"\\\\\", ") + nestedArrays (512) + "]", JsonReadError::tooDeep },
    };
    for (const auto& c : cases)
    {
        juce::var v;
        const auto report = read (c.text, v);
        EXPECT_EQ (report.error, c.error) << c.text.substr (0, 40);
        EXPECT_EQ (v.isVoid(), c.error != JsonReadError::none) << c.text.substr (0, 40);
        EXPECT_LE (report.deepestNesting, maxJsonNestingDepth);
        if (c.error == JsonReadError::none)
            EXPECT_EQ (report.deepestNesting, maxJsonNestingDepth);
    }
}

// Every member is a search of the object's members before it, and every new
// name a move of the framework's pool of names: a text of millions of names
// took minutes.
TEST (JsonReader, RefusesObjectsOfTooManyNames)
{
    const auto members = [] (int count, bool differentNames) {
        std::string text = "{";
        for (int i = 0; i < count; ++i)
        {
            text += i > 0 ? ", \"" : "\"";
            text += differentNames ? std::string (1, 'n') + std::to_string (i) : std::string ("same");
            text += "\": 1";
        }
        return text + "}";
    };
    const auto objects = [] (int count) {
        std::string text = "[";
        for (int i = 0; i < count; ++i)
        {
            text += i > 0 ? ", {\"n" : "{\"n";
            text += std::to_string (i);
            text += "\": [{\"same\": 1}]}";
        }
        return text + "]";
    };

    const std::pair<std::string, JsonReadError> cases[] = {
        { members (maxJsonObjectMembers, true), JsonReadError::none },
        { members (maxJsonObjectMembers + 1, true), JsonReadError::tooManyNames },
        { members (maxJsonObjectMembers + 1, false), JsonReadError::tooManyNames },
        { objects (maxJsonDistinctNames - 1), JsonReadError::none }, // and "same"
        { objects (maxJsonDistinctNames), JsonReadError::tooManyNames },
        { objects (1000000), JsonReadError::tooManyNames },
    };
    for (const auto& [text, error] : cases)
    {
        juce::var v;
        EXPECT_EQ (read (text, v).error, error) << text.substr (0, 40) << " (" << text.size() << " bytes)";
    }
}

TEST (JsonReader, RefusesNumbersPastTheirLimits)
{
    const std::pair<std::string, bool> cases[] = {
        { "[999999999999999999]", true },  // 18 digits
        { "[-999999999999999999]", true },
        { "[9999999999999999999]", false }, // 19 digits: past 64 bits or not exact there
        { "[-1000000000000000000]", false },
        { "[18446744073709551616]", false },
        { "[-12345678901234567890]", false },
        { "[12345678901234567890.5]", false },
        { "[999999999999999999.5]", true },
        { "[0.12345678901234567890123]", true },
        { "[1e999999999]", true }, // 9 exponent digits: infinity, refused later where a value must be finite
        { "[1e9999999999]", false },
        { "[1E+9999999999]", false },
        { "[1.5e-9999999999]", false },
        { std::string ("[0.") + std::string (62, '1') + "]", true }, // 64 characters
        { std::string ("[0.") + std::string (63, '1') + "]", false },
        { "[\"12345678901234567890123\"]", true }, // digits in a string are text
    };
    for (const auto& [text, accepted] : cases)
    {
        juce::var v;
        const auto report = read (text, v);
        EXPECT_EQ (report.error, accepted ? JsonReadError::none : JsonReadError::numberTooLong) << text;
        EXPECT_EQ (v.isVoid(), ! accepted) << text;
    }
}

// Other JSON writers escape characters beyond U+FFFF as surrogate pairs; they
// must come back as the one character, and unpaired halves (no characters at
// all) as U+FFFD, so that writing the value again gives valid UTF-8.
TEST (JsonReader, JoinsEscapedSurrogatePairs)
{
    const auto note = juce::String::fromUTF8 ("\xf0\x9f\x8e\xb5"); // U+1F3B5
    const auto replacement = juce::String::fromUTF8 ("\xef\xbf\xbd");

    juce::var parsed;
    ASSERT_TRUE (parseJsonGuarded ("{\"a\": \"x\\ud83c\\udfb5y\", \"b\": [\"\\ud83c\", \"\\udfb5\\u00e9\", \"\\uD83C\\uD83C\\uDFB5\"],"
                                   " \"c\": {\"d\\ud83c\\udfb5\": \"\\udfb5\\ud83c\"}, \"e\": \"\\\\ud83c\\\\\\udfb5\","
                                   " \"f\": \"\\ud83c\"}",
                                   parsed));
    EXPECT_EQ (parsed["a"].toString(), "x" + note + "y");
    EXPECT_EQ (parsed["b"][0].toString(), replacement);
    EXPECT_EQ (parsed["b"][1].toString(), replacement + juce::String::fromUTF8 ("\xc3\xa9"));
    EXPECT_EQ (parsed["b"][2].toString(), replacement + note);
    // An escaped backslash starts no escape: the text "\ud83c", a backslash, then a half.
    EXPECT_EQ (parsed["e"].toString(), "\\ud83c\\" + replacement);
    EXPECT_EQ (parsed["f"].toString(), replacement);

    auto* inner = parsed["c"].getDynamicObject();
    ASSERT_NE (inner, nullptr);
    ASSERT_EQ (inner->getProperties().size(), 1);
    EXPECT_EQ (inner->getProperties().getName (0).toString(), "d" + note);
    EXPECT_EQ (inner->getProperties().getValueAt (0).toString(), replacement + replacement);

    const auto written = toJsonText (parsed, JsonLayout::singleLine);
    for (auto p = written.getCharPointer(); ! p.isEmpty(); ++p)
        EXPECT_FALSE (*p >= 0xd800 && *p <= 0xdfff) << written;
    EXPECT_TRUE (written.contains ("\"x" + note + "y\""));

    // Halves encoded as the framework's strings hold them (a character typed on
    // Windows) are read the same way, and may pair with an escaped one.
    ASSERT_TRUE (parseJsonGuarded (juce::String::fromUTF8 ("[\"\xed\xa0\xbc\xed\xbe\xb5|\xed\xa0\xbc|\\ud83c\xed\xbe\xb5\"]"), parsed));
    EXPECT_EQ (parsed[0].toString(), note + "|" + replacement + "|" + note);

    // A half cut off by the end of the text, or outside any string, is still no JSON.
    for (const char* text : { "[\"\\ud83c", "[\"\\ud83c\\udf", "[\\ud83c]" })
        EXPECT_EQ (read (text, parsed).error, JsonReadError::notJson) << text;
}
} // namespace
} // namespace vellumar
