/*
 * Tests the cells of an exported cue sheet and of its guide page. buildCueSheetCells turns project
 * data and export details into cells, each with a row, column, text and style index. byPosition
 * files them in a map by row and column and fails the test on any two cells at one place; textAt
 * and styleAt look cells up there. The tests check the information block in rows 1 to 5, the
 * header row 7 and one row per cue from row 8 on. They also check the notes text, the ordering
 * that puts missing cues last, and the fixed guide page.
 */
#include "export/CueSheetCells.h"
#include "export/CueSheetGuide.h"

#include "ExportTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace vellumar
{
namespace
{
using CellMap = std::map<std::pair<int, int>, WorksheetCell>;

CellMap byPosition (const std::vector<WorksheetCell>& cells)
{
    CellMap map;
    for (const auto& cell : cells)
    {
        // emplace refuses a second cell at a taken position, so a duplicate fails the test and the
        // first cell is kept.
        EXPECT_TRUE (map.emplace (std::make_pair (cell.row, cell.column), cell).second)
            << "two cells at row " << cell.row << " column " << cell.column;
    }
    return map;
}

juce::String textAt (const CellMap& cells, int row, int column)
{
    const auto found = cells.find ({ row, column });
    // A missing cell reads as empty text, so these checks cannot tell an absent cell from one with
    // no text.
    return found != cells.end() ? found->second.text : juce::String();
}

int styleAt (const CellMap& cells, int row, int column)
{
    const auto found = cells.find ({ row, column });
    // -1 marks a missing cell, apart from style 0, which the guide page uses.
    return found != cells.end() ? found->second.styleIndex : -1;
}

Cue makeCue (const char* id, const char* number, int reel)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = number;
    // The expected rows rely on this name form, as in "Cue 1M2".
    cue.cueName = std::string ("Cue ") + number;
    cue.reelNumber = reel;
    return cue;
}

MusicalStructure structureOf (std::vector<MusicalStructureSegment> segments)
{
    MusicalStructure structure;
    structure.segments = std::move (segments);
    return structure;
}

MusicalStructureSegment segment (int numerator, int denominator, double bpm, int bars)
{
    MusicalStructureSegment s;
    s.meterNumerator = numerator;
    s.meterDenominator = denominator;
    s.bpm = bpm;
    s.bars = bars;
    return s;
}

// Fills every field but composer, so the project's composer shows unless a test sets the dialog's.
ExportDetails makeDetails()
{
    ExportDetails details;
    details.director = "Dana Director";
    details.producer = "Pat Producer";
    details.publisher = "North Music";
    details.proSociety = "PRS";
    details.ipiCaeNumber = "00123456789";
    return details;
}

TEST (CueSheetCells, InformationBlock)
{
    const auto generatedAt = test::localTime (2026, 5, 4, 9, 30);
    ProjectData project;
    // Blank fields trim to nothing, and the blank title then shows as "Untitled Project".
    project.info.projectName = "  ";
    project.info.projectType = " ";
    project.info.composer = "  Ana Composer ";
    project.info.fps.label = " 25 ";
    project.info.startDate = { 2026, 1, 5 };
    project.info.deadline = { 2027, 3, 31 };

    auto cells = byPosition (buildCueSheetCells (project, makeDetails(), generatedAt));
    EXPECT_EQ (textAt (cells, 1, 1), "CUE SHEET");
    EXPECT_EQ (styleAt (cells, 1, 1), 1);
    EXPECT_EQ (textAt (cells, 3, 1), "Production / Project Information");
    EXPECT_EQ (styleAt (cells, 3, 1), 5);

    const char* const labels[] { "Production Title", "Series Title", "Episode Title / Number", "Production Company",
                                 "Year", "Country / Territory", "FPS", "Project Start Date", "Deadline",
                                 "Generated Date", "Composer", "Director", "Producer" };
    // Year comes from the deadline, 2027, not from the start date. Dates, the generated time
    // included, are day-month-year with hyphens, and padded texts are trimmed.
    const char* const values[] { "Untitled Project", "", "", "", "2027", "", "25", "05-01-2026", "31-03-2027",
                                 "04-05-2026", "Ana Composer", "Dana Director", "Pat Producer" };
    for (int k = 0; k < 13; ++k)
    {
        EXPECT_EQ (textAt (cells, 4, k + 1), labels[k]);
        EXPECT_EQ (styleAt (cells, 4, k + 1), 3);
        EXPECT_EQ (textAt (cells, 5, k + 1), values[k]) << labels[k];
    }
    // Thirteen labels, so nothing is written in column 14.
    EXPECT_TRUE (textAt (cells, 4, 14).isEmpty());
    EXPECT_EQ (styleAt (cells, 5, 1), 4);

    // The dialog's composer wins; an invalid deadline leaves its cells empty.
    auto details = makeDetails();
    details.composer = "Dialog Composer";
    project.info.projectName = " Night Train ";
    // 2027 is not a leap year, so 29 February is invalid and both the Year and Deadline cells stay
    // empty.
    project.info.deadline = { 2027, 2, 29 };
    cells = byPosition (buildCueSheetCells (project, details, generatedAt));
    EXPECT_EQ (textAt (cells, 5, 1), "Night Train");
    EXPECT_EQ (textAt (cells, 5, 11), "Dialog Composer");
    EXPECT_TRUE (textAt (cells, 5, 5).isEmpty());
    EXPECT_TRUE (textAt (cells, 5, 9).isEmpty());
    // With no cues, the last row is the header row 7.
    EXPECT_EQ (cueSheetLastRow (project), 7);
}

TEST (CueSheetCells, CueRowsInCueOrderWithEveryColumn)
{
    ProjectData project;
    project.info.composer = "Ana Composer";
    // Listed out of order on purpose. The expected rows sort by reel, then by cue number with 1M2
    // before 1M10, so the digits compare as numbers.
    project.cues = { makeCue ("c", "2M1", 2), makeCue ("b", "1M10", 1), makeCue ("a", "1M2", 1) };
    project.cues[0].timecodeIn = " 01:00:00:00 ";
    project.cues[0].timecodeOut = "01:01:02:05";
    project.cues[0].durationSeconds = 3725.4;
    project.cues[0].cueName = "  Fish & Chips  ";
    project.cues[2].reelNumber = 0; // still sorts and shows as reel 1 in the identity

    const auto cells = byPosition (buildCueSheetCells (project, makeDetails(), juce::Time()));
    // Header row 7 plus three cue rows ends at row 10.
    EXPECT_EQ (cueSheetLastRow (project), 10);

    const char* const headers[] { "Seq #", "Cue Identifier", "Cue Name / Music Title", "Reel", "Timecode In",
                                  "Timecode Out", "Duration", "Music Usage", "Music Source", "Composer / Writer",
                                  "Publisher", "Performer", "PRO / Society", "IPI / CAE Number", "ISWC", "ISRC",
                                  "Notes" };
    for (int column = 1; column <= 17; ++column)
    {
        EXPECT_EQ (textAt (cells, 7, column), headers[column - 1]);
        EXPECT_EQ (styleAt (cells, 7, column), 3);
    }

    // Empty timecodes become 00:00:00:00 and padded ones are trimmed. The duration 3725.4 rounds
    // to 1:02:05, as formatCueDuration does. Music Usage defaults to Background, and composer,
    // publisher, society and IPI repeat on every row. The Reel column shows the stored 0, while
    // the identifier says R1.
    const std::vector<std::vector<const char*>> rows {
        { "1", "R1 C1M2", "Cue 1M2", "0", "00:00:00:00", "00:00:00:00", "0:00", "Background", "", "Ana Composer",
          "North Music", "", "PRS", "00123456789", "", "", "" },
        { "2", "R1 C1M10", "Cue 1M10", "1", "00:00:00:00", "00:00:00:00", "0:00", "Background", "", "Ana Composer",
          "North Music", "", "PRS", "00123456789", "", "", "" },
        { "3", "R2 C2M1", "Fish & Chips", "2", "01:00:00:00", "01:01:02:05", "1:02:05", "Background", "",
          "Ana Composer", "North Music", "", "PRS", "00123456789", "", "", "" },
    };
    for (int r = 0; r < 3; ++r)
        for (int column = 1; column <= 17; ++column)
        {
            EXPECT_EQ (textAt (cells, 8 + r, column), rows[(size_t) r][(size_t) column - 1])
                << "row " << 8 + r << " column " << column;
            // Every cue cell, empty or not, has style 4.
            EXPECT_EQ (styleAt (cells, 8 + r, column), 4);
        }
    // No row follows the last cue.
    EXPECT_TRUE (textAt (cells, 11, 1).isEmpty());
    // Seventeen widths, one per column.
    EXPECT_EQ (cueSheetColumnWidths().size(), 17u);
}

TEST (CueSheetCells, NotesLines)
{
    Cue cue = makeCue ("a", "1M1", 1);
    // No notes, no schedule and no structure give no text.
    EXPECT_TRUE (buildCueNotesText (cue, nullptr).isEmpty());

    cue.notes = "  Strings only\nno brass  ";
    cue.musicalStructure = structureOf ({ segment (4, 4, 120.0, 8), segment (4, 4, 120.0, 4) });
    const ScheduleAssignment block { CueId ("a"), { 2026, 3, 4 }, { 2026, 3, 6 } };
    // The notes are trimmed but keep their inner line break. The two 4/4 segments at 120 share a
    // meter and a tempo, so each is shown once, and the bars add up: 8 + 4 = 12.
    EXPECT_EQ (buildCueNotesText (cue, &block),
               "Strings only\nno brass\nSchedule: 04-03-2026 to 06-03-2026\n"
               "Musical Structure: 4/4, 120 BPM, Bars: 12");

    cue.notes.clear();
    cue.musicalStructure = structureOf ({ segment (6, 8, 90.5, 3), segment (4, 4, 92.0, 5) });
    const ScheduleAssignment backwards { CueId ("a"), { 2026, 3, 6 }, { 2026, 3, 4 } };
    // A block that ends before it starts gives no Schedule line. Different meters and tempi are
    // named as multiple, while the bars still add up: 3 + 5 = 8.
    EXPECT_EQ (buildCueNotesText (cue, &backwards), "Musical Structure: Multiple meters, Multiple tempi, Bars: 8");

    cue.musicalStructure = structureOf ({ segment (0, 4, 0.0, 2) });
    // A zero numerator and a zero tempo leave their fields empty, but the line still appears with
    // its bars.
    EXPECT_EQ (buildCueNotesText (cue, nullptr), "Musical Structure: , , Bars: 2");

    cue.musicalStructure = structureOf ({});
    // With no segments there is no Musical Structure line at all.
    EXPECT_TRUE (buildCueNotesText (cue, nullptr).isEmpty());
}

TEST (CueSheetCells, OnlyTheFirstListedBlockCounts)
{
    ProjectData project;
    project.cues = { makeCue ("a", "1M1", 1), makeCue ("b", "1M2", 1) };
    project.scheduleAssignments = {
        { CueId ("b"), { 2026, 3, 9 }, { 2026, 3, 10 } },
        { CueId ("a"), { 2026, 3, 5 }, { 2026, 3, 4 } },  // invalid, and first for "a"
        { CueId ("a"), { 2026, 3, 2 }, { 2026, 3, 3 } },
        { CueId ("b"), { 2026, 3, 2 }, { 2026, 3, 3 } },  // earlier, but listed later
    };
    // Only each cue's first listed block is used. For "a" it ends before it starts, so its Notes
    // cell in column 17 stays empty despite a valid later block. For "b" the first block shows,
    // though a later one starts earlier.
    const auto cells = byPosition (buildCueSheetCells (project, {}, juce::Time()));
    EXPECT_TRUE (textAt (cells, 8, 17).isEmpty());
    EXPECT_EQ (textAt (cells, 9, 17), "Schedule: 09-03-2026 to 10-03-2026");
    EXPECT_TRUE (textAt (cells, 8, 10).isEmpty()); // no composer anywhere
}

TEST (CueSheetCells, MissingCuesSortLast)
{
    const auto first = makeCue ("a", "1M1", 1);
    const auto second = makeCue ("b", "1M2", 1);
    // A strict ordering: a cue comes before a missing one, and two missing ones are not ordered
    // either way.
    EXPECT_TRUE (cueSheetCueBefore (&first, &second));
    EXPECT_FALSE (cueSheetCueBefore (&second, &first));
    EXPECT_TRUE (cueSheetCueBefore (&first, nullptr));
    EXPECT_FALSE (cueSheetCueBefore (nullptr, &first));
    EXPECT_FALSE (cueSheetCueBefore (nullptr, nullptr));
}

TEST (CueSheetGuide, FixedPage)
{
    // The guide's cells take no input.
    const auto cells = byPosition (buildCueSheetGuideCells());

    int maxRow = 0;
    for (const auto& [position, cell] : cells)
    {
        maxRow = std::max (maxRow, position.first);
        // Guide cells use only columns 1 and 2, and none of them is empty.
        EXPECT_LE (position.second, 2);
        EXPECT_TRUE (cell.text.isNotEmpty());
    }
    EXPECT_EQ (maxRow, cueSheetGuideLastRow);

    EXPECT_EQ (textAt (cells, 1, 1), "Cue Sheet Guide");
    EXPECT_EQ (styleAt (cells, 1, 1), 1);
    for (const auto row : { 6, 11, 24, 32, 41, 51 })
        EXPECT_EQ (styleAt (cells, row, 1), 5) << row;
    for (int row = 12; row <= 38; ++row)
    {
        // In rows 12 to 38, a term row carries its term in column 1 with style 2 and its
        // description in column 2 with style 0. Rows 22, 23, 30 and 31 have no cells. Rows 24 and
        // 32 are headings with a cell in column 1 only.
        const bool termRow = (row <= 21) || (row >= 25 && row <= 29) || (row >= 33);
        const bool heading = row == 24 || row == 32;
        EXPECT_EQ (styleAt (cells, row, 1), termRow ? 2 : (heading ? 5 : -1)) << row;
        EXPECT_EQ (styleAt (cells, row, 2), termRow ? 0 : -1) << row;
    }
    EXPECT_EQ (textAt (cells, 12, 2), "Description");
    EXPECT_EQ (textAt (cells, 36, 1), "IPI / CAE");
    EXPECT_EQ (textAt (cells, 48, 1), "Generated by Vellumar 2");
    EXPECT_EQ (textAt (cells, 49, 1), "by Orsolin");
    EXPECT_EQ (styleAt (cells, 49, 1), 6);
    EXPECT_EQ (textAt (cells, 53, 1),
               "This guide is intended as general information only.\nAlways follow the cue sheet requirements "
               "specified by the production company, broadcaster or Performing Rights Organisation.");
    // The 10, 5 and 6 doubled entries match the runs of term rows 12 to 21, 25 to 29 and 33 to 38,
    // at two cells each.
    EXPECT_EQ (cells.size(), 1u + 1 + 3 + 1 + 10 * 2 + 1 + 5 * 2 + 1 + 6 * 2 + 1 + 4 + 1 + 1 + 1 + 1);
}
} // namespace
} // namespace vellumar
