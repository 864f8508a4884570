#pragma once

#include "project/ProjectData.h"

#include <juce_core/juce_core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vellumar::test
{
// The workflows run on a fixed Monday, a week before their projects start.
inline const CalendarDate workflowToday { 2025, 5, 26 };

// The one cue of the project with that number.
inline const Cue& cueNumbered (const ProjectData& project, const std::string& number)
{
    for (const auto& cue : project.cues)
        if (cue.cueNumber == number)
            return cue;
    throw std::runtime_error ("the project has no cue " + number);
}

// "bpm meter bars seconds quarter-notes" of each segment of the cue's
// musical structure; none without one.
inline std::vector<std::string> structureOf (const Cue& cue)
{
    std::vector<std::string> parts;
    if (! cue.musicalStructure.has_value())
        return parts;

    for (const auto& s : cue.musicalStructure->segments)
        parts.push_back ((juce::String (s.bpm, 3) + " " + juce::String (s.meterNumerator) + "/" + juce::String (s.meterDenominator)
                          + " " + juce::String (s.bars) + " " + juce::String (s.durationSeconds, 3) + " "
                          + juce::String (s.totalBeats, 3))
                             .toStdString());
    return parts;
}

// "start..end" of each of the cue's schedule blocks, in the project's order.
inline std::vector<std::string> blocksOf (const ProjectData& project, const Cue& cue)
{
    std::vector<std::string> blocks;
    for (const auto& block : project.scheduleAssignments)
        if (block.cueId == cue.id)
            blocks.push_back (formatIsoDate (block.startDate) + ".." + formatIsoDate (block.endDate));
    return blocks;
}
} // namespace vellumar::test
