/*
 * Lenient helpers around the framework's var type: building object vars, reading their properties,
 * and reading one stored value as an int, double, bool or text without failing. Each reader checks
 * the var's kind in turn and falls back to 0, false or the empty text for any other kind.
 * Non-finite doubles become 0 before use, and texts read as integers go through a local digit
 * scanner that saturates.
 */
#include "common/JsonHelpers.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
// The leading whole number of a text as the framework reads it, but held in
// 64 bits and saturated instead of wrapping on long digit runs.
std::int32_t leadingWholeNumber (const juce::String& text) noexcept
{
    // One past the largest int32, so a clamped magnitude still negates to exactly the smallest
    // int32 ("-2147483648"), while longer digit runs stop growing and cannot overflow 64 bits.
    constexpr std::int64_t limit = std::int64_t { std::numeric_limits<std::int32_t>::max() } + 1;

    auto p = text.getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';
    if (negative)
        ++p;

    std::int64_t magnitude = 0;
    // Stops at the first non-digit: "12abc" gives 12, "abc" gives 0.
    for (; p.isDigit(); ++p)
        magnitude = std::min (magnitude * 10 + (*p - '0'), limit);

    return saturateToInt32 (negative ? -magnitude : magnitude);
}

double finiteOrZero (double value) noexcept
{
    return std::isfinite (value) ? value : 0.0;
}
} // namespace

juce::var makeJsonObject()
{
    return juce::var (new juce::DynamicObject());
}

void setJsonProperty (const juce::var& object, const juce::Identifier& name, const juce::var& value)
{
    if (auto* dynamicObject = object.getDynamicObject())
        dynamicObject->setProperty (name, value);
}

juce::var getJsonProperty (const juce::var& object, const juce::Identifier& name)
{
    if (auto* dynamicObject = object.getDynamicObject())
        if (auto* found = dynamicObject->getProperties().getVarPointer (name))
            return *found;

    return {};
}

bool isJsonObject (const juce::var& value) noexcept
{
    return value.getDynamicObject() != nullptr;
}

std::int32_t readJsonInt (const juce::var& value) noexcept
{
    if (value.isInt())
        return static_cast<int> (value);
    if (value.isInt64())
        return saturateToInt32 (static_cast<std::int64_t> (static_cast<juce::int64> (value)));
    // NaN and infinities become 0 first, so the saturating conversion only ever sees a finite
    // value.
    if (value.isDouble())
        return saturateToInt32 (finiteOrZero (static_cast<double> (value)));
    if (value.isBool())
        return static_cast<bool> (value) ? 1 : 0;
    if (value.isString())
        return leadingWholeNumber (value.toString());
    return 0;
}

double readJsonDouble (const juce::var& value) noexcept
{
    // Void, object and array vars are excluded before the cast.
    if (value.isInt() || value.isInt64() || value.isDouble() || value.isBool() || value.isString())
        return finiteOrZero (static_cast<double> (value));
    return 0.0;
}

bool readJsonBool (const juce::var& value) noexcept
{
    if (value.isBool())
        return static_cast<bool> (value);
    if (value.isInt() || value.isInt64())
        return static_cast<juce::int64> (value) != 0;
    if (value.isDouble())
        return finiteOrZero (static_cast<double> (value)) != 0.0;
    if (value.isString())
    {
        const auto text = value.toString();
        const auto trimmed = text.trim();
        // The untrimmed text goes to the scanner, which skips leading blanks itself; " Yes " and "
        // 7" both read as true.
        return leadingWholeNumber (text) != 0 || trimmed.equalsIgnoreCase ("true") || trimmed.equalsIgnoreCase ("yes");
    }
    return false;
}

juce::String readJsonText (const juce::var& value)
{
    if (value.isString())
        return value.toString();
    if (value.isInt() || value.isInt64() || value.isBool())
        return value.toString();
    // A NaN or infinite double gives the empty text rather than its printed form.
    if (value.isDouble() && std::isfinite (static_cast<double> (value)))
        return value.toString();
    return {};
}
} // namespace vellumar
