/*
 * Names the proposed export file, forces the .csv extension on a chosen file and picks the failure
 * message from the write outcome's status.
 */
#include "ui/calculator/CsvExportFile.h"

namespace vellumar
{
juce::File defaultCsvExportFile (const juce::File& folder)
{
    return folder.getChildFile ("vellumar_export.csv");
}

juce::File withCsvExtension (const juce::File& chosen)
{
    // "Cues.CSV" is returned unchanged.
    if (chosen.getFileExtension().equalsIgnoreCase (".csv"))
        return chosen;

    return chosen.withFileExtension (".csv");
}

juce::String csvExportFailureMessage (const SafeWriteOutcome& outcome)
{
    if (outcome.status == SafeWriteStatus::nameTooLong)
        return fileNameTooLongMessage;

    return "The CSV file could not be saved to the selected location.";
}
} // namespace vellumar
