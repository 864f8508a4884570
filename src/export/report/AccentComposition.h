#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// Text pasted from some programs spells "ë" as "e" followed by the combining
// diaeresis (U+0308). The report's fonts show only precomposed letters, so
// such pairs are put together first: every letter followed by a combining
// grave, acute, circumflex, tilde, diaeresis, ring, cedilla or caron becomes
// the one character that the report's encoding has for the pair. A mark that
// makes no such character stays as it is (and is drawn as "?").
juce::String composeAccents (const juce::String& text);
} // namespace vellumar
