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

juce::String formatSummaryDuration (double seconds)
{
    // Kept to a range that converts exactly; nobody schedules a billion hours.
    constexpr double largest = 1.0e15;
    const double rounded = std::isnan (seconds) ? 0.0 : std::round (std::clamp (seconds, 0.0, largest));
    const auto whole = static_cast<std::int64_t> (rounded);

    if (whole < 60)
        return juce::String (whole) + " s";

    return juce::String (whole / 60) + ":" + juce::String (whole % 60).paddedLeft ('0', 2);
}

juce::String formatCompletionPercent (double completedSeconds, double totalSeconds)
{
    const double percent = totalSeconds > 0.0 ? completedSeconds / totalSeconds * 100.0 : 0.0;
    return juce::String (formatPdfNumber (percent)) + "%";
}
} // namespace vellumar
