/*
 * Tests the worksheet writer: column letters and cell references, XML text escaping, markup for a
 * single inline-string cell, the cell text length limit, and the whole worksheet document. Cells
 * are collected into a vector through addWorksheetCell, and buildWorksheetXml turns that vector, a
 * last row, column widths, two row numbers and a hyperlink list into one worksheet string.
 * Expected output is compared as exact strings or substrings, so any change in attribute order,
 * spacing or element order in the writer fails here.
 */
#include "export/WorksheetXml.h"
#include "export/XmlText.h"

#include "ExportTestSupport.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using test::utf8;

// Puts one code point between two strings, so code points such as 0xfffe or a lone surrogate reach
// the escaper as single characters.
juce::String withCharacter (const juce::String& before, juce::juce_wchar c, const juce::String& after)
{
    return before + juce::String::charToString (c) + after;
}

// UTF-16 units, as spreadsheet programs count a cell's length.
int utf16Length (const juce::String& text)
{
    // sizeInBytes counts the terminating null, so halving gives units plus one: "ab" is 6 bytes, 3
    // units, length 2.
    return static_cast<int> (text.toUTF16().sizeInBytes() / 2) - 1;
}

// Digits run 1 to 26 with no zero: 27 is "AA" because (27 - 1) / 26 = 1 gives the leading A and
// the remainder 0 gives the trailing A.
TEST (WorksheetXml, ColumnLettersAreBijectiveBase26)
{
    // 0 and negative columns have no letters and give an empty string.
    const std::pair<int, const char*> cases[] {
        { 1, "A" }, { 17, "Q" }, { 26, "Z" }, { 27, "AA" }, { 28, "AB" }, { 53, "BA" },
        { 702, "ZZ" }, { 703, "AAA" }, { 16384, "XFD" }, { 0, "" }, { -5, "" },
    };
    for (const auto& [column, expected] : cases)
        EXPECT_EQ (columnLetters (column), expected) << column;

    // The row comes first and the column second: (49, 1) is "A49".
    EXPECT_EQ (cellReference (49, 1), "A49");
    EXPECT_EQ (cellReference (107, 17), "Q107");
}

TEST (WorksheetXml, EscapingReplacesMarkupAndDropsWhatXmlForbids)
{
    EXPECT_EQ (escapeXmlText ("Fish & Chips <\"Take\" 'A'>"),
               "Fish &amp; Chips &lt;&quot;Take&quot; &apos;A&apos;&gt;");
    // Escaping is not idempotent, so text must be escaped exactly once.
    EXPECT_EQ (escapeXmlText ("&amp;"), "&amp;amp;");

    // Tab, line feed and carriage return stay; other controls go.
    EXPECT_EQ (escapeXmlText ("a\tb\nc\rd\x0c" "e\x01\x1f" "f\x7f"), "a\tb\nc\rde" "f\x7f");
    // Noncharacters are removed here; 0x7f in the case above survives, since only controls below
    // 0x20 other than tab, line feed and carriage return are removed.
    EXPECT_EQ (escapeXmlText (withCharacter ("x", 0xfffe, withCharacter ("y", 0xffff, "z"))), "xyz");
    // A lone surrogate is removed rather than written as a malformed character.
    EXPECT_EQ (escapeXmlText (withCharacter ("x", 0xd800, "y")), "xy");

    const auto kept = utf8 ("\xe2\x99\xab Caf\xc3\xa9 \xf0\x9f\x8e\xbb \xef\xbf\xbd");
    // Valid multi-byte UTF-8 passes through unchanged.
    EXPECT_EQ (escapeXmlText (kept), kept);
}

