/*
 * Compares frame-rate settings, with the rate going through recordValuesEqual.
 */
#include "project/FpsSetting.h"

#include "project/RecordEquality.h"

namespace vellumar
{
bool FpsSetting::operator== (const FpsSetting& other) const noexcept
{
    return label == other.label
        && recordValuesEqual (framesPerSecond, other.framesPerSecond)
        && dropFrame == other.dropFrame;
}
} // namespace vellumar
