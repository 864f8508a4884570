/*
 * Formats the completed share of the music's time as a percentage string.
 */
#include "export/report/ReportText.h"

#include "export/report/PdfNumberFormat.h"

namespace vellumar
{
juce::String formatCompletionPercent (double completedSeconds, double totalSeconds)
{
    // A total of zero or less gives 0% instead of a division.
    const double percent = totalSeconds > 0.0 ? completedSeconds / totalSeconds * 100.0 : 0.0;
    return juce::String (formatPdfNumber (percent)) + "%";
}
} // namespace vellumar
