/*
 * Holds the fixed list of frame-rate choices. It finds a row by its exact label, falling back to
 * the 24 fps row, and turns a row's rate into a whole frame count.
 */
#include "calculator/FrameRate.h"

#include "common/Rounding.h"

namespace vellumar
{
const std::vector<FrameRateOption>& frameRateTable()
{
    // Built once on first use, so the references handed out stay valid for the rest of the
    // program.
    static const std::vector<FrameRateOption> table {
        { "23.976", 23.976, false },
        { "24", 24.0, false },
        { "25", 25.0, false },
        { "29.97", 29.97, false },
        { "29.97 DF", 29.97, true },
        { "30", 30.0, false },
        { "48", 48.0, false },
        { "50", 50.0, false },
        { "59.94", 59.94, false },
        { "59.94 DF", 59.94, true },
        { "60", 60.0, false },
    };
    return table;
}

const FrameRateOption& findFrameRate (const juce::String& label)
{
    const auto& table = frameRateTable();

    for (const auto& row : table)
        if (row.label == label)
            return row;

    return table[1];
}

std::int32_t nominalFrameRate (const FrameRateOption& row) noexcept
{
    // Half-even rounding: 29.97 gives 30, and 59.94 gives 60. Anything under 2 becomes 1.
    const auto n = saturateToInt32 (roundHalfEven (row.fps));
    return n < 2 ? 1 : n;
}
} // namespace vellumar
