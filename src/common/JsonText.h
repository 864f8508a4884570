#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The program's own JSON text writer over juce::var. The framework's writer in
// JUCE 7 escapes every non-ASCII character and ignores the decimal-place
// limit; documents here are written as raw UTF-8 with doubles in the
// framework's number style, limited to 15 decimal places.
enum class JsonLayout
{
    singleLine,  // members separated by ", ", no line break anywhere
    indentedCrlf // two spaces per level, CR LF line ends, no final line end
};

juce::String toJsonText (const juce::var& value, JsonLayout layout);

// A double as a JSON number: the framework's double style with at most 15
// decimal places ("120.0", "0.5", "1.0e7"); a non-finite value is "null".
juce::String formatJsonDouble (double value);

// Limits applied before handing text to the framework's parser, whose
// recursive descent overflows the stack on deeply nested input.
inline constexpr int maxJsonNestingDepth = 512;
inline constexpr size_t maxJsonTextBytes = 256u * 1024u * 1024u;

// Parses JSON text after checking its nesting depth, its size and the length
// of its number literals. The checks read strings as the framework's parser
// does (in double or single quotes, with backslash escapes), so no quote can
// hide brackets or digits from them. Returns false (and leaves `result` void) for text
// that is too deep, too large, holds a number of more than 18 whole digits or
// an exponent of more than 9 digits, or is not JSON. Escaped surrogate pairs
// in strings and names come back as their one character, unpaired halves as
// U+FFFD.
bool parseJsonGuarded (const juce::String& text, juce::var& result);

// True when the value, or anything inside it, is a non-finite double.
bool containsNonFiniteNumber (const juce::var& value);
} // namespace vellumar
