/*
 * Turns a group of calculator segments into one project cue. The group is checked first, then the
 * cue's fields come from the first and last segments, its duration is the sum of the segments'
 * effective durations, and its musical structure is built from each segment's tempo plan through
 * buildMusicalStructure and makeStructureSegment. A failure returns a default cue with an
 * invalidData result and a message. Finiteness is checked twice: on the incoming segments and
 * again on the finished cue.
 */
#include "project/CalculatorCueConversion.h"

#include "calculator/CalculatorSession.h"
#include "calculator/FrameRate.h"
#include "calculator/Timecode.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
// std::max (x, 0.0) would pass NaN through; here anything but a finite
// positive value becomes 0.
double finiteAtLeastZero (double value) noexcept
{
    // -0.0 also becomes 0.0, since it is not greater than 0.
    return std::isfinite (value) && value > 0.0 ? value : 0.0;
}

CueConversionResult conversionFailure (std::string message)
{
    // The cue stays default-constructed; only the result carries the failure.
    CueConversionResult conversion;
    conversion.result = OperationResult (ResultCode::invalidData, std::move (message));
    return conversion;
}

bool isValidDuration (double seconds) noexcept
{
    // Zero is allowed, so a segment of no length passes; NaN and both infinities do not.
    return std::isfinite (seconds) && seconds >= 0.0;
}

// Every number the segment carries is written into the cue's session and,
// through the tempo plan, into its structure: one that is not finite would
// be stored as null or turn the structure into NaN.
bool hasOnlyFiniteNumbers (const SegmentData& segment) noexcept
{
    auto finite = [] (std::initializer_list<double> values)
    { return std::all_of (values.begin(), values.end(), [] (double v) { return std::isfinite (v); }); };

    if (! finite ({ segment.tempo, segment.durationSeconds, segment.effectiveDurationSeconds,
                    segment.cueOptimiserToleranceBpm }))
        return false;

    // Optional parts are checked only when present; an absent option or strategy passes.
    if (const auto& option = segment.selectedPerfectFitOption)
        if (! finite ({ option->bpm, option->durationSeconds, option->sourceBpm }))
            return false;

    if (const auto& strategy = segment.selectedCueOptimiserStrategy)
    {
        if (! finite ({ strategy->bpm, strategy->totalDurationSeconds, strategy->startTimeSeconds,
                        strategy->endTimeSeconds, strategy->transitionPointSeconds,
                        strategy->transitionPercent, strategy->sourceBpm }))
            return false;

        // Each region is checked as well; an empty region list passes.
        for (const auto& region : strategy->regions)
            if (! finite ({ region.bpm, region.durationSeconds }))
                return false;
    }

    return true;
}

// Finite inputs can still overflow once multiplied or summed.
bool hasOnlyFiniteNumbers (const Cue& cue) noexcept
{
    if (! std::isfinite (cue.durationSeconds))
        return false;

    if (const auto& structure = cue.musicalStructure)
    {
        if (! std::isfinite (structure->durationSeconds))
            return false;

        // One section with a non-finite value fails the whole cue.
        for (const auto& section : structure->segments)
            if (! (std::isfinite (section.bpm) && std::isfinite (section.beats)
                   && std::isfinite (section.totalBeats) && std::isfinite (section.durationSeconds)))
                return false;
    }

    return true;
}

const char* const nonFiniteMessage = "Calculator segment values must be finite numbers.";
} // namespace

CueId makeCalculatorCueId (const SegmentData& segment)
{
    // A segment with id 7 gives "cue-segment-7".
    return CueId ("cue-segment-" + std::to_string (segment.id));
}

juce::String calculatorCueName (const SegmentData& segment)
{
    const auto cueName = segment.cueName.trim();
    // A cue name of only spaces counts as empty, so the plain name is used; both may be empty,
    // which makeCueFromCalculatorSegments rejects.
    return cueName.isNotEmpty() ? cueName : segment.name.trim();
}

std::string toTrimmedStdString (const juce::String& text)
{
    return text.trim().toStdString();
}

