#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <string>

namespace vellumar
{
class ProjectModel;

// "cue-" and a fresh random UUID as 32 lower-case hexadecimal digits, drawn
// again until no cue of the project has that id. Every new cue made on the
// screens (duplicates, shell cues, cues sent from the Calculator) gets one.
std::string makeUniqueCueId (const ProjectModel& model);

// The same with the UUID text supplied by `drawUuid` (32 hexadecimal digits),
// so that a test can make the first draws collide.
std::string makeUniqueCueId (const ProjectModel& model, const std::function<juce::String()>& drawUuid);
} // namespace vellumar