TEST (WorksheetXml, CellMarkup)
{
    // The cell is { row, column, text, style }; style 0 writes no s attribute.
    EXPECT_EQ (inlineStringCellXml ({ 8, 3, "Opening", 0 }),
               "<c r=\"C8\" t=\"inlineStr\"><is><t xml:space=\"preserve\">Opening</t></is></c>");
    // Column 17 is Q, and the style number is written as s.
    EXPECT_EQ (inlineStringCellXml ({ 7, 17, "A<B", 3 }),
               "<c r=\"Q7\" t=\"inlineStr\" s=\"3\"><is><t xml:space=\"preserve\">A&lt;B</t></is></c>");

    // Nothing is written for an empty cell or one outside the sheet.
    EXPECT_TRUE (inlineStringCellXml ({ 8, 3, "", 4 }).isEmpty());
    // Row 0 is outside the sheet.
    EXPECT_TRUE (inlineStringCellXml ({ 0, 3, "x", 4 }).isEmpty());
    EXPECT_TRUE (inlineStringCellXml ({ 3, 0, "x", 4 }).isEmpty());
    // Text that is empty only after its controls are removed still writes nothing.
    EXPECT_TRUE (inlineStringCellXml ({ 3, 1, "\x01\x02", 4 }).isEmpty());
}

TEST (WorksheetXml, CellTextIsCutToTheSpreadsheetLimit)
{
    const auto cellText = [] (const juce::String& text)
    {
        const auto xml = inlineStringCellXml ({ 1, 1, text, 0 });
        // Takes the text between the opening t tag and the closing one.
        return xml.fromFirstOccurrenceOf ("preserve\">", false, false).upToLastOccurrenceOf ("</t>", false, false);
    };

    // 40000 characters are cut to the limit of 32767.
    EXPECT_EQ (cellText (juce::String::repeatedString ("x", 40000)), juce::String::repeatedString ("x", 32767));
    // Text exactly at the limit is kept whole.
    EXPECT_EQ (cellText (juce::String::repeatedString ("x", 32767)).length(), 32767);

    // Removed characters do not count against the limit.
    const auto withControls = juce::String::repeatedString ("x\x01", 32767);
    // 65534 characters go in; once the 32767 controls are removed, all 32767 letters fit.
    EXPECT_EQ (cellText (withControls), juce::String::repeatedString ("x", 32767));

    // A character outside the basic plane takes two units and is never split.
    const auto clef = utf8 ("\xf0\x9d\x84\x9e");
    const auto nearlyFull = juce::String::repeatedString ("x", 32766);
    // 32766 units plus two for the last character would be 32768, so that character is dropped
    // whole.
    EXPECT_EQ (cellText (nearlyFull + clef), nearlyFull);
    // 20000 two-unit characters need 40000 units; 16383 of them make 32766, and one more would
    // pass 32767.
    EXPECT_EQ (utf16Length (limitCellTextLength (juce::String::repeatedString (clef, 20000))), 32766);

    // The limit applies to the text as stored, before entities are written.
    const auto ampersands = cellText (juce::String::repeatedString ("&", 33000));
    // 32767 ampersands are kept, and each then becomes five characters.
    EXPECT_EQ (ampersands, juce::String::repeatedString ("&amp;", 32767));
}

