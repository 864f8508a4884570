#include "export/report/PdfTextMetrics.h"

#include "export/report/AccentComposition.h"
#include "export/report/HelveticaWidthTable.h"
#include "export/report/WinAnsiText.h"

#include <cmath>
#include <vector>

namespace vellumar
{
namespace
{
const std::array<std::uint16_t, 256>& widthTable (bool bold)
{
    return bold ? helveticaBoldWidths : helveticaWidths;
}

// Widths are summed in the table's thousandths of the font size.
double toPoints (long thousandths, double fontSize)
{
    return static_cast<double> (thousandths) * fontSize / 1000.0;
}
} // namespace

double measureTextWidth (const juce::String& text, double fontSize, bool bold)
{
    const auto& widths = widthTable (bold);
    long thousandths = 0;
    ComposedCharacters characters (text);

    while (const auto c = characters.next())
        thousandths += widths[toWinAnsiByte (c)];

    return toPoints (thousandths, fontSize);
}

juce::String fitTextToWidth (const juce::String& text, double fontSize, bool bold, double maxWidth)
{
    const auto& widths = widthTable (bold);
    const juce::juce_wchar ellipsis = 0x2026;

    // Counted in the width table's thousandths of the font size, as measured.
    const auto room = static_cast<long> (std::floor (maxWidth * 1000.0 / fontSize)) - widths[toWinAnsiByte (ellipsis)];

    // One pass over the composed text (so that no letter is parted from its
    // accent), keeping what fits before the ellipsis. It ends as soon as the
    // text is known not to fit, so a long text costs only its start.
    std::vector<juce::juce_wchar> kept;
    bool cut = false;
    long used = 0;
    ComposedCharacters characters (text);

    while (const auto c = characters.next())
    {
        used += widths[toWinAnsiByte (c)];

        if (! cut && used <= room)
            kept.push_back (c);
        else
            cut = true;

        if (cut && toPoints (used, fontSize) > maxWidth)
            break;
    }

    if (toPoints (used, fontSize) <= maxWidth)
        return text;

    if (room < 0)
        return {};

    kept.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (kept.data())).trimEnd() + juce::String::charToString (ellipsis);
}
} // namespace vellumar
