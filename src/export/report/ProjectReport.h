#pragma once

#include "calculator/OperationResult.h"
#include "export/ExportDetails.h"
#include "export/report/ReportPalette.h"
#include "project/ProjectData.h"

#include <juce_core/juce_core.h>

#include <string>

namespace vellumar
{
// Writes the one-page project report: header with the people and the local
// date of `generatedAt`, the cue map (one bar per cue), the project information
// and summary boxes and the footer, in the dark or light style the details ask
// for. The layout cannot fail; a file failure is the writer's code 7.
OperationResult exportProjectReportPdf (const ProjectData& project, const ExportDetails& details,
                                        const juce::File& destination, const juce::Time& generatedAt);

// A small muted label with its value below it; an empty value shows as "-".
// Each is shortened with an ellipsis to fit in `maxWidth` points.
void drawLabelledValue (std::string& content, const PdfPalette& palette, const juce::String& label,
                        const juce::String& value, double x, double y, double maxWidth);

// A colour swatch and its label at x, which then moves on to the next item.
void drawLegendItem (std::string& content, const PdfPalette& palette, const PdfColour& colour,
                     const juce::String& label, double& x, double y);
} // namespace vellumar
