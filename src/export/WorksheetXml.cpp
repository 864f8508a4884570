/*
 * Turns a list of text cells into a complete worksheet part. Callers collect cells in any order
 * with addWorksheetCell. buildWorksheetXml drops cells outside rows 1 to lastRow, sorts the rest
 * by row and column, and writes one row element for every row, each cell as an inline string
 * through inlineStringCellXml. Column widths, a frozen top pane, row heights, an autofilter from
 * the header row and hyperlink references are written around the cell data, in the element order
 * the worksheet schema requires.
 */
#include "export/WorksheetXml.h"

#include "export/XmlText.h"

#include <algorithm>
#include <charconv>

namespace vellumar
{
namespace
{
// The shortest decimal form: 8, 86, 8.5.
juce::String shortestNumber (double value)
{
    char buffer[32] {};
    // to_chars with no precision writes the shortest text that reads back as the same double, so
    // 8.0 gives 8; 32 bytes hold any such form.
    const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value);
    return juce::String (buffer, static_cast<size_t> (result.ptr - buffer));
}

void appendRowStart (juce::MemoryOutputStream& out, int row, int headerRow)
{
    out << "<row r=\"" << row << "\"";

    // A height of 0 leaves the row at the sheet default of 18. With headerRow 7, row 1 gets 24,
    // rows 4 and 5 get 34, rows 2, 3, 6 and 7 keep the default, and rows 8 onward get 36. With
    // headerRow 0, every row other than 1, 4 and 5 gets 30.
    int height = 0;
    if (row == 1)
        height = 24;
    else if (row == 4 || row == 5)
        height = 34;
    else if (headerRow <= 0)
        height = 30;
    else if (row > headerRow)
        height = 36;

    if (height > 0)
        out << " ht=\"" << height << "\" customHeight=\"1\"";

    out << ">";
}
} // namespace

void addWorksheetCell (std::vector<WorksheetCell>& cells, int row, int column,
                       const juce::String& text, int styleIndex)
{
    cells.push_back ({ row, column, text, styleIndex });
}

juce::String columnLetters (int column)
{
    juce::String letters;
    // Bijective base 26 has no zero digit, hence the n - 1 in both steps. For column 28, 27 % 26
    // gives B, then n becomes 1 and gives A, so the result is AB.
    for (auto n = column; n > 0; n = (n - 1) / 26)
        letters = juce::String::charToString (static_cast<juce::juce_wchar> ('A' + (n - 1) % 26)) + letters;
    return letters;
}

juce::String cellReference (int row, int column)
{
    return columnLetters (column) + juce::String (row);
}

juce::String inlineStringCellXml (const WorksheetCell& cell)
{
    if (cell.row <= 0 || cell.column <= 0)
        return {};

    // The limit is applied before escaping, so entity references do not count toward the cell's
    // length.
    const auto text = limitCellTextLength (removeForbiddenXmlCharacters (cell.text));
    if (text.isEmpty())
        return {};

    juce::String xml;
    xml << "<c r=\"" << cellReference (cell.row, cell.column) << "\" t=\"inlineStr\"";
    // Style 0 is the default format, so its s attribute is left out.
    if (cell.styleIndex > 0)
        xml << " s=\"" << cell.styleIndex << "\"";
    xml << "><is><t xml:space=\"preserve\">" << escapeXmlText (text) << "</t></is></c>";
    return xml;
}

juce::String buildWorksheetXml (std::vector<WorksheetCell> cells, int lastRow,
                                const std::vector<double>& columnWidths, int frozenRows, int headerRow,
                                const std::vector<WorksheetHyperlink>& hyperlinks)
{
    cells.erase (std::remove_if (cells.begin(), cells.end(),
                                 [lastRow] (const WorksheetCell& cell) { return cell.row < 1 || cell.row > lastRow; }),
                 cells.end());
    // The sort is stable, so cells at the same position keep the order in which they were added.
    std::stable_sort (cells.begin(), cells.end(), [] (const WorksheetCell& a, const WorksheetCell& b)
    {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });

    juce::MemoryOutputStream out;
    out << "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";

    out << "<sheetViews><sheetView workbookViewId=\"0\">";
    if (frozenRows > 0)
        out << "<pane ySplit=\"" << frozenRows << "\" topLeftCell=\"A" << (frozenRows + 1)
            << "\" activePane=\"bottomLeft\" state=\"frozen\"/>";
    out << "</sheetView></sheetViews>";

    out << "<sheetFormatPr defaultRowHeight=\"18\"/>";

    // An empty cols element is not allowed.
    if (! columnWidths.empty())
    {
        out << "<cols>";
        int column = 1;
        for (const auto width : columnWidths)
        {
            out << "<col min=\"" << column << "\" max=\"" << column << "\" width=\"" << shortestNumber (width)
                << "\" customWidth=\"1\"/>";
            ++column;
        }
        out << "</cols>";
    }

    out << "<sheetData>";
    auto next = cells.begin();
    for (int row = 1; row <= lastRow; ++row)
    {
        appendRowStart (out, row, headerRow);
        // next only moves forward; the filter and the sort make each remaining cell come up in its
        // own row.
        for (; next != cells.end() && next->row == row; ++next)
            out << inlineStringCellXml (*next);
        out << "</row>";
    }
    out << "</sheetData>";

    if (headerRow > 0)
        out << "<autoFilter ref=\"A" << headerRow << ":Q" << std::max (headerRow, lastRow) << "\"/>";

    if (! hyperlinks.empty())
    {
        out << "<hyperlinks>";
        for (const auto& link : hyperlinks)
            out << "<hyperlink ref=\"" << escapeXmlText (link.cellRef) << "\" r:id=\""
                << escapeXmlText (link.relationshipId) << "\"/>";
        out << "</hyperlinks>";
    }

    out << "<pageMargins left=\"0.4\" right=\"0.4\" top=\"0.5\" bottom=\"0.5\" header=\"0.3\" footer=\"0.3\"/>";
    out << "</worksheet>";

    return withXmlDeclaration (out.toUTF8());
}
} // namespace vellumar
