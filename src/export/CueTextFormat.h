#pragma once

#include "project/Cue.h"
#include "project/MusicalStructure.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <string>

namespace vellumar
{
// The UTF-8 text with white space trimmed from both ends.
juce::String trimmedString (const std::string& text);

// "R<reel> C<number>": the reel is at least 1, a blank number shows as "-".
juce::String formatCueIdentity (const Cue& cue);

// "Completed", or "In Progress" for any other status.
juce::String cueStatusText (CueStatus status);

// What the cue list and the cue sheet say about a cue's tempo map.
struct MusicalStructureSummary
{
    bool sameMeter = true;  // every section has the first section's meter
    juce::String meter;     // "6/8", empty when a part of it is 0 or less
    bool sameTempo = true;  // every tempo within a millionth of the first
    juce::String tempo;     // "120 BPM", "120.250 BPM", empty without a tempo
    std::int64_t bars = 0;  // summed over all sections
};

// Only meaningful for a structure with at least one section.
MusicalStructureSummary summariseMusicalStructure (const MusicalStructure& structure);
} // namespace vellumar
