#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vellumar
{
// Nearest whole number with halves going to the even neighbour, the rounding
// every calculation uses unless it says otherwise. Works on doubles so that
// huge values never wrap.
inline double roundHalfEven (double value) noexcept
{
    if (! std::isfinite (value))
        return value;

    const auto below = std::floor (value);
    const auto fraction = value - below;

    if (fraction > 0.5)
        return below + 1.0;

    if (fraction < 0.5)
        return below;

    return std::fmod (below, 2.0) == 0.0 ? below : below + 1.0;
}

// Clamps a wide value into the 32-bit range instead of letting it wrap.
inline std::int32_t saturateToInt32 (std::int64_t value) noexcept
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t> (value < lowest ? lowest : (value > highest ? highest : value));
}

// Converts a whole-valued double to 32 bits, saturating; NaN gives 0.
inline std::int32_t saturateToInt32 (double value) noexcept
{
    if (std::isnan (value))
        return 0;

    if (value >= static_cast<double> (std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();

    if (value <= static_cast<double> (std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();

    return static_cast<std::int32_t> (value);
}
} // namespace vellumar
