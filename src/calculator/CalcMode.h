#pragma once

#include <cstdint>

namespace vellumar
{
// Which quantity the engine computes for a segment.
enum class CalcMode : std::int32_t
{
    barsBeats = 0,
    tempo = 1,
    duration = 2,
    perfectFit = 3,
    cueOptimiser = 4
};
} // namespace vellumar
