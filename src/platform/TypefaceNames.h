#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// A typeface's family ("Inter") and style ("Bold").
struct TypefaceName
{
    juce::String family;
    juce::String style;
};

// The family and style of a typeface however the system named it. On Linux
// the framework names a typeface loaded from memory by family and style
// ("Inter", "Bold"); on Windows by the font's full name with no style
// ("Inter Bold", ""), from which the style word at the end is split off. A
// name without a style word is the family in its regular style.
TypefaceName splitTypefaceName (const juce::String& name, const juce::String& style);
} // namespace vellumar
