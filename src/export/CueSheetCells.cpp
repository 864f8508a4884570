/*
 * Lays out the cells of the cue sheet worksheet: a title, an information block with labels in row
 * 4 and values in row 5, the header row, then one data row per cue. buildCueSheetCells sorts the
 * cues with cueSheetCueBefore, looks up each cue's first schedule block by cue id and fills
 * seventeen columns per row, the last of them from buildCueNotesText. The seventeen widths of
 * cueSheetColumnWidths and the seventeen headers match column for column, and cueSheetLastRow
 * gives the last row the sheet is built to.
 */
#include "export/CueSheetCells.h"

#include "common/DurationText.h"
#include "export/CueTextFormat.h"
#include "project/DisplayDate.h"
#include "project/NaturalCueOrder.h"
#include "project/Today.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace vellumar
{
const std::vector<double>& cueSheetColumnWidths()
{
    // One width per header, A to Q; a new column needs an entry here, in the headers and in each
    // row's values.
    static const std::vector<double> widths { 8, 18, 28, 8, 15, 15, 12, 16, 16, 24, 22, 20, 16, 16, 14, 14, 34 };
    return widths;
}

bool cueSheetCueBefore (const Cue* a, const Cue* b)
{
    // A non-null cue sorts before a null one and two nulls compare equal, which keeps the ordering
    // strict for stable_sort.
    if (a == nullptr || b == nullptr)
        return a != nullptr && b == nullptr;

    return cueSortsBefore (*a, *b);
}

juce::String buildCueNotesText (const Cue& cue, const ScheduleAssignment* firstBlock)
{
    juce::StringArray lines;

    // Notes that are blank after trimming add no line.
    if (const auto notes = trimmedString (cue.notes); notes.isNotEmpty())
        lines.add (notes);

    // A block that is present but not valid adds no schedule line.
    if (firstBlock != nullptr && firstBlock->isValid())
        lines.add ("Schedule: " + formatDisplayDate (firstBlock->startDate) + " to "
                   + formatDisplayDate (firstBlock->endDate));

    if (cue.hasMusicalStructure())
    {
        const auto summary = summariseMusicalStructure (*cue.musicalStructure);
        // A meter and a tempo are only named when they are the same throughout; otherwise a fixed
        // phrase stands in their place.
        lines.add ("Musical Structure: " + (summary.sameMeter ? summary.meter : juce::String ("Multiple meters"))
                   + ", " + (summary.sameTempo ? summary.tempo : juce::String ("Multiple tempi"))
                   + ", Bars: " + juce::String (summary.bars));
    }

    // With no lines this gives an empty string.
    return lines.joinIntoString ("\n");
}

int cueSheetLastRow (const ProjectData& project)
{
    const auto cues = project.getCues().size();
    // The cue count is capped so the sum cannot pass the int range; 3 cues give row 10.
    const auto limit = static_cast<size_t> (std::numeric_limits<int>::max() - cueSheetHeaderRow);
    return cueSheetHeaderRow + static_cast<int> (std::min (cues, limit));
}

std::vector<WorksheetCell> buildCueSheetCells (const ProjectData& project, const ExportDetails& details,
                                               const juce::Time& generatedAt)
{
    const auto& info = project.getInfo();
    // A composer given in the export details wins; otherwise the project's composer, trimmed, is
    // used.
    const auto composer = details.composer.isNotEmpty() ? details.composer : trimmedString (info.composer);

    std::vector<WorksheetCell> cells;
    cells.reserve (40 + project.getCues().size() * 12);

    addWorksheetCell (cells, 1, 1, "CUE SHEET", CellStyle::title);
    addWorksheetCell (cells, 3, 1, "Production / Project Information", CellStyle::sectionHeading);

    const auto projectName = trimmedString (info.projectName);
    // Thirteen label and value pairs fill columns A to M; an empty value still gets its cell.
    const std::pair<const char*, juce::String> information[] {
        { "Production Title", projectName.isEmpty() ? juce::String ("Untitled Project") : projectName },
        { "Series Title", {} },
        { "Episode Title / Number", trimmedString (info.projectType) },
        { "Production Company", {} },
        { "Year", isValidDate (info.deadline) ? juce::String (info.deadline.year) : juce::String() },
        { "Country / Territory", {} },
        { "FPS", trimmedString (info.fps.label) },
        { "Project Start Date", formatDisplayDate (info.startDate) },
        { "Deadline", formatDisplayDate (info.deadline) },
        { "Generated Date", formatDisplayDate (localDateOf (generatedAt)) },
        { "Composer", composer },
        { "Director", details.director },
        { "Producer", details.producer },
    };

    int column = 1;
    for (const auto& [label, value] : information)
    {
        addWorksheetCell (cells, 4, column, label, CellStyle::header);
        addWorksheetCell (cells, 5, column, value, CellStyle::data);
        ++column;
    }

    const char* const headers[] { "Seq #", "Cue Identifier", "Cue Name / Music Title", "Reel", "Timecode In",
                                  "Timecode Out", "Duration", "Music Usage", "Music Source", "Composer / Writer",
                                  "Publisher", "Performer", "PRO / Society", "IPI / CAE Number", "ISWC", "ISRC",
                                  "Notes" };
    column = 1;
    for (const auto* header : headers)
        addWorksheetCell (cells, cueSheetHeaderRow, column++, header, CellStyle::header);

    // The first block of a cue is the first one listed for it, valid or not.
    std::unordered_map<std::string, const ScheduleAssignment*> firstBlocks;
    for (const auto& block : project.getScheduleAssignments())
        firstBlocks.emplace (block.cueId.text(), &block);

    std::vector<const Cue*> cues;
    cues.reserve (project.getCues().size());
    for (const auto& cue : project.getCues())
        cues.push_back (&cue);
    // A stable sort keeps the project's order for cues that compare equal.
    std::stable_sort (cues.begin(), cues.end(), cueSheetCueBefore);

    int row = cueSheetHeaderRow;
    for (const auto* cue : cues)
    {
        // The row is advanced before use, so the first cue lands on row 8.
        ++row;
        const auto found = firstBlocks.find (cue->id.text());
        const auto* firstBlock = found != firstBlocks.end() ? found->second : nullptr;

        const juce::String values[] {
            // The sequence number counts from 1 for the first cue row.
            juce::String (row - cueSheetHeaderRow),
            formatCueIdentity (*cue),
            trimmedString (cue->cueName),
            juce::String (cue->reelNumber),
            trimmedString (cue->timecodeIn),
            trimmedString (cue->timecodeOut),
            formatCueDuration (cue->durationSeconds),
            "Background",
            {},
            composer,
            details.publisher,
            {},
            details.proSociety,
            details.ipiCaeNumber,
            {},
            {},
            buildCueNotesText (*cue, firstBlock),
        };

        column = 1;
        for (const auto& value : values)
            addWorksheetCell (cells, row, column++, value, CellStyle::data);
    }

    return cells;
}
} // namespace vellumar
