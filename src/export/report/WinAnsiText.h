#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace vellumar
{
// The report's fonts are the standard Helvetica faces with WinAnsiEncoding, so
// page text is written as one byte a character in that encoding.

// The character's WinAnsi byte, or '?' for a character the fonts cannot show
// (control characters included).
unsigned char toWinAnsiByte (juce::juce_wchar character) noexcept;

// The text, its letters and combining accents composed, transcoded to WinAnsi
// bytes, one a character.
std::string toWinAnsi (const juce::String& text);

// The text transcoded to WinAnsi and made safe inside a literal string of the
// page description: every backslash doubled, then every parenthesis preceded
// by a backslash.
std::string escapePdfText (const juce::String& text);
} // namespace vellumar
