#include "common/Utf8Text.h"

namespace vellumar
{
juce::String toJuceString (const std::string& text)
{
    // c_str() makes the text end at its first zero byte.
    return juce::String::fromUTF8 (text.c_str());
}
} // namespace vellumar
