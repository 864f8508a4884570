#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar::theme
{
inline constexpr const char* monospaceFamilyName = "JetBrains Mono";

// The font for every figure that has to line up in columns (timecodes, tempos,
// bar counts). JetBrains Mono has fixed-width digits in every face, so no
// tabular-figures feature is needed.
inline juce::Font monospaceFont (float height, int styleFlags = juce::Font::plain)
{
    return juce::Font (monospaceFamilyName, height, styleFlags);
}
} // namespace vellumar::theme
