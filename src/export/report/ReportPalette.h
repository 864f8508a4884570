#pragma once

#include "export/report/PdfColour.h"
#include "project/Cue.h"

namespace vellumar
{
// The colours of one report style.
struct PdfPalette
{
    PdfColour page;
    PdfColour card;      // also the background the images' transparency is flattened onto
    PdfColour shade;     // chart, information and summary boxes
    PdfColour text;
    PdfColour mutedText;
    PdfColour accent;
    PdfColour rule;
};

PdfPalette reportPalette (bool darkMode) noexcept;

// The cue's bar in the cue map, the same in both styles: green once
// completed, otherwise by difficulty (an unknown difficulty as standard).
PdfColour cueBarColour (const Cue& cue) noexcept;

namespace reportBarColours
{
inline constexpr PdfColour completed { 0.27, 0.76, 0.43 };
inline constexpr PdfColour standard { 0.9, 0.71, 0.26 };
inline constexpr PdfColour difficult { 0.93, 0.455, 0.18 };
inline constexpr PdfColour complex { 0.835, 0.21, 0.185 };
} // namespace reportBarColours
} // namespace vellumar
