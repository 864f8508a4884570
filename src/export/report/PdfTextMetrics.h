#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The width in points of the text as the page draws it: Helvetica (or
// Helvetica-Bold) at the font size, with the same character substitutions
// as the drawn text. Independent of the fonts installed on the machine.
double measureTextWidth (const juce::String& text, double fontSize, bool bold);

// The text as it fits in `maxWidth` points when drawn as measureTextWidth
// measures it: the text itself when it fits, otherwise its longest start
// (without trailing spaces) followed by an ellipsis "…". Empty when not even
// the ellipsis fits.
juce::String fitTextToWidth (const juce::String& text, double fontSize, bool bold, double maxWidth);
} // namespace vellumar
