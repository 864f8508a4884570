#pragma once

#include "calculator/AppState.h"
#include "calculator/CalculationResult.h"
#include "calculator/SegmentData.h"

#include <juce_core/juce_core.h>

namespace vellumar
{
// The spreadsheet text of the whole session: a header, one row per segment
// and the timeline total, 14 cells a line, lines joined by LF with none after
// the last. Runs the engine for every segment; changes nothing.
juce::String buildCalculatorCsv (const AppState& state);

// One cell: line breaks become LF, and a text holding a quote, a comma or a
// line break is quoted with its quotes doubled.
juce::String escapeCsvField (const juce::String& text);

// A text that a spreadsheet would take for a formula (it begins with "=",
// "+", "-", "@", a tab or a CR) with an apostrophe put before it, so that it
// stays text; any other text as it is. Applied to what the user names.
juce::String neutraliseCsvFormula (const juce::String& text);

// The short result of a row: the first recommendation's label, else the title.
juce::String csvResultText (const CalculationResult& result);

// "Duration" or "Timecode": how the segment's length is entered.
juce::String csvInputModeText (const SegmentData& segment);

// "TRUE" or "FALSE"
juce::String csvBoolText (bool value);
} // namespace vellumar
