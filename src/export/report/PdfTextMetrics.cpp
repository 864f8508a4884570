#include "export/report/PdfTextMetrics.h"

#include "export/report/HelveticaWidthTable.h"
#include "export/report/WinAnsiText.h"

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
} // namespace vellumar
