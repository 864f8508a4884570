/*
 * Defines equality for tempo sections and whole structures. Integers and texts compare exactly and
 * every real goes through recordValuesEqual. A structure's sections compare through std::vector
 * equality, which applies the section comparison pair by pair.
 */
#include "project/MusicalStructure.h"

#include "project/RecordEquality.h"

namespace vellumar
{
bool MusicalStructureSegment::operator== (const MusicalStructureSegment& other) const noexcept
{
    return segmentIndex == other.segmentIndex
        && segmentName == other.segmentName
        && timecodeIn == other.timecodeIn
        && timecodeOut == other.timecodeOut
        && recordValuesEqual (bpm, other.bpm)
        && meterNumerator == other.meterNumerator
        && meterDenominator == other.meterDenominator
        && bars == other.bars
        && recordValuesEqual (beats, other.beats)
        && recordValuesEqual (totalBeats, other.totalBeats)
        && recordValuesEqual (durationSeconds, other.durationSeconds);
}

bool MusicalStructure::operator== (const MusicalStructure& other) const noexcept
{
    // Structures with different section counts are never equal, because vector equality checks
    // sizes first.
    return timecodeIn == other.timecodeIn
        && timecodeOut == other.timecodeOut
        && recordValuesEqual (durationSeconds, other.durationSeconds)
        && segments == other.segments;
}
} // namespace vellumar
