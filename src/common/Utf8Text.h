#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace vellumar
{
// A UTF-8 text held in a standard string (the project side's records) as a
// framework string, ending at its first zero byte. The way back is the
// framework's own toStdString().
juce::String toJuceString (const std::string& text);

// True when the text holds nothing but spaces, tabs and line breaks (or
// nothing at all): a name that is required may not be blank.
bool isBlankText (const std::string& text) noexcept;

// One UTF-8 sequence: its code point and its length in bytes, or a length of
// 0 where the bytes are none (cut short, overlong, past U+10FFFF, a stray
// continuation byte). A surrogate half encoded in three bytes counts as a
// sequence, of that half: the framework's strings hold a character typed on
// Windows as two such halves, and earlier versions of the program wrote them
// so into project files.
struct Utf8Sequence
{
    char32_t codePoint = 0;
    int length = 0;
};
Utf8Sequence readUtf8Sequence (const char* at, const char* end) noexcept;

// True when the bytes are UTF-8 text as readUtf8Sequence reads it.
bool isUtf8Text (std::string_view bytes) noexcept;

void appendUtf8 (std::string& out, char32_t codePoint);
} // namespace vellumar
