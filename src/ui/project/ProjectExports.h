#pragma once

#include "calculator/OperationResult.h"
#include "export/ExportDetails.h"
#include "project/ProjectData.h"
#include "ui/UiServices.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// The three documents the EXPORT panel writes, and the texts and forms that
// lead to them. The screen wires these to its export box.

// Each writes the document as generated at the instant it is given.
using ProjectDocumentWriter = OperationResult (*) (const ProjectData&, const ExportDetails&, const juce::File&,
                                                   const juce::Time& generatedAt);

struct ProjectExport
{
    int itemId;                 // in the export box
    const char* chooserTitle;
    const char* pattern;
    const char* fileNameSuffix; // after the project's name
    const char* extension;      // given to a chosen name that has none
    const char* boxTitle;       // of the success and failure boxes
    const char* successMessage;
    ProjectDocumentWriter write;
};

// Report (item 4), cue list (5) and cue sheet (6).
const ProjectExport& projectReportExport();
const ProjectExport& projectCueListExport();
const ProjectExport& cueSheetExport();

// The project's name with every character but ASCII letters, digits, space,
// '-' and '_' removed, trimmed, "Project" when nothing is left, then the
// suffix: "Score: Act I/II" and " Report.pdf" give "Score Act III Report.pdf".
// A long name is shortened before the suffix, so that the file system takes it.
juce::String makeExportFileName (const juce::String& projectName, const juce::String& suffix);

// The chosen file, with the extension added when its name has none at all;
// any other extension (even a lone trailing dot) is kept as chosen.
juce::File withExportExtension (const juce::File& chosen, const juce::String& extension);

// "Project Report Details": composer, director, producer and the "PDF Style"
// box (Dark Mode selected). "Cue Sheet Details": those three editors and
// publisher, PRO/society and IPI/CAE number. Both: "Continue" (Return) and
// "Cancel" (Escape).
UiServices::FormDialog projectReportDetailsForm();
UiServices::FormDialog cueSheetDetailsForm();

// The answers, trimmed. The report takes the first three people and is light
// only when "Light Mode" was chosen; the cue sheet takes all six and is dark.
ExportDetails readProjectReportDetails (const UiServices::FormAnswer& answer);
ExportDetails readCueSheetDetails (const UiServices::FormAnswer& answer);
} // namespace vellumar