// Row 1 gets height 24 and rows 4, 5 and 8 other heights; rows with no height are written bare.
TEST (WorksheetXml, CueSheetEnvelope)
{
    std::vector<WorksheetCell> cells;
    // The cells are added out of order, and the output is sorted by row and then by column.
    addWorksheetCell (cells, 8, 2, "R1 C1M2", 4);
    addWorksheetCell (cells, 1, 1, "CUE SHEET", 1);
    addWorksheetCell (cells, 8, 1, "1", 4);
    addWorksheetCell (cells, 7, 1, "Seq #", 3);
    // Row 9 is past the last row (8), and the empty cell writes nothing, so neither appears.
    addWorksheetCell (cells, 9, 1, "beyond the last row", 4);
    addWorksheetCell (cells, 5, 3, "", 4);

    // The two 7s produce the frozen pane with A8 at the top left and the filter headed by row 7;
    // the widths become columns 1 and 2.
    const auto xml = buildWorksheetXml (cells, 8, { 8, 18.5 }, 7, 7, {});

    const juce::String expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheetViews><sheetView workbookViewId=\"0\">"
        "<pane ySplit=\"7\" topLeftCell=\"A8\" activePane=\"bottomLeft\" state=\"frozen\"/>"
        "</sheetView></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"18\"/>"
        "<cols><col min=\"1\" max=\"1\" width=\"8\" customWidth=\"1\"/>"
        "<col min=\"2\" max=\"2\" width=\"18.5\" customWidth=\"1\"/></cols>"
        "<sheetData>"
        "<row r=\"1\" ht=\"24\" customHeight=\"1\"><c r=\"A1\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">CUE SHEET</t></is></c></row>"
        "<row r=\"2\"></row><row r=\"3\"></row>"
        "<row r=\"4\" ht=\"34\" customHeight=\"1\"></row><row r=\"5\" ht=\"34\" customHeight=\"1\"></row>"
        "<row r=\"6\"></row>"
        "<row r=\"7\"><c r=\"A7\" t=\"inlineStr\" s=\"3\"><is><t xml:space=\"preserve\">Seq #</t></is></c></row>"
        "<row r=\"8\" ht=\"36\" customHeight=\"1\">"
        "<c r=\"A8\" t=\"inlineStr\" s=\"4\"><is><t xml:space=\"preserve\">1</t></is></c>"
        "<c r=\"B8\" t=\"inlineStr\" s=\"4\"><is><t xml:space=\"preserve\">R1 C1M2</t></is></c></row>"
        "</sheetData>"
        "<autoFilter ref=\"A7:Q8\"/>"
        "<pageMargins left=\"0.4\" right=\"0.4\" top=\"0.5\" bottom=\"0.5\" header=\"0.3\" footer=\"0.3\"/>"
        "</worksheet>";
    // The filter spans A to Q whatever widths are given, down to the last row.
    EXPECT_EQ (xml, expected);
}

TEST (WorksheetXml, GuideEnvelopeHasNoPaneNoFilterAndItsLink)
{
    std::vector<WorksheetCell> cells;
    addWorksheetCell (cells, 3, 1, "by Orsolin", 6);
    // With 0 for both row numbers there is neither a pane nor a filter.
    const auto xml = buildWorksheetXml (cells, 6, { 24, 86 }, 0, 0, { { "A3", "rId1" } });

    // The sheet view is still written, only empty.
    EXPECT_TRUE (xml.contains ("<sheetView workbookViewId=\"0\"></sheetView>"));
    EXPECT_TRUE (xml.contains ("<row r=\"1\" ht=\"24\" customHeight=\"1\"></row>"
                               "<row r=\"2\" ht=\"30\" customHeight=\"1\"></row>"
                               "<row r=\"3\" ht=\"30\" customHeight=\"1\"><c r=\"A3\" t=\"inlineStr\" s=\"6\">"));
    // Hyperlinks come after the sheet data and before the page margins.
    EXPECT_TRUE (xml.contains ("<row r=\"4\" ht=\"34\" customHeight=\"1\"></row><row r=\"5\" ht=\"34\" customHeight=\"1\"></row>"
                               "<row r=\"6\" ht=\"30\" customHeight=\"1\"></row></sheetData>"
                               "<hyperlinks><hyperlink ref=\"A3\" r:id=\"rId1\"/></hyperlinks><pageMargins "));
    EXPECT_FALSE (xml.contains ("autoFilter"));
    EXPECT_FALSE (xml.contains ("<pane"));
}

TEST (WorksheetXml, FilterCoversTheHeaderRowOfAnEmptySheet)
{
    // With no cells, rows up to the last row are still written, and the filter covers the header
    // row alone.
    const auto xml = buildWorksheetXml ({}, 7, {}, 7, 7, {});
    EXPECT_TRUE (xml.contains ("<autoFilter ref=\"A7:Q7\"/>"));
    // No widths means no cols element.
    EXPECT_FALSE (xml.contains ("<cols"));
    EXPECT_TRUE (xml.contains ("<row r=\"7\"></row></sheetData>"));
}
} // namespace
} // namespace vellumar
