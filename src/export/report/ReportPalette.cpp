/*
 * Maps the dark or light mode to a fixed palette of seven colours, and each cue to the colour of
 * its bar. The palettes use positional braces, so their order must follow PdfPalette's member
 * order.
 */
#include "export/report/ReportPalette.h"

namespace vellumar
{
PdfPalette reportPalette (bool darkMode) noexcept
{
    if (darkMode)
        return { { 0.055, 0.075, 0.085 }, { 0.09, 0.12, 0.135 }, { 0.112, 0.145, 0.16 }, { 0.93, 0.955, 0.95 },
                 { 0.62, 0.69, 0.7 }, { 0.847, 0.643, 0.208 }, { 0.18, 0.25, 0.27 } };

    return { { 0.965, 0.97, 0.965 }, { 1, 1, 0.995 }, { 0.935, 0.945, 0.94 }, { 0.095, 0.12, 0.125 },
             { 0.36, 0.41, 0.42 }, { 0.62, 0.43, 0.12 }, { 0.76, 0.79, 0.785 } };
}

PdfColour cueBarColour (const Cue& cue) noexcept
{
    // Completion is checked before difficulty, so a completed difficult cue still shows the
    // completed colour.
    if (cue.isCompleted())
        return reportBarColours::completed;

    switch (cue.difficulty)
    {
        case CueDifficulty::difficult: return reportBarColours::difficult;
        case CueDifficulty::complex:   return reportBarColours::complex;
        // Standard leaves the switch for the final return, which any unlisted difficulty value
        // also reaches.
        case CueDifficulty::standard:  break;
    }

    return reportBarColours::standard;
}
} // namespace vellumar
