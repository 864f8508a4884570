#pragma once

#include <cmath>

namespace vellumar
{
// Reals of the project records are equal when they differ by strictly less
// than this, so that values that went through a text form still match. Two
// NaN values never compare equal.
inline constexpr double recordEqualityTolerance = 1.0e-6;

inline bool recordValuesEqual (double a, double b) noexcept
{
    return std::fabs (a - b) < recordEqualityTolerance;
}
} // namespace vellumar
