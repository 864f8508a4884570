#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace vellumar
{
// A named line drawn under the description of one of the first four
// Calculator sections; height is the row it gets, in pixels.
struct GuideSectionEntry
{
    juce::String name;
    juce::String text;
    int height = 0;
};

// Title and description of a guide section by target id. Id 0 is the
// Calculator screen as a whole; ids outside 0 to 33 give the empty string.
juce::String guideSectionTitle (int id);
juce::String guideSectionDescription (int id);

// The named entries of a section, in display order; empty for ids without any.
std::vector<GuideSectionEntry> guideSectionEntries (int id);
} // namespace vellumar
