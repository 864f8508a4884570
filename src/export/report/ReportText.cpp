#include "export/report/ReportText.h"

#include "export/report/PdfNumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vellumar
{
juce::String formatReportDate (const CalendarDate& date)
{
    if (! isValidDate (date))
        return {};

    return juce::String (date.day).paddedLeft ('0', 2) + "-" + juce::String (date.month).paddedLeft ('0', 2)
         + "-" + juce::String (date.year);
}

juce::String formatCompletionPercent (double completedSeconds, double totalSeconds)
{
    const double percent = totalSeconds > 0.0 ? completedSeconds / totalSeconds * 100.0 : 0.0;
    return juce::String (formatPdfNumber (percent)) + "%";
}
} // namespace vellumar
