#include "export/report/PdfTextMetrics.h"

#include "export/report/AccentComposition.h"
#include "export/report/HelveticaWidthTable.h"
#include "export/report/WinAnsiText.h"

#include <cmath>

namespace vellumar
{
double measureTextWidth (const juce::String& text, double fontSize, bool bold)
{
    const auto& widths = bold ? helveticaBoldWidths : helveticaWidths;
    long thousandths = 0;

    for (const char byte : toWinAnsi (text))
        thousandths += widths[static_cast<unsigned char> (byte)];

    return static_cast<double> (thousandths) * fontSize / 1000.0;
}

juce::String fitTextToWidth (const juce::String& text, double fontSize, bool bold, double maxWidth)
{
    if (measureTextWidth (text, fontSize, bold) <= maxWidth)
        return text;

    const auto& widths = bold ? helveticaBoldWidths : helveticaWidths;
    const juce::juce_wchar ellipsis = 0x2026;

    // Counted in the width table's thousandths of the font size, as measured.
    const auto room = static_cast<long> (std::floor (maxWidth * 1000.0 / fontSize)) - widths[toWinAnsiByte (ellipsis)];
    if (room < 0)
        return {};

    // Cut the composed text, so that no letter is parted from its accent.
    const auto composed = composeAccents (text);
    int kept = 0;
    long used = 0;
    for (const auto c : composed)
    {
        used += widths[toWinAnsiByte (c)];
        if (used > room)
            break;
        ++kept;
    }

    return composed.substring (0, kept).trimEnd() + juce::String::charToString (ellipsis);
}
} // namespace vellumar
