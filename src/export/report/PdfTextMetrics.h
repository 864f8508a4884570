#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The width in points of the text as the page draws it: Helvetica (or
// Helvetica-Bold) at the font size, with the same character substitutions
// as the drawn text. Independent of the fonts installed on the machine.
double measureTextWidth (const juce::String& text, double fontSize, bool bold);
} // namespace vellumar
