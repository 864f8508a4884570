#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace vellumar
{
struct GuideStep
{
    juce::String label;
    juce::String hint; // may be empty
};

// One walk-through on the guide's Workflows page.
struct GuideWorkflow
{
    juce::String title;
    juce::String subtitle;
    juce::String estimatedTime;
    juce::String result;
    std::vector<GuideStep> steps; // in display order
};

// The seven built-in workflows, in the order the guide pages through them.
// The tap-tempo workflow names the default marker key, "M".
std::vector<GuideWorkflow> makeGuideWorkflows();

// Names the tap-tempo marker key in the tap-tempo workflow's marker step
// (the fourth step of the fifth workflow). Returns false and changes nothing
// when the catalogue has no such step.
bool applyGuideMarkerKeyName (std::vector<GuideWorkflow>& workflows, const juce::String& keyName);
} // namespace vellumar
