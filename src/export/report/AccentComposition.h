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

// The composed characters of a text, one at a time, so that a caller that
// needs only the start of a long text composes only that start. Each
// character is handed out once the next one is known not to compose with it.
class ComposedCharacters
{
public:
    explicit ComposedCharacters (const juce::String& text);

    // The next composed character, or 0 once the text is used up.
    juce::juce_wchar next();

private:
    juce::String source; // keeps the characters alive for `position`
    juce::String::CharPointerType position;
};
} // namespace vellumar
