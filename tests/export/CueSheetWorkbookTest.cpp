/*
 * Tests the cue sheet workbook exporter end to end. Each test builds a ProjectData with
 * makeProject and makeCue and exports it into the fixture's fresh folder. It then reads the result
 * back in one of two ways: as raw zip parts through readZipParts, or as openpyxl sees it through
 * readWithOpenpyxl. The raw checks pin the part order, the XML declaration, the exact text of
 * fixed parts and the timestamps, while the openpyxl checks pin cell values, layout and styles.
 * The export and its result code are asserted before VELLUMAR_LINUX_TOOLS_ONLY, so that part runs
 * on every system.
 */
#include "export/CueSheetWorkbook.h"

#include "ExportTestSupport.h"
#include "support/PlatformSupport.h"
#include "support/ResultCodes.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace vellumar
{
namespace
{
using test::utf8;

// Whole parts are compared as this prefix plus an expected body, so the declaration's newline is
// the only one a part may contain before its single-line body.
const char* const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

juce::String pythonInterpreter()
{
    // Debian's interpreter is the one its python3-openpyxl package serves.
    const juce::File system ("/usr/bin/python3");
    // When the system file is absent, the bare name is passed to the tool runner to resolve.
    return system.existsAsFile() ? system.getFullPathName() : juce::String ("python3");
}

// What openpyxl reads from the workbook, or a void var after a failure that
// the test has already reported.
juce::var readWithOpenpyxl (const juce::File& workbook)
{
    // The helper script is found beside this source file through __FILE__, so the source tree must
    // exist where the tests run.
    const auto script = juce::File (__FILE__).getSiblingFile ("read_workbook.py");
    // For sheet.xlsx the JSON is written to sheet-read.json. It is deleted after parsing so later
    // folder listings do not see it.
    const auto output = workbook.getSiblingFile (workbook.getFileNameWithoutExtension() + "-read.json");

    const auto run = test::runTool ({ pythonInterpreter(), script.getFullPathName(),
                                      workbook.getFullPathName(), output.getFullPathName() });
    // A nonzero exit adds a non-fatal failure with the tool output and returns a void var. Callers
    // assert isObject, so they stop before reading fields from nothing.
    if (run.exitCode != 0)
    {
        ADD_FAILURE() << "openpyxl could not read the workbook:\n" << run.output;
        return {};
    }

    // A missing file or malformed JSON parses to a var that is not an object, which the caller's
    // isObject assertion reports.
    const auto parsed = juce::JSON::parse (output.loadFileAsString());
    output.deleteFile();
    return parsed;
}

juce::StringArray namesOf (const juce::var& array)
{
    juce::StringArray names;
    // A var that is not an array yields an empty list, so a missing sheetNames shows up as a
    // mismatch rather than a crash.
    if (const auto* items = array.getArray())
        for (const auto& item : *items)
            names.add (item.toString());
    return names;
}

Cue makeCue (const char* id, const char* number, const char* name, int reel)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = number;
    cue.cueName = name;
    cue.reelNumber = reel;
    // Every cue lasts 61 seconds, which the sheet is expected to show as 1:01 in column G.
    cue.durationSeconds = 61.0;
    return cue;
}

ProjectData makeProject (int cueCount)
{
    ProjectData project;
    // The UTF-8 umlaut checks that non-ASCII text survives the round trip to cell A5.
    project.info.projectName = "Nocturne f\xc3\xbcr Streicher";
    project.info.composer = "Ana Composer";
    project.info.deadline = { 2027, 3, 31 };
    for (int i = 1; i <= cueCount; ++i)
    {
        // Cue i gets id "id<i>" and number "1M<i>" on reel 1, and lands on sheet row 7 + i, so cue
        // 100 is on row 107.
        const auto number = "1M" + std::to_string (i);
        project.cues.push_back (makeCue (("id" + std::to_string (i)).c_str(), number.c_str(), "Cue", 1));
    }
    return project;
}

// Fills order in the zip's own entry order, because the returned map sorts by name. An entry whose
// stream cannot open maps to an empty string, which then fails the declaration check.
std::map<juce::String, juce::String> readZipParts (const juce::File& file, juce::StringArray& order)
{
    std::map<juce::String, juce::String> parts;
    juce::ZipFile zip (file);
    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        const auto* entry = zip.getEntry (i);
        order.add (entry->filename);
        std::unique_ptr<juce::InputStream> stream (zip.createStreamForEntry (i));
        parts[entry->filename] = stream != nullptr ? stream->readEntireStreamAsString() : juce::String();
    }
    return parts;
}

