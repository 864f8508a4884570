#pragma once

namespace vellumar
{
// Widths of the cue map's bars, in points.
struct BarLayout
{
    double barWidth = 1.0;
    double gap = 1.0;
    double totalWidth = 0.0;
};

// Fits n bars side by side into the available width: comfortable bars and
// gaps for few cues, narrower ones as the count grows. The gaps give way
// first, then the bars, which stay at least a quarter point wide as long as
// that fits; beyond that the bars share the width evenly, so that however
// many cues there are the chart never runs past its box.
BarLayout computeBarLayout (int cueCount, double availableWidth) noexcept;
} // namespace vellumar
