#include "common/JsonReader.h"

#include "common/Utf8Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vellumar
{
namespace
{
bool isHighHalf (char32_t c) noexcept { return c >= 0xd800 && c <= 0xdbff; }
bool isLowHalf (char32_t c) noexcept { return c >= 0xdc00 && c <= 0xdfff; }
bool isDigit (char c) noexcept { return c >= '0' && c <= '9'; }

// Reads the text in one pass, left to right. Objects and arrays being read
// wait on a stack of their own, so the machine's stack stays the same however
// deep the text nests; every limit is checked where its part of the text is
// read, before anything is built from it.
class Reader
{
public:
    explicit Reader (std::string_view text) : p (text.data()), end (text.data() + text.size()) {}

    JsonReadReport read (juce::var& result)
    {
        JsonReadReport report;
        const bool accepted = readDocument();
        report.error = accepted ? JsonReadError::none : failure;
        report.deepestNesting = deepest;
        if (accepted)
            result = std::move (root);
        return report;
    }

private:
    struct Container
    {
        juce::var value;
        juce::Array<juce::var>* elements = nullptr; // an array's, else null
        juce::NamedValueSet* properties = nullptr;  // an object's, else null
        juce::Identifier name;                      // the name whose value comes next
        int members = 0;
    };

    // A string's text: a part of the input when it holds no escape, else the
    // decoded copy in `scratch`.
    struct Text
    {
        const char* start = nullptr;
        const char* finish = nullptr;
    };

    bool fail (JsonReadError error)
    {
        failure = error;
        return false;
    }

    void skipSpace() noexcept
    {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }

    bool readDocument()
    {
        skipSpace();
        if (p == end || (*p != '{' && *p != '['))
            return fail (JsonReadError::notJson);

        bool opened = false;
        if (! readValue (opened))
            return false;

        // After a container opens, its first member or its end comes next;
        // after a member, a comma or the end.
        while (! open.empty())
        {
            skipSpace();
            if (p == end)
                return fail (JsonReadError::notJson);

            const bool inArray = open.back().elements != nullptr;
            if (*p == (inArray ? ']' : '}'))
            {
                ++p;
                if (! close())
                    return false;
                opened = false;
                continue;
            }

            if (! opened)
            {
                if (*p != ',')
                    return fail (JsonReadError::notJson);
                ++p;
                skipSpace();
            }

            if (! inArray && ! readName())
                return false;
            if (! readValue (opened))
                return false;
        }

        skipSpace();
        return p == end || fail (JsonReadError::notJson);
    }

    bool readName()
    {
        Text name;
        if (p == end || *p != '"' || ! readString (name))
            return fail (JsonReadError::notJson);

        // As the framework's parser: a name is never empty.
        if (name.start == name.finish)
            return fail (JsonReadError::notJson);

        auto& container = open.back();
        if (++container.members > maxJsonObjectMembers)
            return fail (JsonReadError::tooManyNames);

        // Each different name is looked up in the framework's pool once per
        // text; the pool keeps the text that the key views.
        const std::string_view text (name.start, (size_t) (name.finish - name.start));
        auto known = names.find (text);
        if (known == names.end())
        {
            if ((int) names.size() >= maxJsonDistinctNames)
                return fail (JsonReadError::tooManyNames);
            const juce::Identifier pooled (juce::CharPointer_UTF8 (name.start), juce::CharPointer_UTF8 (name.finish));
            const auto& pooledText = pooled.toString();
            known = names.emplace (std::string_view (pooledText.toRawUTF8(), pooledText.getNumBytesAsUTF8()), pooled).first;
        }
        container.name = known->second;

        skipSpace();
        if (p == end || *p != ':')
            return fail (JsonReadError::notJson);
        ++p;
        return true;
    }

    bool readValue (bool& opened)
    {
        skipSpace();
        if (p == end)
            return fail (JsonReadError::notJson);

        opened = false;
        switch (*p)
        {
            case '{':
                ++p;
                opened = true;
                return openContainer (juce::var (new juce::DynamicObject()));
            case '[':
                ++p;
                opened = true;
                return openContainer (juce::var (juce::Array<juce::var>()));
            case '"':
            {
                Text text;
                if (! readString (text))
                    return false;
                return add (juce::String (juce::CharPointer_UTF8 (text.start), juce::CharPointer_UTF8 (text.finish)));
            }
            case 't': return readWord ("true", true);
            case 'f': return readWord ("false", false);
            case 'n': return readWord ("null", juce::var());
            default:  return readNumber();
        }
    }

    bool readWord (const char* word, juce::var value)
    {
        const auto length = std::strlen (word);
        if ((size_t) (end - p) < length || std::memcmp (p, word, length) != 0)
            return fail (JsonReadError::notJson);
        p += length;
        return add (std::move (value));
    }

    // p is at the string's opening quote. Fails on a control character, an
    // unknown escape, an escaped U+0000 (which no framework string can hold)
    // and bytes that are not UTF-8 text.
    bool readString (Text& text)
    {
        const char* const start = ++p;

        // Most strings hold no escape and no surrogate half: they are read in place.
        while (p < end)
        {
            const auto c = (unsigned char) *p;
            if (c == '"')
            {
                text = { start, p++ };
                return true;
            }
            if (c == '\\' || c < 0x20)
                break;
            if (c < 0x80)
            {
                ++p;
                continue;
            }
            const auto sequence = readUtf8Sequence (p, end);
            if (sequence.length == 0)
                return fail (JsonReadError::notJson);
            if (isHighHalf (sequence.codePoint) || isLowHalf (sequence.codePoint))
                break;
            p += sequence.length;
        }

        scratch.assign (start, p);
        pendingHigh = 0;

        while (p < end)
        {
            const auto c = (unsigned char) *p;

            if (c == '"')
            {
                ++p;
                if (pendingHigh != 0)
                    appendUtf8 (scratch, U'\xfffd');
                text = { scratch.data(), scratch.data() + scratch.size() };
                return true;
            }

            if (c < 0x20)
                return fail (JsonReadError::notJson);

            if (c == '\\')
            {
                char32_t escaped = 0;
                if (! readEscape (escaped))
                    return fail (JsonReadError::notJson);
                put (escaped);
            }
            else if (c < 0x80 && pendingHigh == 0)
            {
                // A run of plain characters at once.
                const char* const run = p;
                while (p < end && (unsigned char) *p >= 0x20 && (unsigned char) *p < 0x80 && *p != '"' && *p != '\\')
                    ++p;
                scratch.append (run, p);
            }
            else
            {
                const auto sequence = readUtf8Sequence (p, end);
                if (sequence.length == 0)
                    return fail (JsonReadError::notJson);
                p += sequence.length;
                put (sequence.codePoint);
            }
        }

        return fail (JsonReadError::notJson); // no closing quote
    }

    bool readEscape (char32_t& c)
    {
        if (end - p < 2)
            return false;

        const auto kind = p[1];
        p += 2;
        switch (kind)
        {
            case '"':  c = '"'; return true;
            case '\\': c = '\\'; return true;
            case '/':  c = '/'; return true;
            case 'b':  c = '\b'; return true;
            case 'f':  c = '\f'; return true;
            case 'n':  c = '\n'; return true;
            case 'r':  c = '\r'; return true;
            case 't':  c = '\t'; return true;
            case 'u':  break;
            default:   return false;
        }

        if (end - p < 4)
            return false;
        c = 0;
        for (int i = 0; i < 4; ++i)
        {
            const auto digit = juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) *p++);
            if (digit < 0)
                return false;
            c = (c << 4) | (char32_t) digit;
        }
        return c != 0;
    }

    // A code point of a string with escapes or surrogate halves, escaped or
    // encoded: a high half followed at once by a low one is their character,
    // every other half U+FFFD.
    void put (char32_t c)
    {
        if (pendingHigh != 0)
        {
            const auto high = std::exchange (pendingHigh, 0);
            if (isLowHalf (c))
            {
                appendUtf8 (scratch, 0x10000 + ((high - 0xd800) << 10) + (c - 0xdc00));
                return;
            }
            appendUtf8 (scratch, U'\xfffd');
        }

        if (isHighHalf (c))
            pendingHigh = c;
        else
            appendUtf8 (scratch, isLowHalf (c) ? U'\xfffd' : c);
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, within the length limits.
    bool readNumber()
    {
        const char* const start = p;
        const bool negative = *p == '-';
        if (negative)
            ++p;

        const auto digitsFrom = [this] (const char* from) { while (p < end && isDigit (*p)) ++p; return p - from; };

        if (p == end || ! isDigit (*p))
            return fail (JsonReadError::notJson);
        const char* const whole = p;
        const auto wholeDigits = *p == '0' ? (++p, 1) : digitsFrom (p);

        bool hasFraction = false;
        if (p < end && *p == '.')
        {
            hasFraction = true;
            if (digitsFrom (++p) == 0)
                return fail (JsonReadError::notJson);
        }

        bool negativeExponent = false;
        std::ptrdiff_t exponentDigits = -1;
        if (p < end && (*p == 'e' || *p == 'E'))
        {
            ++p;
            if (p < end && (*p == '+' || *p == '-'))
                negativeExponent = *p++ == '-';
            exponentDigits = digitsFrom (p);
            if (exponentDigits == 0)
                return fail (JsonReadError::notJson);
        }

        if ((size_t) (p - start) > maxJsonNumberCharacters || wholeDigits > maxJsonWholeDigits
            || exponentDigits > maxJsonExponentDigits)
            return fail (JsonReadError::numberTooLong);

        if (! hasFraction && exponentDigits < 0)
        {
            // At most 18 digits: no overflow on the way.
            std::int64_t magnitude = 0;
            for (auto digit = whole; digit < p; ++digit)
                magnitude = magnitude * 10 + (*digit - '0');

            // As the framework's parser: an int while the magnitude fits in 31 bits.
            const auto value = negative ? -magnitude : magnitude;
            return magnitude >> 31 == 0 ? add ((int) value) : add ((juce::int64) value);
        }

        double value = 0.0;
        const auto converted = std::from_chars (start, p, value);
        if (converted.ec == std::errc::result_out_of_range)
        {
            // Within the length limits only the exponent takes a number out
            // of range: 1e999 is infinity, as it was, and 1e-999 zero.
            value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
            value = negative ? -value : value;
        }
        else if (converted.ec != std::errc() || converted.ptr != p)
        {
            return fail (JsonReadError::notJson);
        }
        return add (value);
    }

    bool openContainer (juce::var&& value)
    {
        if ((int) open.size() >= maxJsonNestingDepth)
            return fail (JsonReadError::tooDeep);

        Container container;
        container.value = std::move (value);
        container.elements = container.value.getArray();
        if (auto* object = container.value.getDynamicObject())
            container.properties = &object->getProperties();

        open.push_back (std::move (container));
        deepest = std::max (deepest, (int) open.size());
        return true;
    }

    bool close()
    {
        auto finished = std::move (open.back().value);
        open.pop_back();

        if (open.empty())
        {
            root = std::move (finished);
            return true;
        }
        return add (std::move (finished));
    }

    bool add (juce::var&& value)
    {
        auto& container = open.back();
        if (container.elements != nullptr)
            container.elements->add (std::move (value));
        else
            container.properties->set (container.name, std::move (value)); // a name given twice keeps its place
        return true;
    }

    const char* p;
    const char* const end;
    std::vector<Container> open;
    std::unordered_map<std::string_view, juce::Identifier> names;
    juce::var root;
    std::string scratch;
    char32_t pendingHigh = 0;
    JsonReadError failure = JsonReadError::notJson;
    int deepest = 0;
};
} // namespace

JsonReadReport readJson (std::string_view utf8, juce::var& result)
{
    result = juce::var();

    if (utf8.size() > maxJsonTextBytes)
    {
        JsonReadReport report;
        report.error = JsonReadError::tooLarge;
        return report;
    }

    return Reader (utf8).read (result);
}

bool parseJsonGuarded (const juce::String& text, juce::var& result)
{
    const auto* utf8 = text.toRawUTF8();
    return readJson (std::string_view (utf8, std::strlen (utf8)), result).succeeded();
}
} // namespace vellumar
