#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <string_view>

namespace vellumar
{
// The program's one JSON reader. It reads strict JSON straight into
// juce::var values and enforces its limits itself, while it parses: no check
// runs over the text beforehand, and no stack grows with the nesting.
inline constexpr int maxJsonNestingDepth = 512;
inline constexpr size_t maxJsonTextBytes = 256u * 1024u * 1024u;

// Number literals: no document of this program holds a longer one. A whole
// part of more than 18 digits would not fit, or not exactly, in a 64-bit
// integer.
inline constexpr size_t maxJsonNumberCharacters = 64;
inline constexpr int maxJsonWholeDigits = 18;
inline constexpr int maxJsonExponentDigits = 9;

// Names: an object's members each cost a search of those before them, and a
// name new to the framework's pool of names a move of the pool, so a crafted
// text of millions of names would keep the program busy for hours. The
// program's own objects hold at most 28 members, its documents fewer than
// 100 different names.
inline constexpr int maxJsonObjectMembers = 256;
inline constexpr int maxJsonDistinctNames = 4096;

enum class JsonReadError
{
    none,
    notJson,      // not strict JSON, a root that is not an object or an array, or a string holding U+0000
    tooLarge,     // more than maxJsonTextBytes
    tooDeep,      // objects and arrays nested more than maxJsonNestingDepth deep
    numberTooLong, // a number literal past the limits above
    tooManyNames   // an object with more members, or a text with more different names, than above
};

struct JsonReadReport
{
    JsonReadError error = JsonReadError::notJson;

    // The most objects and arrays that were open at once (the root is 1).
    int deepestNesting = 0;

    bool succeeded() const noexcept { return error == JsonReadError::none; }
};

// Reads UTF-8 JSON text whose root is an object or an array. Values come as
// the framework's parser made them: a whole number as an int when it fits in
// 32 bits, otherwise as an int64; a number with a fraction or an exponent
// (1.0 too) as a double, 1e999 as infinity; strings and names as UTF-8, a
// surrogate pair (escaped, or encoded as the framework's strings hold it) as
// its one character and an unpaired half as U+FFFD. A name given twice keeps
// its first place and its last value. On failure `result` is void.
JsonReadReport readJson (std::string_view utf8, juce::var& result);

// readJson over the framework string's UTF-8; false on any failure.
bool parseJsonGuarded (const juce::String& text, juce::var& result);
} // namespace vellumar