// Adds nothing to ExportFolderTest, so every test below gets its own fresh folder.
class CueSheetWorkbookTest : public test::ExportFolderTest
{
};

TEST_F (CueSheetWorkbookTest, PackageHoldsTheTenPartsInOrder)
{
    const auto target = folder.getChildFile ("new folder/cue sheet.xlsx");
    // The parent "new folder" does not exist yet, so the export must create it.
    const auto result = exportCueSheetWorkbook (makeProject (2), {}, target, juce::Time::getCurrentTime());
    ASSERT_EQ (test::codeOf (result), ResultCode::ok) << result.message;
    EXPECT_TRUE (result.message.empty());
    EXPECT_TRUE (result.details.empty());
    // listFolder returns sorted relative paths, so any leftover temporary file would appear here
    // beside the folder and the workbook.
    EXPECT_EQ (test::listFolder (folder), juce::StringArray ("new folder", "new folder/cue sheet.xlsx"));

    juce::StringArray order;
    const auto parts = readZipParts (target, order);
    EXPECT_EQ (order, juce::StringArray ("[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                                         "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/worksheets/sheet1.xml",
                                         "xl/worksheets/sheet2.xml", "xl/worksheets/_rels/sheet2.xml.rels",
                                         "docProps/app.xml", "docProps/core.xml"));

    // Each part must start with the declaration and then keep its body on one line with no newline
    // between tags. parseXML confirms each part is well-formed.
    for (const auto& [name, text] : parts)
    {
        EXPECT_TRUE (text.startsWith (declaration)) << name;
        EXPECT_FALSE (text.fromFirstOccurrenceOf ("\n", false, false).contains (">\n<")) << name;
        EXPECT_NE (juce::parseXML (text), nullptr) << name;
    }

    EXPECT_EQ (parts.at ("xl/workbook.xml"),
               juce::String (declaration)
                   + "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                     "<sheet name=\"Cue Sheet\" sheetId=\"1\" r:id=\"rId1\"/>"
                     "<sheet name=\"Cue Sheet Guide\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>");
    EXPECT_EQ (parts.at ("_rels/.rels"),
               juce::String (declaration)
                   + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                     "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
                     "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
                     "</Relationships>");
    EXPECT_EQ (parts.at ("docProps/app.xml"),
               juce::String (declaration)
                   + "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
                     "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
                     "<Application>Vellumar 2</Application></Properties>");
    // The guide sheet's single link must be stored as an external hyperlink relationship.
    EXPECT_TRUE (parts.at ("xl/worksheets/_rels/sheet2.xml.rels")
                     .contains ("<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                "2006/relationships/hyperlink\" Target=\"https://www.orsolin.com\" "
                                "TargetMode=\"External\"/>"));

    // Created and modified carry the same local time with its UTC offset.
    const auto core = parts.at ("docProps/core.xml").toStdString();
    // The group captures the full created stamp, with milliseconds and either Z or a ±HH:MM
    // offset. The backreference \1 then forces modified to be identical, e.g.
    // 2026-12-14T23:59:59.900+01:00 in both.
    const std::regex stamp ("<dcterms:created xsi:type=\"dcterms:W3CDTF\">"
                            "(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(Z|[+-]\\d\\d:\\d\\d))</dcterms:created>"
                            "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">\\1</dcterms:modified>");
    EXPECT_TRUE (std::regex_search (core, stamp)) << core;
    EXPECT_NE (core.find ("<dc:title>Cue Sheet</dc:title><dc:creator>Vellumar 2</dc:creator>"
                          "<cp:lastModifiedBy>Vellumar 2</cp:lastModifiedBy>"),
               std::string::npos);
}

// The generated date on the sheet, the document's created and modified
// times and the parts' dates in the package all come from one instant.
TEST_F (CueSheetWorkbookTest, GeneratedDateAndTimesComeFromOneInstant)
{
    // Both instants around midnight are checked in three places against the same local date, which
    // would expose a date computed twice across the day change.
    for (const auto& generated : test::instantsAroundMidnight())
    {
        SCOPED_TRACE (generated.date);
        const auto target = folder.getChildFile ("sheet.xlsx");
        ASSERT_EQ (test::codeOf (exportCueSheetWorkbook (makeProject (1), {}, target, generated.instant)), ResultCode::ok);

        juce::StringArray order;
        const auto parts = readZipParts (target, order);
        // J5 carries the generated date as inline text in DD-MM-YYYY with style 4.
        EXPECT_TRUE (parts.at ("xl/worksheets/sheet1.xml")
                         .contains ("<c r=\"J5\" t=\"inlineStr\" s=\"4\"><is><t xml:space=\"preserve\">"
                                    + juce::String (generated.date) + "</t></is></c>"));

        // "DD-MM-YYYY" and "HH:MM" as the properties write them.
        const auto day = juce::StringArray::fromTokens (generated.date, "-", {});
        // Turns DD-MM-YYYY into YYYY-MM-DD and stops after the minutes colon, leaving seconds and
        // offset uncompared. For example, 14-12-2026 and 23:59 give 2026-12-14T23:59:.
        const auto stamp = day[2] + "-" + day[1] + "-" + day[0] + "T" + generated.hoursAndMinutes + ":";
        EXPECT_TRUE (parts.at ("docProps/core.xml").contains ("<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + stamp));
        EXPECT_TRUE (parts.at ("docProps/core.xml").contains ("<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + stamp));

        // Zip entries keep the time to two seconds: 23:59:58 for 23:59:59.9.
        const auto& t = generated.instant;
        const auto entryTime = juce::String (generated.date) + " " + generated.hoursAndMinutes
                             + juce::String::formatted (":%02d", t.getSeconds() / 2 * 2);
        juce::ZipFile zip (target);
        // Asserting the count first stops the loop from indexing into a broken or incomplete
        // archive.
        ASSERT_EQ (zip.getNumEntries(), 10);
        for (int i = 0; i < zip.getNumEntries(); ++i)
            EXPECT_EQ (zip.getEntry (i)->fileTime.formatted ("%d-%m-%Y %H:%M:%S"), entryTime) << zip.getEntry (i)->filename;
    }
}

TEST_F (CueSheetWorkbookTest, ReaderSeesTheSheetsAsLaidOut)
{
    // The cues are added out of order. The sheet must list them by reel and then by natural
    // number: 1M2 before 1M10 on reel 1, then 2M1 on reel 2.
    auto project = makeProject (0);
    project.cues = {
        makeCue ("c", "2M1", "Finale", 2),
        makeCue ("b", "1M10", "Fish & Chips <\"Take\" 'A'>", 1),
        makeCue ("a", "1M2", "Bell\x07 \xef\xbf\xbe" "chime\x1b", 1),
    };
    // The tab and newline must survive while the form feed is removed, as Q10 expects.
    project.cues[0].notes = "Tab\there\nnext line\x0c!";
    // The 40000 characters exceed the spreadsheet cell limit, and Q9 expects exactly 32767 of
    // them.
    project.cues[1].notes = std::string (40000, 'n');
    // Two segments of 6 bars at 120 BPM with the default meter must summarise in Q8 as 4/4, 120
    // BPM, Bars: 12.
    project.cues[2].musicalStructure = MusicalStructure {};
    project.cues[2].musicalStructure->segments.resize (2);
    for (auto& segment : project.cues[2].musicalStructure->segments)
    {
        segment.bpm = 120.0;
        segment.bars = 6;
    }

    ExportDetails details;
    details.publisher = "North & South Music";
    const auto target = folder.getChildFile ("sheet.xlsx");
    // A fixed local time of 1 June 2026 makes J5 predictable as 01-06-2026.
    ASSERT_EQ (test::codeOf (exportCueSheetWorkbook (project, details, target, test::localTime (2026, 6, 1, 8, 0))), ResultCode::ok);

    VELLUMAR_LINUX_TOOLS_ONLY ("python3 and openpyxl");
    const auto workbook = readWithOpenpyxl (target);
    ASSERT_TRUE (workbook.isObject());
    EXPECT_EQ (namesOf (workbook["sheetNames"]), juce::StringArray ("Cue Sheet", "Cue Sheet Guide"));
    EXPECT_EQ (workbook["title"].toString(), "Cue Sheet");
    EXPECT_EQ (workbook["creator"].toString(), "Vellumar 2");

    const auto sheet = workbook["sheets"]["Cue Sheet"];
    const auto cells = sheet["cells"];
    EXPECT_EQ (cells["A1"].toString(), "CUE SHEET");
    EXPECT_EQ (cells["A5"].toString(), utf8 ("Nocturne f\xc3\xbcr Streicher"));
    EXPECT_EQ (cells["E5"].toString(), "2027");
    EXPECT_EQ (cells["J5"].toString(), "01-06-2026");
    EXPECT_EQ (cells["K5"].toString(), "Ana Composer");
    // No B5 key means nothing is written in that cell.
    EXPECT_FALSE (cells.hasProperty ("B5"));
    EXPECT_EQ (cells["Q7"].toString(), "Notes");

    // Cue order, the escaped texts read back unchanged, forbidden characters gone.
    EXPECT_EQ (cells["B8"].toString(), "R1 C1M2");
    EXPECT_EQ (cells["C8"].toString(), utf8 ("Bell chime"));
    EXPECT_EQ (cells["Q8"].toString(), "Musical Structure: 4/4, 120 BPM, Bars: 12");
    EXPECT_EQ (cells["C9"].toString(), "Fish & Chips <\"Take\" 'A'>");
    // The publisher from ExportDetails appears on each cue row; row 9 is checked.
    EXPECT_EQ (cells["K9"].toString(), "North & South Music");
    EXPECT_EQ (cells["Q9"].toString(), juce::String::repeatedString ("n", 32767));
    EXPECT_EQ (cells["B10"].toString(), "R2 C2M1");
    EXPECT_EQ (cells["Q10"].toString(), "Tab\there\nnext line!");
    EXPECT_EQ (cells["H10"].toString(), "Background");
    EXPECT_EQ (cells["G10"].toString(), "1:01");

    // Ten rows are seven header rows plus three cues, and the 17 columns run from A to Q.
    EXPECT_EQ (sheet["maxRow"].toString(), "10");
    EXPECT_EQ (sheet["maxColumn"].toString(), "17");
    // Freezing at A8 keeps rows 1 to 7 in view, and the filter spans the header row 7 down to the
    // last cue row.
    EXPECT_EQ (sheet["freezePanes"].toString(), "A8");
    EXPECT_EQ (sheet["autoFilter"].toString(), "A7:Q10");
    const auto heights = sheet["rowHeights"];
    // Only the title row, rows 4 and 5 and the cue rows carry heights; rows 2, 3, 6 and 7 keep the
    // default.
    EXPECT_EQ (heights.getDynamicObject()->getProperties().size(), 6);
    const std::pair<int, double> expectedHeights[] { { 1, 24.0 }, { 4, 34.0 }, { 5, 34.0 },
                                                     { 8, 36.0 }, { 9, 36.0 }, { 10, 36.0 } };
    for (const auto& [row, height] : expectedHeights)
        EXPECT_EQ (static_cast<double> (heights[juce::Identifier (juce::String (row))]), height) << row;
    EXPECT_EQ (static_cast<double> (sheet["columnWidths"]["A"]), 8.0);
    EXPECT_EQ (static_cast<double> (sheet["columnWidths"]["Q"]), 34.0);

    // The cell formats as a reader applies them.
    const auto styles = sheet["styles"];
    EXPECT_TRUE (static_cast<bool> (styles["A1"]["bold"]));
    EXPECT_EQ (static_cast<double> (styles["A1"]["size"]), 16.0);
    EXPECT_TRUE (static_cast<bool> (styles["A7"]["bold"]));
    EXPECT_EQ (styles["A7"]["fontColour"].toString(), "FFFFFFFF");
    EXPECT_EQ (styles["A7"]["fill"].toString(), "FF1F4E78");
    EXPECT_EQ (styles["A7"]["horizontal"].toString(), "center");
    EXPECT_EQ (styles["A7"]["border"].toString(), "thin");
    EXPECT_TRUE (static_cast<bool> (styles["A3"]["bold"]));
    // A3 is bold like the header row but, unlike it, has no fill.
    EXPECT_TRUE (styles["A3"]["fill"].isVoid());
    EXPECT_FALSE (static_cast<bool> (styles["C9"]["bold"]));
    EXPECT_EQ (styles["C9"]["fill"].toString(), "FFF4F7F9");
    EXPECT_TRUE (static_cast<bool> (styles["C9"]["wrap"]));
    EXPECT_EQ (styles["C9"]["vertical"].toString(), "top");

    const auto guide = workbook["sheets"]["Cue Sheet Guide"];
    // The guide has 53 rows and neither frozen panes nor a filter, whatever the cue count.
    EXPECT_EQ (guide["maxRow"].toString(), "53");
    EXPECT_TRUE (guide["freezePanes"].isVoid());
    EXPECT_TRUE (guide["autoFilter"].isVoid());
    EXPECT_EQ (guide["cells"]["A1"].toString(), "Cue Sheet Guide");
    EXPECT_EQ (guide["cells"]["B13"].toString(), "Music accompanies dialogue or action but is not the main focus.");
    EXPECT_EQ (guide["hyperlinks"]["A49"].toString(), "https://www.orsolin.com");
    EXPECT_EQ (guide["hyperlinks"].getDynamicObject()->getProperties().size(), 1);
    EXPECT_EQ (guide["styles"]["A49"]["underline"].toString(), "single");
    EXPECT_EQ (guide["styles"]["A13"]["fill"].toString(), "FFE8EEF2");
    EXPECT_TRUE (static_cast<bool> (guide["styles"]["A13"]["bold"]));
    EXPECT_EQ (guide["styles"]["A13"]["border"].toString(), "thin");
    EXPECT_TRUE (guide["styles"]["B13"]["border"].isVoid());
    EXPECT_TRUE (static_cast<bool> (guide["styles"]["B13"]["wrap"]));
    EXPECT_EQ (static_cast<double> (guide["columnWidths"]["B"]), 86.0);
    const auto guideHeights = guide["rowHeights"];
    EXPECT_EQ (guideHeights.getDynamicObject()->getProperties().size(), 53);
    for (int row = 1; row <= 53; ++row)
    {
        // Every guide row has an explicit height: 24 for row 1, 34 for rows 4 and 5, and 30 for
        // the rest.
        const auto expected = row == 1 ? 24.0 : (row == 4 || row == 5) ? 34.0 : 30.0;
        EXPECT_EQ (static_cast<double> (guideHeights[juce::Identifier (juce::String (row))]), expected) << row;
    }
}

TEST_F (CueSheetWorkbookTest, RowsFollowTheNumberOfCues)
{
    const auto empty = folder.getChildFile ("empty.xlsx");
    ASSERT_EQ (test::codeOf (exportCueSheetWorkbook (makeProject (0), {}, empty, juce::Time::getCurrentTime())), ResultCode::ok);
    VELLUMAR_LINUX_TOOLS_ONLY ("python3 and openpyxl");
    const auto read = readWithOpenpyxl (empty);
    ASSERT_TRUE (read.isObject());
    // With no cues, the header still ends at row 7 and the filter covers only that header row,
    // A7:Q7.
    EXPECT_EQ (read["sheets"]["Cue Sheet"]["maxRow"].toString(), "7");
    EXPECT_EQ (read["sheets"]["Cue Sheet"]["autoFilter"].toString(), "A7:Q7");

    const auto hundred = folder.getChildFile ("hundred.xlsx");
    ASSERT_EQ (test::codeOf (exportCueSheetWorkbook (makeProject (100), {}, hundred, juce::Time::getCurrentTime())), ResultCode::ok);
    juce::StringArray order;
    const auto sheet = readZipParts (hundred, order).at ("xl/worksheets/sheet1.xml");
    // The first cue row, 8, has a custom height of 36.
    EXPECT_TRUE (sheet.contains ("<row r=\"8\" ht=\"36\" customHeight=\"1\"><c r=\"A8\" t=\"inlineStr\" s=\"4\">"));
    EXPECT_TRUE (sheet.contains ("<row r=\"107\" ht=\"36\" customHeight=\"1\"><c r=\"A107\" t=\"inlineStr\" s=\"4\">"
                                 "<is><t xml:space=\"preserve\">100</t></is></c>"));
    // The last cue sits on row 107, and no row may follow it.
    EXPECT_FALSE (sheet.contains ("<row r=\"108\""));
    EXPECT_TRUE (sheet.contains ("<autoFilter ref=\"A7:Q107\"/>"));
}

TEST_F (CueSheetWorkbookTest, ReplacesAnExistingWorkbookCompletely)
{
    const auto target = folder.getChildFile ("sheet.xlsx");
    // Pre-fills 400,000 bytes of text. The size check below fails if the export appends to this
    // file instead of replacing it.
    ASSERT_TRUE (target.replaceWithText (juce::String::repeatedString ("old ", 100000), false, false, "\n"));
    ASSERT_EQ (test::codeOf (exportCueSheetWorkbook (makeProject (1), {}, target, juce::Time::getCurrentTime())), ResultCode::ok);

    juce::ZipFile zip (target);
    EXPECT_EQ (zip.getNumEntries(), 10);
    EXPECT_LT (target.getSize(), 400000);
    // Only the workbook remains, so no temporary file was left behind.
    EXPECT_EQ (test::listFolder (folder), juce::StringArray ("sheet.xlsx"));
}

// Failures while writing are in the writers' fault table.
TEST_F (CueSheetWorkbookTest, AFolderThatCannotBeWrittenGivesCodeSevenAndNoFile)
{
    const auto blocker = folder.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("keep", false, false, "\n"));
    const auto existing = folder.getChildFile ("sheet.xlsx");
    ASSERT_TRUE (existing.replaceWithText ("old workbook", false, false, "\n"));
    ASSERT_TRUE (existing.setReadOnly (true));
    const auto before = test::listFolder (folder);

    // The first two targets sit below a regular file, so no folder can be made there; the third is
    // a read-only existing workbook.
    std::vector<juce::File> targets { blocker.getChildFile ("sheet.xlsx"), blocker.getChildFile ("a/b.xlsx"), existing };

    // The superuser writes into read-only folders anyway, and on Windows a
    // read-only folder takes new files.
    const auto locked = folder.getChildFile ("locked");
    // The locked-folder case runs only where a folder can actually refuse writes.
    if (test::canMakeFoldersUnwritable())
    {
        ASSERT_TRUE (locked.createDirectory().wasOk());
        ASSERT_TRUE (locked.setReadOnly (true));
        targets.push_back (locked.getChildFile ("sheet.xlsx"));
    }

    for (const auto& target : targets)
    {
        const auto result = exportCueSheetWorkbook (makeProject (3), {}, target, juce::Time::getCurrentTime());
        // Every target must fail with the same code and message, and no details.
        EXPECT_EQ (test::codeOf (result), ResultCode::writeFailed) << target.getFullPathName();
        EXPECT_EQ (result.message, "Could not create the temporary Cue Sheet file.") << target.getFullPathName();
        EXPECT_TRUE (result.details.empty());
    }

    // The lock is lifted and the folder removed before the listing is compared with before, which
    // was taken before locked existed.
    if (locked.isDirectory())
    {
        EXPECT_EQ (test::listFolder (locked), juce::StringArray());
        locked.setReadOnly (false);
        locked.deleteFile();
    }
    EXPECT_EQ (test::listFolder (folder), before);
    // Both pre-existing files must keep their bytes after the failed exports.
    EXPECT_EQ (test::readBytes (existing), "old workbook");
    EXPECT_EQ (test::readBytes (blocker), "keep");
}
} // namespace
} // namespace vellumar
