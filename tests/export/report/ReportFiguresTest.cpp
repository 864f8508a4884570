/*
 * Checks report helpers against expected values: the bar layout for a cue count over 464 points,
 * the completion percentage text, and the palette colours.
 */
#include "export/report/ReportBarLayout.h"
#include "export/report/ReportPalette.h"
#include "export/report/ReportText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
TEST (ReportBarLayout, NarrowsGapsThenBarsAndNeverExceedsTheWidth)
{
    const struct
    {
        int cues;
        double barWidth, gap, totalWidth;
    } cases[] = {
        { 0, 1, 1, 0 },
        { -3, 1, 1, 0 },
        { 1, 5, 0, 5 },
        { 20, 5, 7, 233 },
        { 40, 4, 5.5, 374.5 },
        { 60, 3, 4, 416 },
        { 100, 2, 2.5, 447.5 },
        { 200, 1, 264.0 / 199.0, 464 },   // the gaps shrink first
        { 250, 1, 214.0 / 249.0, 464 },
        { 1000, 0.464, 0, 464 },          // then the gaps go and the bars narrow
        { 1856, 0.25, 0, 464 },           // the last count quarter-point bars fit
        { 1857, 464.0 / 1857.0, 0, 464 }, // beyond it the bars share the width
        { 100000, 464.0 / 100000.0, 0, 464 },
    };

    for (const auto& c : cases)
    {
        // For 20 cues, 5-point bars with 7-point gaps span 20*5 + 19*7 = 233; 1856 quarter-point
        // bars fill 464 exactly, so 1857 bars get 464/1857 each.
        const auto layout = computeBarLayout (c.cues, 464);
        EXPECT_DOUBLE_EQ (layout.barWidth, c.barWidth) << c.cues;
        EXPECT_DOUBLE_EQ (layout.gap, c.gap) << c.cues;
        // Compared with a tolerance because fractional widths multiplied back by the count need
        // not give exactly 464.
        EXPECT_NEAR (layout.totalWidth, c.totalWidth, 1e-9) << c.cues;
    }
}

TEST (ReportText, CompletionPercent)
{
    EXPECT_EQ (formatCompletionPercent (2, 3), "66.6667%");
    EXPECT_EQ (formatCompletionPercent (1, 3), "33.3333%");
    EXPECT_EQ (formatCompletionPercent (180, 180), "100%");
    // Zero or negative totals are expected to read 0% instead of dividing.
    EXPECT_EQ (formatCompletionPercent (0, 0), "0%");
    EXPECT_EQ (formatCompletionPercent (5, -1), "0%");
}

TEST (ReportPalette, BarColoursGoByStatusThenDifficulty)
{
    // One cue is reused across cases; only its status and difficulty change, and only the red
    // channel is compared.
    Cue cue;
    const struct
    {
        CueStatus status;
        CueDifficulty difficulty;
        // In the last rows, out-of-range difficulty 7 is expected to colour like standard, and
        // unknown status 2 like an in-progress cue of the same difficulty.
        double red;
    } cases[] = {
        { CueStatus::completed, CueDifficulty::complex, 0.27 },
        { CueStatus::inProgress, CueDifficulty::standard, 0.9 },
        { CueStatus::inProgress, CueDifficulty::difficult, 0.93 },
        { CueStatus::inProgress, CueDifficulty::complex, 0.835 },
        { CueStatus::inProgress, static_cast<CueDifficulty> (7), 0.9 },
        { static_cast<CueStatus> (2), CueDifficulty::difficult, 0.93 },
    };

    for (const auto& c : cases)
    {
        cue.status = c.status;
        cue.difficulty = c.difficulty;
        EXPECT_EQ (cueBarColour (cue).red, c.red)
            << static_cast<int> (c.status) << "/" << static_cast<int> (c.difficulty);
    }

    // The flag picks one of two page colours, told apart here by red.
    EXPECT_EQ (reportPalette (true).page.red, 0.055);
    EXPECT_EQ (reportPalette (false).page.red, 0.965);
}
} // namespace
} // namespace vellumar
