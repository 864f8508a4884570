#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// The leading whole number of a text as C's atoi reads it: white space, an
// optional sign, then the digits up to the first other character; no digits
// read 0. A number past the 32-bit range gives the nearest end of it instead
// of wrapping. What a reel, a date piece or any other typed count starts with.
std::int32_t readLeadingInteger (const juce::String& text) noexcept;
} // namespace vellumar
