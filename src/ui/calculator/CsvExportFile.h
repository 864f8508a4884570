#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// "vellumar_export.csv": what the "Export CSV" chooser proposes.
juce::File defaultCsvExportFile (const juce::File& folder);

// The file a chosen name is written to: kept when its extension is ".csv" in
// any case, otherwise with its extension (or none) replaced by ".csv".
juce::File withCsvExtension (const juce::File& chosen);
} // namespace vellumar
