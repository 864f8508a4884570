/*
 * Creates a default segment numbered n, named "Segment n".
 */
#include "calculator/SegmentData.h"

namespace vellumar
{
// cueName copies name, which works because name is declared first.
SegmentData::SegmentData (std::int32_t number)
    : id (number),
      name ("Segment " + juce::String (number)),
      cueName (name)
{
}
} // namespace vellumar
