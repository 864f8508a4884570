/*
 * Chooses the marker text for each section of a cue's tempo map. Names come first from the cue's
 * stored calculator session, one per part of each session segment's tempo plan. The structure's
 * own segment names, or the cue name, fill whatever the session does not reach. Each segment's
 * base name depends on whether the session chains two or more segments.
 */
#include "export/MidiMarkerNames.h"

#include "calculator/CalculatorSession.h"
#include "calculator/SegmentTempoPlan.h"
#include "common/Utf8Text.h"
#include "export/CueTextFormat.h"

#include <algorithm>

namespace vellumar
{
namespace
{
// The number of parts of the segment's tempo plan: one per region of a
// selected Cue Optimiser strategy, otherwise a single part.
int tempoPlanPartCount (const SegmentData& segment)
{
    return static_cast<int> (buildSegmentTempoPlan (segment).parts.size());
}

} // namespace

bool isGenericSegmentName (const juce::String& text)
{
    const auto trimmed = text.trim();

    if (! trimmed.startsWithIgnoreCase ("Segment "))
        return false;

    // Because the text starts with "Segment ", the first space sits right after the word. What
    // follows it, with any further leading white space dropped, must be a non-empty run of digits,
    // so "Segment  12" passes.
    const auto number = trimmed.substring (trimmed.indexOfChar (' ') + 1).trimStart();
    return number.isNotEmpty() && number.containsOnly ("0123456789");
}

juce::String partMarkerName (const juce::String& base, int partIndex)
{
    // Parts 0 to 25 become letters and later parts their 1-based number: part 2 gives "Intro - C",
    // part 26 gives "Intro - 27".
    const auto part = partIndex < 26 ? juce::String::charToString (static_cast<juce::juce_wchar> ('A' + partIndex))
                                     : juce::String (partIndex + 1);
    return base + " - " + part;
}

juce::String midiMarkerBaseName (const Cue& cue, const SegmentData& segment, int index, bool chained)
{
    const auto projectCueName = trimmedString (cue.cueName);
    const auto segmentCueName = segment.cueName.trim();
    const auto segmentName = segment.name.trim();
    const auto position = juce::String (index + 1);

    // Unchained, the first non-blank name wins: the project cue name, then the session segment's
    // cue name, then the segment name.
    if (! chained)
    {
        if (projectCueName.isNotEmpty()) return projectCueName;
        if (segmentCueName.isNotEmpty()) return segmentCueName;
        if (segmentName.isNotEmpty())    return segmentName;
        return "Segment";
    }

    // A chained segment keeps its own name only when that name differs, ignoring case, from both
    // cue names and is not merely numbered. With the cue name "Chase", a segment named "Segment 2"
    // at index 1 becomes "Chase - Segment 2".
    if (segmentName.isNotEmpty()
        && ! segmentName.equalsIgnoreCase (segmentCueName)
        && ! segmentName.equalsIgnoreCase (projectCueName)
        && ! isGenericSegmentName (segmentName))
        return segmentName;

    if (projectCueName.isNotEmpty()) return projectCueName + " - Segment " + position;
    if (segmentCueName.isNotEmpty()) return segmentCueName + " - Segment " + position;
    // A non-blank name reaches this line only when both cue names are blank, so a numbered name
    // like "Segment 3" is kept as it is.
    if (segmentName.isNotEmpty())    return segmentName;
    return "Segment " + position;
}

juce::String fallbackMarkerName (const Cue& cue, std::size_t segmentIndex)
{
    if (cue.musicalStructure.has_value() && segmentIndex < cue.musicalStructure->segments.size())
    {
        // The structure segment at the same index as the marker being filled, since the caller
        // passes the count of names made so far.
        const auto name = trimmedString (cue.musicalStructure->segments[segmentIndex].segmentName);

        if (name.isNotEmpty())
            return name;
    }

    const auto cueName = trimmedString (cue.cueName);
    return cueName.isNotEmpty() ? cueName : juce::String ("Cue Marker");
}

juce::StringArray buildMidiMarkerNames (const Cue& cue)
{
    const int wanted = cue.musicalStructure.has_value()
                         ? static_cast<int> (cue.musicalStructure->segments.size())
                         : 0;
    juce::StringArray names;
    std::vector<SegmentData> segments;

    // When the cue has no session, or its text cannot be read, every marker comes from the
    // fallback.
    if (cue.hasCalculatorSession()
        && readCalculatorSession (toJuceString (*cue.calculatorSession), segments))
    {
        const bool chained = segments.size() >= 2
                          && std::any_of (segments.begin(), segments.end(),
                                          [] (const SegmentData& s) { return s.isChained; });

        // Texts past the structure's segments would be dropped, so they are
        // not made: a session may hold far more parts than the structure.
        for (std::size_t i = 0; i < segments.size() && names.size() < wanted; ++i)
        {
            const auto& segment = segments[i];
            const auto base = midiMarkerBaseName (cue, segment, static_cast<int> (i), chained);
            const int parts = tempoPlanPartCount (segment);
            // Each plan part takes one marker. Letters are added only when an optimiser strategy
            // is selected and the plan has several parts; otherwise the base name repeats once per
            // part.
            const bool lettered = segment.selectedCueOptimiserStrategy.has_value() && parts > 1;

            for (int j = 0; j < std::max (1, parts) && names.size() < wanted; ++j)
                names.add (lettered ? partMarkerName (base, j) : base);
        }
    }

    while (names.size() < wanted)
        names.add (fallbackMarkerName (cue, static_cast<std::size_t> (names.size())));

    return names;
}
} // namespace vellumar