MusicalStructureSegment makeStructureSegment (const TempoPlanPart& part, std::int32_t segmentIndex,
                                              const juce::String& name, const juce::String& start,
                                              const juce::String& end)
{
    MusicalStructureSegment section;
    section.segmentIndex = segmentIndex;
    section.segmentName = toTrimmedStdString (name);
    section.timecodeIn = toTrimmedStdString (start);
    section.timecodeOut = toTrimmedStdString (end);
    // bpm and duration are cleaned before totalBeats is derived from them, so the product never
    // sees NaN or a negative factor.
    section.bpm = finiteAtLeastZero (part.bpm);
    section.meterNumerator = std::max (part.meterNumerator, 1);
    section.meterDenominator = std::max (part.meterDenominator, 1);
    section.bars = std::max (part.bars, 0);
    section.durationSeconds = finiteAtLeastZero (part.durationSeconds);
    // 120 bpm over 30 s gives 120 * 30 / 60 = 60 beats; either factor at 0 gives 0.
    section.totalBeats = section.bpm > 0.0 && section.durationSeconds > 0.0
                             ? section.bpm * section.durationSeconds / 60.0
                             : 0.0;

    // Bar length in quarter notes: 3/4 gives 4 / 4 * 3 = 3 and 6/8 gives 4 / 8 * 6 = 3; the
    // denominator is at least 1, so there is no division by zero.
    const double quarterNotesPerBar = 4.0 / section.meterDenominator * section.meterNumerator;
    // Beats left after the whole bars: 60 beats with 16 bars of 3 gives 60 - 48 = 12; more bars
    // than beats give 0 rather than a negative count.
    section.beats = std::max (section.totalBeats - section.bars * quarterNotesPerBar, 0.0);
    return section;
}

MusicalStructure buildMusicalStructure (const std::vector<SegmentData>& segments)
{
    MusicalStructure structure;

    // An empty group gives a structure with no times, no sections and duration 0.
    if (segments.empty())
        return structure;

    structure.timecodeIn = toTrimmedStdString (segments.front().effectiveStartTimecode);
    // Overwritten by every part below, so it keeps the last segment's end only when no segment's
    // plan has any parts.
    structure.timecodeOut = toTrimmedStdString (segments.back().effectiveEndTimecode);

    // Section indexes run from 1 across the whole group, not per segment: two segments of two
    // parts each give 1 to 4.
    std::int32_t index = 1;

    for (const auto& segment : segments)
    {
        const auto& rate = findFrameRate (segment.fpsLabel);
        const auto plan = buildSegmentTempoPlan (segment);
        // Each segment restarts the clock at its own effective start, so gaps between segments are
        // kept while one segment's parts follow each other.
        auto t = timecodeToSeconds (segment.effectiveStartTimecode, rate);

        for (const auto& part : plan.parts)
        {
            const auto partName = part.name.isNotEmpty() ? part.name : segment.name;
            // A part with a non-finite or negative duration takes no time, so its in and out
            // timecodes are equal.
            const auto end = t + finiteAtLeastZero (part.durationSeconds);

            auto section = makeStructureSegment (part, index++, partName,
                                                 secondsToTimecode (t, rate), secondsToTimecode (end, rate));
            structure.durationSeconds += section.durationSeconds;
            structure.timecodeOut = section.timecodeOut;
            structure.segments.push_back (std::move (section));
            t = end;
        }
    }

    return structure;
}

CueConversionResult makeCueFromCalculatorSegments (const std::vector<SegmentData>& segments)
{
    // The checks run in this order and the first one that fails supplies the message; nothing is
    // built until all have passed.
    if (segments.empty())
        return conversionFailure ("Select a calculator cue before sending it to Project.");

    const auto& first = segments.front();
    const auto& last = segments.back();
    // The name comes from the first segment only.
    const auto name = calculatorCueName (first);

    if (name.isEmpty())
        return conversionFailure ("Calculator segment must have a cue name before it can be added to a project.");

    for (const auto& segment : segments)
        if (! isValidDuration (segment.effectiveDurationSeconds))
            return conversionFailure ("Calculator segment duration must be a valid non-negative value.");

    for (const auto& segment : segments)
        if (! hasOnlyFiniteNumbers (segment))
            return conversionFailure (nonFiniteMessage);

    Cue cue;
    cue.id = makeCalculatorCueId (first);
    cue.cueNumber = toTrimmedStdString (first.cueNumber);
    cue.cueName = toTrimmedStdString (name);
    // A reel number below 1 becomes 1, as does a segment without a reel number.
    cue.reelNumber = first.hasReelNumber ? std::max (first.reelNumber, 1) : 1;
    cue.timecodeIn = toTrimmedStdString (first.effectiveStartTimecode);
    cue.timecodeOut = toTrimmedStdString (last.effectiveEndTimecode);

    for (const auto& segment : segments)
        cue.durationSeconds += finiteAtLeastZero (segment.effectiveDurationSeconds);

    cue.difficulty = CueDifficulty::standard;
    cue.status = CueStatus::inProgress;
    cue.musicalStructure = buildMusicalStructure (segments);
    cue.calculatorSession = writeCalculatorSession (segments).toStdString();

    // Uses the same message as the segment check, so a caller sees one failure for either kind of
    // non-finite value.
    if (! hasOnlyFiniteNumbers (cue))
        return conversionFailure (nonFiniteMessage);

    CueConversionResult conversion;
    conversion.cue = std::move (cue);
    return conversion;
}
} // namespace vellumar
