#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace vellumar
{
// One choice of the frame-rate boxes.
struct FrameRateOption
{
    juce::String label;
    double fps = 24.0;
    bool dropFrame = false;
};

// The eleven rates in the order of the frame-rate boxes (item id = index + 1).
const std::vector<FrameRateOption>& frameRateTable();

// The row whose label matches exactly, or the "24" row.
const FrameRateOption& findFrameRate (const juce::String& label);

// The rate rounded to a whole number (24 for 23.976), at least 1.
std::int32_t nominalFrameRate (const FrameRateOption& row) noexcept;
} // namespace vellumar
