#pragma once

#include "project/Cue.h"

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// The colour with its alpha byte replaced by round(fraction x 255), rounded
// half away from zero (the framework's own withAlpha rounds ties to even).
juce::Colour withAlphaFraction (juce::Colour colour, double fraction);

// A cue's colour on the timeline: green once completed, else yellow, orange
// or red by difficulty.
juce::Colour cueStatusColour (const Cue& cue);

// The three colours of a block card for a cue colour. The first block of a
// cue is drawn at opacity 1, every later one at 0.58; every block of the
// selected cue gets the blue border.
struct BlockCardColours
{
    juce::Colour top;
    juce::Colour bottom;
    juce::Colour border;
};

BlockCardColours blockCardColours (juce::Colour cueColour, double opacity, bool cueSelected);

// The opacity of the cue's block at this position among its drawn blocks.
double blockOpacity (int blockIndex);
} // namespace vellumar
