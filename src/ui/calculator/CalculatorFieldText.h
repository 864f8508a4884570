#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

namespace vellumar
{
// How the calculator's number fields read their text, and how they show a value.

// The leading whole number of the trimmed text, 0 when it starts with no
// digit (the empty text included). However many digits are typed, the value
// saturates at the largest 32-bit number.
std::int32_t readWholeNumberField (const juce::String& text);

// When a decimal field is read: on every keystroke, or when the field commits.
enum class DecimalFieldRead
{
    whileTyping,
    onCommit
};

// The value of a decimal field: 0 for the empty text; "." is no value while
// typing and 0 on commit. A value that is not finite (a run of digits too long
// for a double) is no value at all: the segment never receives it.
std::optional<double> readDecimalField (const juce::String& text, DecimalFieldRead when);
} // namespace vellumar
