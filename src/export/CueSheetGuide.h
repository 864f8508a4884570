#pragma once

#include "export/WorksheetXml.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace vellumar
{
// The "Cue Sheet Guide" sheet: a fixed page explaining the cue sheet's terms.
inline constexpr int cueSheetGuideLastRow = 53;
inline constexpr int cueSheetGuideLinkRow = 49;

// Column widths A to D, in character units.
const std::vector<double>& cueSheetGuideColumnWidths();

// Where the guide's "by Orsolin" line links to.
juce::String makerWebsiteAddress();

void addGuideHeading (std::vector<WorksheetCell>& cells, int row, const juce::String& text);
void addGuideTableRow (std::vector<WorksheetCell>& cells, int row, const juce::String& term,
                       const juce::String& description);

std::vector<WorksheetCell> buildCueSheetGuideCells();
} // namespace vellumar
