#include "common/JsonText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vellumar
{
namespace
{
constexpr int indentSize = 2;

void writeEscapedUnit (juce::MemoryOutputStream& out, unsigned int unit)
{
    out << "\\u" << juce::String::toHexString ((int) unit).paddedLeft ('0', 4);
}

void writeString (juce::MemoryOutputStream& out, const juce::String& text)
{
    out << '"';
    for (auto t = text.getCharPointer();;)
    {
        const auto c = t.getAndAdvance();
        switch (c)
        {
            case 0:
                out << '"';
                return;
            case '"':  out << "\\\""; break;
            case '\\': out << "\\\\"; break;
            case '\b': out << "\\b"; break;
            case '\f': out << "\\f"; break;
            case '\t': out << "\\t"; break;
            case '\r': out << "\\r"; break;
            case '\n': out << "\\n"; break;
            default:
                if (c < 32)
                {
                    writeEscapedUnit (out, (unsigned int) c);
                }
                else
                {
                    // Everything else, non-ASCII included, as raw UTF-8.
                    char utf8[8] = {};
                    juce::CharPointer_UTF8 dest (utf8);
                    dest.write (c);
                    out.write (utf8, (size_t) juce::CharPointer_UTF8::getBytesRequiredFor (c));
                }
                break;
        }
    }
}

void writeNewLine (juce::MemoryOutputStream& out, JsonLayout layout, int indent)
{
    if (layout == JsonLayout::indentedCrlf)
    {
        out << "\r\n";
        out.writeRepeatedByte (' ', (size_t) indent);
    }
}

void writeValue (juce::MemoryOutputStream& out, const juce::var& v, int indent, JsonLayout layout)
{
    const bool oneLine = layout == JsonLayout::singleLine;

    if (v.isString())
    {
        writeString (out, v.toString());
    }
    else if (v.isVoid() || v.isUndefined())
    {
        out << "null";
    }
    else if (v.isBool())
    {
        out << (static_cast<bool> (v) ? "true" : "false");
    }
    else if (v.isInt() || v.isInt64())
    {
        out << juce::String (static_cast<juce::int64> (v));
    }
    else if (v.isDouble())
    {
        out << formatJsonDouble (static_cast<double> (v));
    }
    else if (auto* array = v.getArray())
    {
        out << '[';
        if (! array->isEmpty())
        {
            for (int i = 0; i < array->size(); ++i)
            {
                writeNewLine (out, layout, indent + indentSize);
                writeValue (out, array->getReference (i), indent + indentSize, layout);
                if (i < array->size() - 1)
                    out << (oneLine ? ", " : ",");
            }
            writeNewLine (out, layout, indent);
        }
        out << ']';
    }
    else if (auto* object = v.getDynamicObject())
    {
        const auto& props = object->getProperties();
        out << '{';
        for (int i = 0; i < props.size(); ++i)
        {
            writeNewLine (out, layout, indent + indentSize);
            writeString (out, props.getName (i).toString());
            out << ": ";
            writeValue (out, props.getValueAt (i), indent + indentSize, layout);
            if (i < props.size() - 1)
                out << (oneLine ? ", " : ",");
        }
        writeNewLine (out, layout, indent);
        out << '}';
    }
    else
    {
        // Methods, binary data and foreign objects have no JSON form.
        out << "null";
    }
}

// Trailing zeros of a fixed-point text go, keeping one digit after the point.
juce::String trimFixedPoint (const juce::String& text)
{
    if (! text.containsChar ('.'))
        return text;
    auto end = text.length();
    while (end > 0 && text[end - 1] == '0')
        --end;
    if (end > 0 && text[end - 1] == '.')
        ++end;
    return text.substring (0, end);
}

int decimalPlacesForMagnitude (double absValue)
{
    if (absValue < 1.0)
    {
        if (absValue >= 1.0e-3)
        {
            if (absValue >= 1.0e-1) return 16;
            if (absValue >= 1.0e-2) return 17;
            return 18;
        }
        if (absValue >= 1.0e-4) return 19;
        return 20;
    }
    if (absValue < 1.0e3)
    {
        if (absValue < 1.0e1) return 15;
        if (absValue < 1.0e2) return 14;
        return 13;
    }
    if (absValue < 1.0e4) return 12;
    if (absValue < 1.0e5) return 11;
    return 10;
}

// Follows the framework's parser through the text: a string opens with either
// quote and closes only with the same one, and a backslash inside it takes the
// next character, whatever that is. (A \uXXXX escape needs four hex digits,
// none of them a quote or a backslash.) Calls `visit` for every character
// outside strings, the opening quotes included, and for the final 0; stops
// early when `visit` returns false.
template <typename Visitor>
void forEachCharacterOutsideStrings (const juce::String& text, Visitor&& visit)
{
    juce::juce_wchar openQuote = 0;
    bool escaped = false;

    for (auto p = text.getCharPointer();; ++p)
    {
        const auto c = *p;

        if (openQuote != 0 && c != 0)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == openQuote)
                openQuote = 0;
            continue;
        }

        if (c == '"' || c == '\'')
            openQuote = c;

        if (! visit (c) || c == 0)
            return;
    }
}

bool isTooDeep (const juce::String& text)
{
    int depth = 0;
    bool tooDeep = false;

    forEachCharacterOutsideStrings (text, [&] (juce::juce_wchar c) {
        if (c == '[' || c == '{')
            tooDeep = ++depth > maxJsonNestingDepth;
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
        return ! tooDeep;
    });

    return tooDeep;
}

