#pragma once

#include "export/ExportDetails.h"
#include "export/WorksheetXml.h"
#include "project/CalendarDate.h"
#include "project/Cue.h"
#include "project/ProjectData.h"
#include "project/ScheduleAssignment.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace vellumar
{
// Rows of the "Cue Sheet" sheet: the information block, the header row, then
// one row per cue from row 8.
inline constexpr int cueSheetHeaderRow = 7;

// Column widths A to Q, in character units.
const std::vector<double>& cueSheetColumnWidths();

// Cues in cue order (reel, natural cue number, name); missing cues last.
bool cueSheetCueBefore (const Cue* a, const Cue* b);

// The cue's notes, its schedule and its musical structure, one line each, as
// far as they apply; empty when none does.
juce::String buildCueNotesText (const Cue& cue, const ScheduleAssignment* firstBlock);

std::vector<WorksheetCell> buildCueSheetCells (const ProjectData& project, const ExportDetails& details,
                                               const juce::Time& generatedAt);

// The last row of the cue sheet: the header row plus one row per cue.
int cueSheetLastRow (const ProjectData& project);
} // namespace vellumar
