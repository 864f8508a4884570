/*
 * Appends PDF content-stream operators as text to a string the caller owns, with each call writing
 * complete operator lines. Every primitive turns its top-down y into the page's bottom-up y
 * through flipY. Rectangles and images also subtract their height, because the page places them by
 * their lower-left corner. Numbers go through formatPdfNumber, so the output does not depend on
 * the locale. Colour and line width are written again before each shape rather than tracked, so
 * the calls can come in any order.
 */
#include "export/report/PdfDrawing.h"

#include "export/report/PdfNumberFormat.h"
#include "export/report/PdfTextMetrics.h"
#include "export/report/WinAnsiText.h"

#include <initializer_list>

namespace vellumar
{
namespace
{
// Appends the numbers separated by single spaces.
void appendNumbers (std::string& content, std::initializer_list<double> numbers)
{
    // The separator goes only between numbers, so each caller adds its own space before the
    // operator.
    bool first = true;

    for (const double number : numbers)
    {
        if (! first)
            content += ' ';

        content += formatPdfNumber (number);
        first = false;
    }
}

void appendColour (std::string& content, const PdfColour& colour, const char* operatorText)
{
    appendNumbers (content, { colour.red, colour.green, colour.blue });
    content += operatorText;
}

void appendLineWidth (std::string& content, double lineWidth)
{
    appendNumbers (content, { lineWidth });
    content += " w\n";
}
} // namespace

void setFillColour (std::string& content, const PdfColour& colour)
{
    // "rg" sets the fill colour for later fills and text; the "RG" below sets the stroke colour.
    appendColour (content, colour, " rg\n");
}

void setStrokeColour (std::string& content, const PdfColour& colour)
{
    appendColour (content, colour, " RG\n");
}

void fillRect (std::string& content, double x, double y, double width, double height, const PdfColour& colour)
{
    setFillColour (content, colour);
    // "re" takes the lower-left corner, so the top-down top edge is flipped and the height
    // subtracted: y 28 with height 736 gives 792 - 28 - 736 = 28.
    appendNumbers (content, { x, flipY (y) - height, width, height });
    content += " re f\n";
}

void strokeRect (std::string& content, double x, double y, double width, double height,
                 const PdfColour& colour, double lineWidth)
{
    setStrokeColour (content, colour);
    // The width is written before every stroke because "w" stays in effect for all later strokes
    // of the stream.
    appendLineWidth (content, lineWidth);
    appendNumbers (content, { x, flipY (y) - height, width, height });
    content += " re S\n";
}

void drawLine (std::string& content, double x1, double y1, double x2, double y2,
               const PdfColour& colour, double lineWidth)
{
    setStrokeColour (content, colour);
    appendLineWidth (content, lineWidth);
    // "m" starts the path at the first point, "l" adds the segment and "S" strokes it.
    appendNumbers (content, { x1, flipY (y1) });
    content += " m ";
    appendNumbers (content, { x2, flipY (y2) });
    content += " l S\n";
}

void drawText (std::string& content, const juce::String& text, double x, double y, double fontSize,
               const PdfColour& colour, const juce::String& fontResource)
{
    if (text.isEmpty())
        return;

    setFillColour (content, colour);
    // BT and ET enclose the text object: "Tf" selects the font resource and size, "Td" puts the
    // baseline origin at the flipped point, and "Tj" shows the string.
    content += "BT /";
    content += fontResource.toStdString();
    content += ' ';
    appendNumbers (content, { fontSize });
    content += " Tf ";
    appendNumbers (content, { x, flipY (y) });
    content += " Td (";
    // The text sits between parentheses as a literal string, so it passes through escapePdfText
    // first.
    content += escapePdfText (text);
    content += ") Tj ET\n";
}

void drawCentredText (std::string& content, const juce::String& text, double centreX, double y, double fontSize,
                      const PdfColour& colour, const juce::String& fontResource)
{
    // Only "F2" is measured with the bold widths; any other resource name is measured as regular.
    // A text 40 points wide centred on 306 starts at 286.
    const double width = measureTextWidth (text, fontSize, fontResource == "F2");
    drawText (content, text, centreX - width / 2.0, y, fontSize, colour, fontResource);
}

void drawImageCentred (std::string& content, const PdfImage& image, double centreX, double topY, double width)
{
    if (image.rgb.empty() || image.width <= 0 || image.height <= 0)
        return;

    // Keeps the aspect ratio: a 200 x 50 pixel image drawn 84 points wide is 21 points high.
    const double height = static_cast<double> (image.height) * width / static_cast<double> (image.width);
    const double left = centreX - width / 2.0;

    // "q" and "Q" save and restore the graphics state so that this "cm" matrix does not affect
    // later drawing. The matrix maps the image's unit square onto width x height, with its
    // lower-left corner at (left, flipped top - height).
    content += "q\n";
    appendNumbers (content, { width });
    content += " 0 0 ";
    appendNumbers (content, { height, left, flipY (topY) - height });
    content += " cm\n/";
    content += image.name.toStdString();
    content += " Do\nQ\n";
}
} // namespace vellumar
