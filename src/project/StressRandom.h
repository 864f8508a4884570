#pragma once

#include <cstdint>
#include <random>

namespace vellumar
{
// The seeded draw behind the stress-test project. The Mersenne Twister's
// outputs are fixed by its definition, but the standard library's
// distributions are not: each library combines the outputs its own way, so
// the draws from them are built here by hand.
class StressRandom
{
public:
    static constexpr std::uint32_t defaultSeed = 94469719u;

    explicit StressRandom (std::uint32_t seed = defaultSeed) : engine (seed) {}

    // One raw engine output.
    std::uint32_t nextOutput() { return static_cast<std::uint32_t> (engine()); }

    // A value in [0, 1) from two outputs x1 then x2: the top 32 of its 53 bits
    // come from x2, the low 21 from the top of x1.
    double nextCanonical();

    // nextCanonical scaled to [lo, hi): multiplied first, then added.
    double uniformReal (double lo, double hi);

private:
    std::mt19937 engine;
};
} // namespace vellumar
