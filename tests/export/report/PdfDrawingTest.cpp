/*
 * Tests the drawing helpers that append PDF content-stream operators to a string. They take
 * top-down positions on a page 792 points high and write bottom-up ones, and each call writes its
 * own colour (and stroke width) before the shape or text.
 */
#include "export/report/PdfDrawing.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
const PdfColour accent { 0.847, 0.643, 0.208 };
const PdfColour rule { 0.18, 0.25, 0.27 };

// Fills width × height × 3 bytes, so every pixel is grey; a zero dimension leaves rgb empty.
PdfImage solidImage (const char* name, int width, int height)
{
    PdfImage image;
    image.name = name;
    image.width = width;
    image.height = height;
    image.rgb.assign (static_cast<std::size_t> (width * height * 3), '\x7F');
    return image;
}

TEST (PdfDrawing, ShapesFlipToBottomUpCoordinates)
{
    std::string content;
    // A rectangle's y is its top: 792 - 28 - 736 = 28.
    fillRect (content, 30, 28, 552, 736, { 0.055, 0.075, 0.085 });
    // 792 - 203 - 162 = 427.
    strokeRect (content, 54, 203, 504, 162, rule, 0.7);
    // A line's y flips alone: 792 - 710 = 82.
    drawLine (content, 54, 710, 558, 710, rule, 0.7);
    setFillColour (content, { 1, 1, 0.995 });
    setStrokeColour (content, { 0, 0.5, 1 });

    EXPECT_EQ (content,
               "0.055 0.075 0.085 rg\n30 28 552 736 re f\n"
               "0.18 0.25 0.27 RG\n0.7 w\n54 427 504 162 re S\n"
               "0.18 0.25 0.27 RG\n0.7 w\n54 82 m 558 82 l S\n"
               "1 1 0.995 rg\n"
               "0 0.5 1 RG\n");
}

TEST (PdfDrawing, TextIsPlacedAtItsBaselineAndEscaped)
{
    std::string content;
    // Text y is the baseline: 792 - 61 = 731.
    drawText (content, "PROJECT REPORT", 54, 61, 10, accent, "F2");
    // Parentheses and the backslash get backslashes, and the two-byte UTF-8 letter becomes one
    // byte.
    drawText (content, juce::String::fromUTF8 ("(Zo\xC3\xAB) C:\\"), 54, 113, 10.5, rule, "F1");

    EXPECT_EQ (content,
               "0.847 0.643 0.208 rg\nBT /F2 10 Tf 54 731 Td (PROJECT REPORT) Tj ET\n"
               "0.18 0.25 0.27 rg\nBT /F1 10.5 Tf 54 679 Td (\\(Zo\xEB\\) C:\\\\) Tj ET\n");
}

TEST (PdfDrawing, EmptyTextDrawsNothingNotEvenItsColour)
{
    std::string content = "kept\n";
    // No colour operator is written either, so the earlier content stays untouched.
    drawText (content, {}, 54, 61, 10, accent, "F1");
    drawCentredText (content, {}, 306, 184, 14, accent, "F2");
    EXPECT_EQ (content, "kept\n");
}

TEST (PdfDrawing, CentredTextUsesTheWidthOfTheFontItIsDrawnWith)
{
    std::string content;
    // "Cue Map" is 4167 thousandths wide in Helvetica-Bold, "Hello" 2278 in Helvetica.
    drawCentredText (content, "Cue Map", 306, 184, 14, rule, "F2");
    // Hello is 2278 × 10 / 1000 = 22.78 wide, so x = 100 - 11.39 = 88.61 and y = 792 - 50 = 742.
    drawCentredText (content, "Hello", 100, 50, 10, rule, "F1");

    EXPECT_EQ (content,
               "0.18 0.25 0.27 rg\nBT /F2 14 Tf 276.831 608 Td (Cue Map) Tj ET\n"
               "0.18 0.25 0.27 rg\nBT /F1 10 Tf 88.61 742 Td (Hello) Tj ET\n");
}

TEST (PdfDrawing, ImagesAreScaledToTheWidthAndCentred)
{
    std::string content;
    // The arguments are centre x, top and width: height = 84 × 338 / 2000 = 14.196, x = 306 - 42 =
    // 264, y = 792 - 725 - 14.196 = 52.804.
    drawImageCentred (content, solidImage ("ImOrsolin", 2000, 338), 306, 725, 84);
    // 78 × 151 / 1110 ≈ 10.6108, so y = 51 - 10.6108 = 40.3892 and x = 306 - 39 = 267.
    drawImageCentred (content, solidImage ("ImKavrel", 1110, 151), 306, 741, 78);

    EXPECT_EQ (content,
               "q\n84 0 0 14.196 264 52.804 cm\n/ImOrsolin Do\nQ\n"
               "q\n78 0 0 10.6108 267 40.3892 cm\n/ImKavrel Do\nQ\n");
}

TEST (PdfDrawing, ImagesWithoutPixelsDrawNothing)
{
    PdfImage undecoded;
    undecoded.name = "ImKavrel";
    auto withoutBytes = solidImage ("ImKavrel", 10, 10);
    withoutBytes.rgb.clear();

    std::string content;
    drawImageCentred (content, undecoded, 306, 741, 78);
    drawImageCentred (content, withoutBytes, 306, 741, 78);
    // Zero width draws nothing even though its pixel bytes are empty anyway.
    drawImageCentred (content, solidImage ("ImKavrel", 0, 5), 306, 741, 78);
    EXPECT_TRUE (content.empty()) << content;
}
} // namespace
} // namespace vellumar
