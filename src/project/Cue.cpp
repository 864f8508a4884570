/*
 * Gives a cue its two content tests and its equality. Each test needs the optional to be present
 * and non-empty, and equality compares every field, the duration through recordValuesEqual.
 */
#include "project/Cue.h"

#include "project/RecordEquality.h"

namespace vellumar
{
bool Cue::hasCalculatorSession() const noexcept
{
    // A session that is present but holds empty text counts as no session.
    return calculatorSession.has_value() && ! calculatorSession->empty();
}

bool Cue::hasMusicalStructure() const noexcept
{
    // A structure with no segments counts as none, whatever its timecodes say.
    return musicalStructure.has_value() && ! musicalStructure->segments.empty();
}

bool Cue::operator== (const Cue& other) const noexcept
{
    return id == other.id
        && cueNumber == other.cueNumber
        && cueName == other.cueName
        && reelNumber == other.reelNumber
        && timecodeIn == other.timecodeIn
        && timecodeOut == other.timecodeOut
        && recordValuesEqual (durationSeconds, other.durationSeconds)
        && difficulty == other.difficulty
        && status == other.status
        && notes == other.notes
        && musicalStructure == other.musicalStructure
        && calculatorSession == other.calculatorSession;
}
} // namespace vellumar
