#pragma once

#include "export/report/PdfColour.h"
#include "export/report/PdfImage.h"

#include <juce_core/juce_core.h>

#include <string>

namespace vellumar
{
// Drawing primitives that append complete lines to a page's content stream.
// Positions are top-down: points from the page's left and top edges, text
// positions are baselines. Fonts are the page's resources "F1" (Helvetica)
// and "F2" (Helvetica-Bold).

void setFillColour (std::string& content, const PdfColour& colour);
void setStrokeColour (std::string& content, const PdfColour& colour);

void fillRect (std::string& content, double x, double y, double width, double height, const PdfColour& colour);
void strokeRect (std::string& content, double x, double y, double width, double height,
                 const PdfColour& colour, double lineWidth);
void drawLine (std::string& content, double x1, double y1, double x2, double y2,
               const PdfColour& colour, double lineWidth);

// Draws nothing, not even the colour, for an empty text.
void drawText (std::string& content, const juce::String& text, double x, double y, double fontSize,
               const PdfColour& colour, const juce::String& fontResource);
void drawCentredText (std::string& content, const juce::String& text, double centreX, double y, double fontSize,
                      const PdfColour& colour, const juce::String& fontResource);

// Places the image centred on centreX with its top edge at topY, scaled to the
// width with its aspect ratio kept. Draws nothing for an image without pixels.
void drawImageCentred (std::string& content, const PdfImage& image, double centreX, double topY, double width);
} // namespace vellumar
