/*
 * Tests the JSON helpers around juce::var. Setting a property keeps an existing name in its place,
 * and getting one never fails on a missing name or a value that is not an object. The lenient
 * readers turn any value into an int, double, bool or text without wrapping, and take wrong types
 * and non-finite numbers as missing.
 */
#include "common/JsonHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
TEST (JsonHelpers, SetKeepsThePlaceOfAnExistingNameAndGetNeverFails)
{
    auto object = makeJsonObject();
    setJsonProperty (object, "a", 1);
    setJsonProperty (object, "b", 2);
    // Setting "a" again replaces its value but leaves it first, ahead of "b".
    setJsonProperty (object, "a", "again");

    const auto& props = object.getDynamicObject()->getProperties();
    ASSERT_EQ (props.size(), 2);
    EXPECT_EQ (props.getName (0).toString(), "a");
    EXPECT_EQ (props.getValueAt (0).toString(), "again");
    EXPECT_EQ (props.getName (1).toString(), "b");

    EXPECT_EQ (getJsonProperty (object, "b"), juce::var (2));
    EXPECT_TRUE (getJsonProperty (object, "missing").isVoid());
    // A number or an array has no properties, so the lookup gives void instead of failing.
    EXPECT_TRUE (getJsonProperty (juce::var (5), "a").isVoid());
    EXPECT_TRUE (getJsonProperty (juce::var (juce::Array<juce::var> { 1 }), "a").isVoid());

    // Setting on a var without an object is ignored rather than crashing.
    juce::var notAnObject { "text" };
    setJsonProperty (notAnObject, "a", 1);
    EXPECT_EQ (notAnObject.toString(), "text");

    EXPECT_TRUE (isJsonObject (object));
    EXPECT_FALSE (isJsonObject (juce::var (juce::Array<juce::var>())));
}

TEST (JsonHelpers, LenientReadersNeverWrapAndTakeWrongTypesAsMissing)
{
    const auto inf = std::numeric_limits<double>::infinity();
    const auto intMax = std::numeric_limits<std::int32_t>::max();
    const auto intMin = std::numeric_limits<std::int32_t>::min();
    auto object = makeJsonObject();
    setJsonProperty (object, "x", 1);

    struct Case
    {
        juce::var value;
        std::int32_t asInt;
        double asDouble;
        bool asBool;
        const char* asText;
    };
    // Doubles truncate toward zero for the int (-2.7 gives -2), and 64-bit or huge values clamp to
    // the int32 limits. Infinity and NaN read as missing everywhere. A string gives its leading
    // number, so "1e3" is 1 as an int but 1000.0 as a double, while "1e999" is not finite and
    // reads as 0.0. A string's bool is true for " Yes " and "TRUE", and false for "no" and "inf".
    // false reads as the text "0"; objects and arrays read as missing.
    const Case cases[] = {
        { juce::var(), 0, 0.0, false, "" },
        { 7, 7, 7.0, true, "7" },
        { (juce::int64) 4294967297LL, intMax, 4294967297.0, true, "4294967297" },
        { (juce::int64) -4294967297LL, intMin, -4294967297.0, true, "-4294967297" },
        { 1.5, 1, 1.5, true, "1.5" },
        { -2.7, -2, -2.7, true, "-2.7" },
        { 1.0e300, intMax, 1.0e300, true, "1.0e300" },
        { inf, 0, 0.0, false, "" },
        { -inf, 0, 0.0, false, "" },
        { std::numeric_limits<double>::quiet_NaN(), 0, 0.0, false, "" },
        { true, 1, 1.0, true, "1" },
        { false, 0, 0.0, false, "0" },
        { " 12abc", 12, 12.0, true, " 12abc" },
        { "-3", -3, -3.0, true, "-3" },
        { "99999999999999999999999", intMax, 1.0e23, true, "99999999999999999999999" },
        { "1e3", 1, 1000.0, true, "1e3" },
        { "inf", 0, 0.0, false, "inf" },
        { "1e999", 1, 0.0, true, "1e999" },
        { " Yes ", 0, 0.0, true, " Yes " },
        { "TRUE", 0, 0.0, true, "TRUE" },
        { "no", 0, 0.0, false, "no" },
        { object, 0, 0.0, false, "" },
        { juce::Array<juce::var> { 1, 2 }, 0, 0.0, false, "" },
    };

    for (const auto& c : cases)
    {
        // The value's text labels every failed expectation of the case.
        SCOPED_TRACE (c.value.toString());
        EXPECT_EQ (readJsonInt (c.value), c.asInt);
        EXPECT_DOUBLE_EQ (readJsonDouble (c.value), c.asDouble);
        EXPECT_EQ (readJsonBool (c.value), c.asBool);
        EXPECT_EQ (readJsonText (c.value), juce::String (c.asText));
    }
}
} // namespace
} // namespace vellumar
