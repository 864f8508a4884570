#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace vellumar
{
// A UTF-8 text held in a standard string (the project side's records) as a
// framework string, ending at its first zero byte. The way back is the
// framework's own toStdString().
juce::String toJuceString (const std::string& text);

// True when the text holds nothing but spaces, tabs and line breaks (or
// nothing at all): a name that is required may not be blank.
bool isBlankText (const std::string& text) noexcept;
} // namespace vellumar
