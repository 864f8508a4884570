#pragma once

#include "calculator/SafeWriteResult.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// "vellumar_export.csv": what the "Export CSV" chooser proposes.
juce::File defaultCsvExportFile (const juce::File& folder);

// The file a chosen name is written to: kept when its extension is ".csv" in
// any case, otherwise with its extension (or none) replaced by ".csv".
juce::File withCsvExtension (const juce::File& chosen);

// The "Export CSV" box's text for a failed write: a name too long for the
// file system says so; every other failure is "could not be saved".
juce::String csvExportFailureMessage (const SafeWriteOutcome& outcome);
} // namespace vellumar
