#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace vellumar
{
// A UTF-8 text held in a standard string (the project side's records) as a
// framework string, ending at its first zero byte. The way back is the
// framework's own toStdString().
juce::String toJuceString (const std::string& text);
} // namespace vellumar
