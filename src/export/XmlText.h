#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The longest text a spreadsheet cell may hold, counted in UTF-16 units as
// spreadsheet programs count it; a longer cell makes them reject the file.
inline constexpr int maximumCellTextLength = 32767;

// Removes every character XML 1.0 does not allow: controls other than tab,
// line feed and carriage return, surrogates, U+FFFE and U+FFFF.
juce::String removeForbiddenXmlCharacters (const juce::String& text);

// Cuts the text to maximumCellTextLength UTF-16 units without splitting a
// character.
juce::String limitCellTextLength (const juce::String& text);

// Text safe in XML content and attribute values: forbidden characters are
// removed, then & < > " and ' become entity references.
juce::String escapeXmlText (const juce::String& text);

// The XML declaration, a line feed, then the text.
juce::String withXmlDeclaration (const juce::String& text);
} // namespace vellumar
