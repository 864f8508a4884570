#include "common/Utf8Text.h"

namespace vellumar
{
juce::String toJuceString (const std::string& text)
{
    // c_str() makes the text end at its first zero byte.
    return juce::String::fromUTF8 (text.c_str());
}

bool isBlankText (const std::string& text) noexcept
{
    return text.find_first_not_of (" \t\r\n") == std::string::npos;
}
} // namespace vellumar