// The framework's parser gathers the whole-number digits of a literal in a
// signed 64-bit value and an exponent's digits in an int, both without an
// overflow check. Literals past those sizes appear in no document this
// program writes, so such text is refused before it reaches the parser.
bool hasOverlongNumber (const juce::String& text)
{
    constexpr int maxWholeDigits = 18;
    constexpr int maxExponentDigits = 9;

    juce::juce_wchar beforeRun = 0;
    juce::juce_wchar twoBeforeRun = 0;
    juce::juce_wchar previous = 0;
    juce::juce_wchar beforePrevious = 0;
    int runLength = 0;
    bool overlong = false;

    forEachCharacterOutsideStrings (text, [&] (juce::juce_wchar c) {
        if (c >= '0' && c <= '9')
        {
            if (runLength == 0)
            {
                beforeRun = previous;
                twoBeforeRun = beforePrevious;
            }
            ++runLength;
        }
        else if (runLength > 0)
        {
            const auto isExponentMark = [] (juce::juce_wchar ch) { return ch == 'e' || ch == 'E'; };
            const bool exponent = isExponentMark (beforeRun)
                               || ((beforeRun == '+' || beforeRun == '-') && isExponentMark (twoBeforeRun));
            overlong = exponent ? runLength > maxExponentDigits : (beforeRun != '.' && runLength > maxWholeDigits);
            runLength = 0;
        }

        beforePrevious = previous;
        previous = c;
        return ! overlong;
    });

    return overlong;
}

bool isSurrogate (juce::juce_wchar c) noexcept
{
    return c >= 0xd800 && c <= 0xdfff;
}

bool containsSurrogate (const juce::String& text) noexcept
{
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        if (isSurrogate (*p))
            return true;
    return false;
}

// The framework's parser turns every \uXXXX escape into a character of its
// own, so an escaped surrogate pair (the form other JSON writers use for
// characters beyond U+FFFF) arrives as two halves that are no characters and
// no valid UTF-8. A pair becomes its one character; an unpaired half U+FFFD.
juce::String joinSurrogatePairs (const juce::String& text)
{
    if (! containsSurrogate (text))
        return text;

    std::u32string joined;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (c >= 0xd800 && c <= 0xdbff && *p >= 0xdc00 && *p <= 0xdfff)
        {
            const auto low = p.getAndAdvance();
            joined.push_back (static_cast<char32_t> (0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00)));
        }
        else
        {
            joined.push_back (isSurrogate (c) ? U'\xfffd' : static_cast<char32_t> (c));
        }
    }

    return juce::String (juce::CharPointer_UTF32 (reinterpret_cast<const juce::juce_wchar*> (joined.c_str())));
}

void joinSurrogatePairsIn (juce::var& value)
{
    if (value.isString())
    {
        if (containsSurrogate (value.toString()))
            value = joinSurrogatePairs (value.toString());
    }
    else if (auto* array = value.getArray())
    {
        for (auto& element : *array)
            joinSurrogatePairsIn (element);
    }
    else if (auto* object = value.getDynamicObject())
    {
        auto& properties = object->getProperties();
        bool namesNeedRepair = false;

        for (int i = 0; i < properties.size(); ++i)
        {
            joinSurrogatePairsIn (*properties.getVarPointerAt (i));
            namesNeedRepair = namesNeedRepair || containsSurrogate (properties.getName (i).toString());
        }

        // Names cannot be changed in place; the set is rebuilt in its order.
        if (namesNeedRepair)
        {
            juce::NamedValueSet repaired;
            for (const auto& property : properties)
                repaired.set (joinSurrogatePairs (property.name.toString()), property.value);
            properties = std::move (repaired);
        }
    }
}
} // namespace

juce::String formatJsonDouble (double value)
{
    if (! std::isfinite (value))
        return "null";

    const double absValue = std::abs (value);

    // Large, tiny and whole numbers: the framework's own text is already within
    // the limit ("1.0e7", "364.0").
    if (absValue >= 1.0e6 || absValue <= 1.0e-5 || (double) (int) value == value)
        return juce::var (value).toString();

    const int places = std::min (decimalPlacesForMagnitude (absValue), 15);
    return trimFixedPoint (juce::String (value, places));
}

juce::String toJsonText (const juce::var& value, JsonLayout layout)
{
    juce::MemoryOutputStream out;
    writeValue (out, value, 0, layout);
    return out.toUTF8();
}

bool parseJsonGuarded (const juce::String& text, juce::var& result)
{
    result = juce::var();
    if (text.getNumBytesAsUTF8() > maxJsonTextBytes)
        return false;
    if (isTooDeep (text))
        return false;
    if (hasOverlongNumber (text))
        return false;

    juce::var parsed;
    if (juce::JSON::parse (text, parsed).failed())
        return false;
    joinSurrogatePairsIn (parsed);
    result = parsed;
    return true;
}

bool containsNonFiniteNumber (const juce::var& value)
{
    if (value.isDouble())
        return ! std::isfinite (static_cast<double> (value));
    if (auto* array = value.getArray())
        return std::any_of (array->begin(), array->end(), [] (const juce::var& v) { return containsNonFiniteNumber (v); });
    if (auto* object = value.getDynamicObject())
    {
        for (const auto& prop : object->getProperties())
            if (containsNonFiniteNumber (prop.value))
                return true;
    }
    return false;
}
} // namespace vellumar
