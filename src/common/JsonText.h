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

// True when the value, or anything inside it, is a non-finite double.
bool containsNonFiniteNumber (const juce::var& value);
} // namespace vellumar
