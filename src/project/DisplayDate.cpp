/*
 * Converts between CalendarDate and DD-MM-YYYY text. Formatting and strict parsing both reject
 * dates that fail isValidDate, and the strict parser checks the shape, then reuses the lenient
 * dash-splitting reader.
 */
#include "project/DisplayDate.h"

#include "calculator/NumberText.h"

namespace vellumar
{
juce::String formatDisplayDate (const CalendarDate& date)
{
    if (! isValidDate (date))
        return {};

    return juce::String (date.day).paddedLeft ('0', 2) + "-" + juce::String (date.month).paddedLeft ('0', 2) + "-"
         + juce::String (date.year).paddedLeft ('0', 4);
}

CalendarDate parseDisplayDate (const juce::String& text)
{
    const auto trimmed = text.trim();

    // The shape is checked first: ten characters with dashes at positions 2 and 5, as in
    // 03-02-2025. The digits themselves are read by parseDayMonthYear.
    if (trimmed.length() != 10 || trimmed[2] != '-' || trimmed[5] != '-')
        return {};

    const auto date = parseDayMonthYear (trimmed);
    return isValidDate (date) ? date : CalendarDate {};
}

CalendarDate parseDayMonthYear (const juce::String& text)
{
    juce::StringArray pieces;
    const auto trimmed = text.trim();

    // Each pass takes the text up to the next dash, or to the end; "1-2-3-4" gives four pieces and
    // is refused below.
    for (int start = 0;;)
    {
        const auto dash = trimmed.indexOfChar (start, '-');
        pieces.add (trimmed.substring (start, dash < 0 ? trimmed.length() : dash));
        if (dash < 0)
            break;
        start = dash + 1;
    }

    if (pieces.size() != 3)
        return {};

    // The pieces are day, month and year; the braces take them as year, month, day.
    return { readLeadingInteger (pieces[2]), readLeadingInteger (pieces[1]), readLeadingInteger (pieces[0]) };
}
} // namespace vellumar
