/*
 * Writes juce::var values as JSON text. writeValue walks the value recursively: strings go to
 * writeString, doubles to formatJsonDouble, and line breaks with indentation to writeNewLine,
 * which only acts in the indented layout. All output collects in one MemoryOutputStream, which
 * toJsonText turns into a string at the end. formatJsonDouble picks a number of decimal places
 * from the value's magnitude, caps it at 15 and trims trailing zeros. containsNonFiniteNumber
 * walks the same shapes to find doubles that the writer would turn into null.
 */
#include "common/JsonText.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
// Spaces added per nesting level in the indented layout; the indent passed around counts spaces,
// not levels.
constexpr int indentSize = 2;

void writeEscapedUnit (juce::MemoryOutputStream& out, unsigned int unit)
{
    out << "\\u" << juce::String::toHexString ((int) unit).paddedLeft ('0', 4);
}

void writeString (juce::MemoryOutputStream& out, const juce::String& text)
{
    out << '"';
    // The loop only ends at the string's terminating zero, read as character 0, which closes the
    // quote and returns.
    for (auto t = text.getCharPointer();;)
    {
        auto c = t.getAndAdvance();

        // A framework string holds a character typed on Windows as two
        // surrogate halves, which are no UTF-8: a pair is written as its
        // character, a half alone as U+FFFD.
        if (c >= 0xd800 && c <= 0xdfff)
        {
            const auto next = *t;
            if (c <= 0xdbff && next >= 0xdc00 && next <= 0xdfff)
            {
                // A high half and a low half combine, so D83D followed by DE00 gives 0x10000 +
                // (0x3D << 10) + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xd800) << 10) + (next - 0xdc00);
                // The low half is consumed here so the next pass does not read it again as a lone
                // half.
                ++t;
            }
            else
            {
                // A high half not followed by a low one, or a low half on its own, becomes U+FFFD;
                // the character after it is left for the next pass.
                c = 0xfffd;
            }
        }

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
                    // The zero-filled buffer holds the at most four bytes of one character; only
                    // the bytes the character needs are written out.
                    juce::CharPointer_UTF8 dest (utf8);
                    dest.write (c);
                    out.write (utf8, (size_t) juce::CharPointer_UTF8::getBytesRequiredFor (c));
                }
                break;
        }
    }
}

// The single-line layout writes nothing here, so the separators alone space its output.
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
    // oneLine only chooses the separator; line breaks are left to writeNewLine.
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
        // Both integer widths go out through int64, so a 64-bit value is not cut to 32 bits.
        out << juce::String (static_cast<juce::int64> (v));
    }
    else if (v.isDouble())
    {
        out << formatJsonDouble (static_cast<double> (v));
    }
    else if (auto* array = v.getArray())
    {
        out << '[';
        // An empty array skips the line breaks as well and comes out as "[]" in both layouts.
        if (! array->isEmpty())
        {
            for (int i = 0; i < array->size(); ++i)
            {
                writeNewLine (out, layout, indent + indentSize);
                writeValue (out, array->getReference (i), indent + indentSize, layout);
                // A comma follows every element but the last, so there is never a trailing comma.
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
            // Member names go through the same escaping and surrogate handling as string values.
            writeString (out, props.getName (i).toString());
            out << ": ";
            writeValue (out, props.getValueAt (i), indent + indentSize, layout);
            if (i < props.size() - 1)
                out << (oneLine ? ", " : ",");
        }
        // The closing brace goes on its own line at the parent's indent.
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
    // A text without a point is whole; without this guard the zeros of "100" would be trimmed.
    if (! text.containsChar ('.'))
        return text;
    auto end = text.length();
    while (end > 0 && text[end - 1] == '0')
        --end;
    // Stripping "2.000" reaches "2."; stepping back over the point keeps "2.0".
    if (end > 0 && text[end - 1] == '.')
        ++end;
    return text.substring (0, end);
}

// One more place for each decade smaller: 5 gives 15, 50 gives 14, 5000 gives 12, anything from
// 1e5 up gives 10; every value below 1 gets 16 to 20, which the cap of 15 in formatJsonDouble
// brings back to 15.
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

} // namespace

juce::String formatJsonDouble (double value)
{
    if (! std::isfinite (value))
        return "null";

    // Because the tests below are joined with ||, the cast to int is only reached for magnitudes
    // under 1e6, which fit in an int.
    const double absValue = std::abs (value);

    // Large, tiny and whole numbers: the framework's own text is already within
    // the limit ("1.0e7", "364.0").
    if (absValue >= 1.0e6 || absValue <= 1.0e-5 || (double) (int) value == value)
        return juce::var (value).toString();

    // For 0.5 the table gives 16, capped to 15, so "0.500000000000000" is trimmed to "0.5".
    const int places = std::min (decimalPlacesForMagnitude (absValue), 15);
    return trimFixedPoint (juce::String (value, places));
}

juce::String toJsonText (const juce::var& value, JsonLayout layout)
{
    juce::MemoryOutputStream out;
    writeValue (out, value, 0, layout);
    // The stream's bytes are read back as UTF-8 into a framework string.
    return out.toUTF8();
}

bool containsNonFiniteNumber (const juce::var& value)
{
    // Recurses through arrays and object members; any other kind of value, strings included,
    // counts as finite.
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
