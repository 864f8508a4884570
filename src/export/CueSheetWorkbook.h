#pragma once

#include "calculator/OperationResult.h"
#include "export/ExportDetails.h"
#include "project/ProjectData.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// Adds one part: the text's UTF-8 bytes, deflated at level 6, dated `time`.
void addZipPart (juce::ZipFile::Builder& builder, const juce::String& pathName, const juce::String& text,
                 const juce::Time& time);

// The cue sheet as an XLSX workbook with the sheets "Cue Sheet" and "Cue Sheet
// Guide", generated at `generatedAt`: its generated date, its properties and
// its parts' dates all come from that one instant. Written to a temporary
// sibling first, so a failure (code 7) leaves an existing destination untouched.
OperationResult exportCueSheetWorkbook (const ProjectData& project, const ExportDetails& details,
                                        const juce::File& destination, const juce::Time& generatedAt);
} // namespace vellumar
