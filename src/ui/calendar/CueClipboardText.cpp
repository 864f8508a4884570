/*
 * Builds the clipboard texts for a cue: its timecodes alone, or its whole musical structure. The
 * structure text groups segments into sections by the cue's calculator session when
 * appendSessionStructureText manages it, and otherwise by segment names. Both paths write each
 * section as a heading, then either one segment block or a run of labelled parts.
 */
#include "ui/calendar/CueClipboardText.h"

#include "calculator/CalculatorFormulas.h"
#include "calculator/CalculatorSession.h"
#include "calculator/MusicalLength.h"
#include "calculator/NumberText.h"
#include "calculator/SegmentTempoPlan.h"
#include "common/Utf8Text.h"
#include "export/CueTextFormat.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vellumar
{
namespace
{
void appendTimecodeLines (juce::String& text, const std::string& timecodeIn, const std::string& timecodeOut,
                          double durationSeconds)
{
    text << "Timecode In: " << toJuceString (timecodeIn) << "\n"
         << "Timecode Out: " << toJuceString (timecodeOut) << "\n"
         << "Duration: " << formatSeconds (durationSeconds);
}

void appendPartsHeading (juce::String& text, std::int64_t sectionNumber, bool optimised)
{
    // A blank line comes before and after the heading; for example, optimised section 3 gives
    // "\n--- Segment 3 - Optimised Parts ---\n\n".
    text << "\n--- Segment " << juce::String (sectionNumber) << (optimised ? " - Optimised Parts" : "") << " ---\n\n";
}

// Part A, Part B, ... each with its segment block, an empty line between.
void appendParts (juce::String& text, const std::vector<MusicalStructureSegment>& segments, std::size_t first,
                  std::size_t count, double framesPerSecond)
{
    for (std::size_t j = 0; j < count; ++j)
    {
        // The label comes from the position within the run, not from the list index, so every run
        // starts at Part A.
        text << formatPartLabel ((int) j) << "\n"
             << "------\n";
        formatStructureSegmentText (text, segments[first + j], framesPerSecond);

        if (j + 1 < count)
            text << "\n";
    }
}

// Sections by the segments' names: a numbered segment is its own section; a
// run of unnumbered ones is one section, numbered to fill the gap before the
// next numbered segment, its segments listed as parts when there are several.
void appendSectionsByName (juce::String& text, const std::vector<MusicalStructureSegment>& segments, double framesPerSecond)
{
    std::size_t i = 0;
    std::int64_t expected = 1;

    while (i < segments.size())
    {
        if (const auto number = segmentNumberFromName (segments[i]); number > 0)
        {
            appendPartsHeading (text, number, false);
            formatStructureSegmentText (text, segments[i], framesPerSecond);
            // Widened to 64 bits so that a segment numbered INT_MAX does not overflow.
            expected = (std::int64_t) number + 1;
            ++i;
            continue;
        }

        auto end = i;
        // Names with no number and names numbered 0 both count as unnumbered here.
        while (end < segments.size() && segmentNumberFromName (segments[end]) <= 0)
            ++end;

        const std::int64_t next = end < segments.size() ? segmentNumberFromName (segments[end]) : -1;
        // For "Segment 1", "Intro", "Bridge", "Segment 4", expected is 2 and next is 4, so the run
        // becomes section 3. A run at the end of the list (next is -1), or one before a number not
        // above expected, takes expected.
        const auto section = expected < next ? next - 1 : expected;
        const auto count = end - i;

        if (count == 1)
        {
            appendPartsHeading (text, section, false);
            formatStructureSegmentText (text, segments[i], framesPerSecond);
        }
        else
        {
            appendPartsHeading (text, section, true);
            text << "Selected Interpretation: Cue Optimiser - " << describeOptimisedParts (segments, i, count) << "\n\n";
            appendParts (text, segments, i, count, framesPerSecond);
        }

        expected = section + 1;
        i = end;
    }
}
} // namespace

juce::String formatCueTimecodesText (const Cue& cue)
{
    juce::String text;
    appendTimecodeLines (text, cue.timecodeIn, cue.timecodeOut, cue.durationSeconds);
    return text;
}

juce::String formatMusicalStructureText (const Cue& cue, double framesPerSecond)
{
    juce::String text;
    text << "Cue: " << formatCueIdentity (cue) << " - " << toJuceString (cue.cueName) << "\n";
    appendTimecodeLines (text, cue.timecodeIn, cue.timecodeOut, cue.durationSeconds);
    text << "\n";

    if (! cue.hasMusicalStructure())
        return text + "\nNo musical structure.";

    const auto& structure = *cue.musicalStructure;
    text << "\nMusical Structure:\n";
    appendTimecodeLines (text, structure.timecodeIn, structure.timecodeOut, structure.durationSeconds);
    text << "\n";

    // A false result means nothing was appended, so the name-based fallback continues from the
    // same text.
    if (! appendSessionStructureText (text, cue, structure, framesPerSecond))
        appendSectionsByName (text, structure.segments, framesPerSecond);

    return text;
}

void formatStructureSegmentText (juce::String& text, const MusicalStructureSegment& segment, double framesPerSecond)
{
    appendTimecodeLines (text, segment.timecodeIn, segment.timecodeOut, segment.durationSeconds);
    text << "\n\n"
         << "Musical\n"
         << "--------\n"
         << "Length: "
         << formatBarsAndFrames (segment.durationSeconds, segment.bpm, segment.meterNumerator, segment.meterDenominator,
                                 framesPerSecond).text
         << "\n"
         << "Tempo: " << fixedText (segment.bpm, 3) << " BPM\n"
         << "Meter: " << juce::String (segment.meterNumerator) << "/" << juce::String (segment.meterDenominator) << "\n\n"
         << "Technical\n"
         << "---------\n"
         << "Total Quarter Notes: " << fixedText (segment.totalBeats, 2) << "\n";
}

bool appendSessionStructureText (juce::String& text, const Cue& cue, const MusicalStructure& structure,
                                 double framesPerSecond)
{
    std::vector<SegmentData> sessionSegments;

    // The session is read only when present; an unreadable or empty session sends the caller to
    // the fallback.
    if (! cue.hasCalculatorSession() || ! readCalculatorSession (toJuceString (*cue.calculatorSession), sessionSegments)
        || sessionSegments.empty())
        return false;

    const auto& segments = structure.segments;
    std::size_t used = 0;
    std::int64_t sectionNumber = 1;

    for (const auto& sessionSegment : sessionSegments)
    {
        if (used >= segments.size())
            break;

        // Each session segment takes at least one structure segment, capped at those remaining;
        // with 5 segments and plans of 3 and 4 parts, it takes 3 and then 2.
        const auto count = std::min (segments.size() - used, (std::size_t) planPartCount (sessionSegment));
        // A strategy whose plan is cut down to one remaining part prints like a plain segment.
        const bool optimised = sessionSegment.selectedCueOptimiserStrategy.has_value() && count > 1;

        appendPartsHeading (text, sectionNumber, optimised);
        text << "Selected Interpretation:\n" << formatInterpretationName (sessionSegment) << "\n\n";

        // A plan of several parts that is not an optimised one shows its first.
        if (optimised)
            appendParts (text, segments, used, count, framesPerSecond);
        else
            formatStructureSegmentText (text, segments[used], framesPerSecond);

        // The whole count is consumed even when only the first part was printed, so later session
        // segments stay aligned with their structure segments.
        used += count;
        ++sectionNumber;
    }

    // Every iteration that appends also adds a count of at least 1, so a false result means
    // nothing was written.
    return used > 0;
}

int planPartCount (const SegmentData& segment)
{
    const auto parts = buildSegmentTempoPlan (segment).parts.size();
    // The lower bound keeps an empty plan from taking no segments; the upper bound keeps the cast
    // to int in range.
    return (int) std::clamp<std::size_t> (parts, 1, (std::size_t) std::numeric_limits<int>::max());
}

juce::String formatInterpretationName (const SegmentData& segment)
{
    if (const auto& strategy = segment.selectedCueOptimiserStrategy)
        return "Cue Optimiser - " + (strategy->recommendationName.isEmpty() ? strategy->strategyName : strategy->recommendationName);

    if (const auto& option = segment.selectedPerfectFitOption)
        return "Perfect Fit - " + option->optionName;

    return "Raw Calculator";
}

juce::String describeOptimisedParts (const std::vector<MusicalStructureSegment>& segments, std::size_t first, std::size_t count)
{
    bool original = false, engineered = false, tail = false;

    // Both bounds are needed because count may run past the end of the list; since i never falls
    // below first, the subtraction cannot wrap.
    for (auto i = first; i < segments.size() && i - first < count; ++i)
    {
        const auto& name = segments[i].segmentName;
        original = original || name.find ("Original Tempo") != std::string::npos;
        engineered = engineered || name.find ("Engineered Tempo") != std::string::npos;
        tail = tail || name.find ("Tail") != std::string::npos;
    }

    if (original && engineered)
        return "Transition Point";

    return tail ? "Clean Tail Bar" : "Cue Optimiser";
}

juce::String formatPartLabel (int index)
{
    if (index >= 0 && index < 26)
        return "Part " + juce::String::charToString ((juce::juce_wchar) ('A' + index));

    // Beyond Z the label is 1-based, so index 26 gives "Part 27", and -1 gives "Part 0"; widening
    // to 64 bits avoids overflow at INT_MAX.
    return "Part " + juce::String ((std::int64_t) index + 1);
}

int segmentNumberFromName (const MusicalStructureSegment& segment)
{
    const auto name = toJuceString (segment.segmentName).trim();

    if (! name.startsWithIgnoreCase ("Segment "))
        return -1;

    // 8 is the length of "Segment "; any further spaces are skipped below.
    auto p = name.substring (8).getCharPointer();
    while (p.isWhitespace())
        ++p;

    if (! p.isDigit())
        return -1;

    // Read with a bound: a long row of digits is no number of a segment.
    std::int64_t value = 0;
    // Reading stops at the first non-digit, so "Segment 3b" gives 3, while "Segment 0" gives 0,
    // which callers treat as unnumbered.
    for (; p.isDigit(); ++p)
    {
        value = value * 10 + (*p - '0');
        if (value > std::numeric_limits<int>::max())
            return -1;
    }

    return (int) value;
}
} // namespace vellumar
