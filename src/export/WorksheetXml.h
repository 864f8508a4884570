#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace vellumar
{
// Cell formats of the workbook's style sheet, by their index.
namespace CellStyle
{
    inline constexpr int body = 0;
    inline constexpr int title = 1;
    inline constexpr int guideTerm = 2;
    inline constexpr int header = 3;
    inline constexpr int data = 4;
    inline constexpr int sectionHeading = 5;
    inline constexpr int link = 6;
}

// One text cell; row and column count from 1 (column 1 is A).
struct WorksheetCell
{
    int row = 0;
    int column = 0;
    juce::String text;
    int styleIndex = CellStyle::body;
};

struct WorksheetHyperlink
{
    juce::String cellRef;        // "A49"
    juce::String relationshipId; // "rId1"
};

void addWorksheetCell (std::vector<WorksheetCell>& cells, int row, int column,
                       const juce::String& text, int styleIndex);

// Bijective base 26: 1 is A, 27 AA; empty for 0 or less.
juce::String columnLetters (int column);

// "B7"
juce::String cellReference (int row, int column);

// An inline-string cell, or nothing for an empty text or a position outside
// the sheet. The text loses what XML forbids and is cut to the cell limit.
juce::String inlineStringCellXml (const WorksheetCell& cell);

// A complete worksheet part. Every row from 1 to lastRow is written; cells
// outside those rows are left out. frozenRows 0 freezes nothing; headerRow 0
// means no filter and the guide sheet's row heights.
juce::String buildWorksheetXml (std::vector<WorksheetCell> cells, int lastRow,
                                const std::vector<double>& columnWidths, int frozenRows, int headerRow,
                                const std::vector<WorksheetHyperlink>& hyperlinks);
} // namespace vellumar
