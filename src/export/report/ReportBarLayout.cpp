/*
 * Chooses a base bar width and gap by how many cues there are, then shrinks them in stages until
 * the bars fit. The gap gives way first, down to 0.35 points or to none at all; then the bar, down
 * to a quarter point; and last all the bars share the width evenly with no gap. totalWidth is the
 * width of the final layout, which the caller uses to centre the bars.
 */
#include "export/report/ReportBarLayout.h"

#include <algorithm>

namespace vellumar
{
BarLayout computeBarLayout (int cueCount, double availableWidth) noexcept
{
    // A count of zero or less gets the struct's default widths and a total of 0.
    if (cueCount <= 0)
        return { 1.0, 1.0, 0.0 };

    const double n = cueCount;
    BarLayout layout;

    // A single cue has no gap to keep, so its gap is 0.
    if (cueCount <= 20)       layout = { 5.0, cueCount == 1 ? 0.0 : 7.0, 0.0 };
    else if (cueCount <= 40)  layout = { 4.0, 5.5, 0.0 };
    else if (cueCount <= 60)  layout = { 3.0, 4.0, 0.0 };
    else if (cueCount <= 100) layout = { 2.0, 2.5, 0.0 };
    else                      layout = { 1.0, 1.5, 0.0 };

    const double gaps = n - 1.0;
    const auto widthOf = [&] (double gap, double barWidth) { return gaps * gap + n * barWidth; };

    // With 200 cues, the 1.0 and 1.5 layout needs 498.5 points of 464. At 0.35 gaps it needs
    // 269.65, so the gap becomes (464 - 200) / 199 ≈ 1.33 and the total 464.
    if (widthOf (layout.gap, layout.barWidth) > availableWidth && cueCount > 1)
        layout.gap = widthOf (0.35, layout.barWidth) <= availableWidth
                       ? std::max ((availableWidth - n * layout.barWidth) / gaps, 0.35)
                       : 0.0;

    if (widthOf (layout.gap, layout.barWidth) > availableWidth)
        layout.barWidth = std::max (std::min (layout.barWidth, (availableWidth - gaps * layout.gap) / n), 0.25);

    // From about 1,860 cues on, quarter-point bars no longer fit side by side.
    if (widthOf (layout.gap, layout.barWidth) > availableWidth)
    {
        // With 2000 cues, 0.25-point bars need 500 points, so each bar gets 464 / 2000 = 0.232
        // with no gap.
        layout.gap = 0.0;
        // A negative available width is treated as 0, giving zero-width bars rather than negative
        // ones.
        layout.barWidth = std::max (availableWidth, 0.0) / n;
    }

    layout.totalWidth = widthOf (layout.gap, layout.barWidth);
    return layout;
}
} // namespace vellumar
