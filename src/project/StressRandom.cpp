/*
 * Turns raw engine outputs into reals by fixed bit arithmetic alone.
 */
#include "project/StressRandom.h"

#include <cmath>

namespace vellumar
{
double StressRandom::nextCanonical()
{
    const std::uint64_t x1 = nextOutput();
    const std::uint64_t x2 = nextOutput();
    const std::uint64_t bits = (x2 << 21) | (x1 >> 11);
    // Exact, since 53 bits fit a double. The largest value, 2^53-1, scales to just under 1.
    return std::ldexp (static_cast<double> (bits), -53);
}

double StressRandom::uniformReal (double lo, double hi)
{
    return nextCanonical() * (hi - lo) + lo;
}
} // namespace vellumar
