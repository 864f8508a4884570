#pragma once

#include <string>

namespace vellumar
{
// The project's frame rate: one row of the frame-rate table.
struct FpsSetting
{
    std::string label = "24";
    double framesPerSecond = 24.0;
    bool dropFrame = false;

    // Label byte for byte, rate within the record tolerance, same drop flag.
    bool operator== (const FpsSetting& other) const noexcept;
};
} // namespace vellumar
