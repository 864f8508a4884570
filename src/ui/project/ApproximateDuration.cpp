#include "ui/project/ApproximateDuration.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace vellumar
{
namespace
{
constexpr std::int64_t longestSeconds = std::numeric_limits<std::int32_t>::max();

// A part between colons: digits only, read in 64 bits and given up as soon as
// it passes the longest duration, so that no length of digits can wrap.
std::optional<std::int64_t> readWholePart (const juce::String& part)
{
    if (part.isEmpty() || ! part.containsOnly ("0123456789"))
        return std::nullopt;

    std::int64_t value = 0;

    for (auto p = part.getCharPointer(); ! p.isEmpty(); ++p)
    {
        value = value * 10 + (std::int64_t) (*p - '0');

        if (value > longestSeconds)
            return std::nullopt;
    }

    return value;
}

// "1:" is two parts, the second empty.
juce::StringArray splitAtColons (const juce::String& text)
{
    juce::StringArray parts;
    auto rest = text;

    for (auto colon = rest.indexOfChar (':'); colon >= 0; colon = rest.indexOfChar (':'))
    {
        parts.add (rest.substring (0, colon));
        rest = rest.substring (colon + 1);
    }

    parts.add (rest);
    return parts;
}

ApproximateDuration plainSeconds (const juce::String& text)
{
    if (! text.containsOnly ("0123456789."))
        return {};

    // The whole text must be one number: "1.2.3" is not 1.2.
    const auto utf8 = text.toStdString();
    double value = 0.0;
    const auto [end, error] = std::from_chars (utf8.data(), utf8.data() + utf8.size(), value);

    if (error != std::errc() || end != utf8.data() + utf8.size())
        return {};

    if (! std::isfinite (value) || value <= 0.0 || value > (double) longestSeconds)
        return {};

    return { value, true };
}
} // namespace

ApproximateDuration parseApproximateDuration (const juce::String& text)
{
    auto remainder = text.trim().toLowerCase();

    if (remainder.isEmpty())
        return {};

    if (remainder.endsWithChar ('s'))
        remainder = remainder.dropLastCharacters (1).trim();

    if (! remainder.containsChar (':'))
        return plainSeconds (remainder);

    const auto parts = splitAtColons (remainder);

    if (parts.size() != 2 && parts.size() != 3)
        return {};

    std::int64_t total = 0;

    for (const auto& part : parts)
    {
        const auto value = readWholePart (part.trim());

        if (! value.has_value())
            return {};

        // Both below 2^31, so the sum stays far inside 64 bits.
        total = total * 60 + *value;

        if (total > longestSeconds)
            return {};
    }

    if (total < 1)
        return {};

    return { (double) total, true };
}
} // namespace vellumar
