#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The people and the style a report or cue sheet is made with, as the details
// dialog collected them (already trimmed).
struct ExportDetails
{
    juce::String composer;
    juce::String director;
    juce::String producer;
    juce::String publisher;
    juce::String proSociety;
    juce::String ipiCaeNumber;
    bool darkMode = false;
};
} // namespace vellumar
